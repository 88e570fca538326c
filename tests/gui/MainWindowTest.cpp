// The whole main window off screen: one server window and two channel windows in the MDI
// area, their tree and tabs, the activity blink, clicks that activate, the picture written to
// main-window.png in the build folder, and closing with what it writes.
#include "gui/MainWindow.h"

#include "FakeReactor.h"
#include "MemoryNetwork.h"
#include "TemporaryFolder.h"
#include "base/AtomicFile.h"
#include "config/IniFile.h"
#include "display/CustomConsole.h"
#include "gui/ChildWindow.h"
#include "gui/OpsPanelWidget.h"
#include "gui/ServerWindow.h"
#include "session/TServerForm.h"
#include "ui/CommandRunner.h"
#include "ui/TChildForm.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace kelrin::test {
namespace {

// The colour in the middle of an icon as the tab bar shows it.
QRgb middleOf(const QIcon& icon) {
    // Renders the icon at 16 by 16 and reads a single pixel, so two icons are told apart by that
    // one colour alone.
    const QImage image = icon.pixmap(16, 16).toImage();
    return image.pixel(8, 3);
}

class MainWindowTest : public testing::Test {
protected:
    // The profile names irc.test with nick me and autoconnect, and autoconn.ini lists it, so the
    // first show opens a connection; the memory network accepts irc.test on 6667, which gives
    // joinTwoChannels a stream to talk through.
    MainWindowTest() {
        std::filesystem::create_directories(folders.program());
        std::filesystem::create_directories(folders.data());
        writeFileAtomically(folders.data() / "default.kpf",
                            "[Main]\nServer=irc.test\nNick1=me\nAutoconnect=1\nNetwork=TestNet\n"
                            "[Layout]\nChanMonVisible=1\n");
        writeFileAtomically(folders.data() / "autoconn.ini", "default.kpf\n");
        network.acceptConnections("irc.test", 6667);
    }

    // sized: a size of the test's own, not the one kelrin.ini restores.
    MainWindow& open(bool sized = true) {
        // Replacing the pointer destroys any earlier window first, so a second call starts a fresh
        // window over the same folders.
        window = std::make_unique<MainWindow>(reactor, network, folders);
        if (sized)
            window->resize(1000, 640);
        window->show();
        // FirstShow starts the autoconnect; runPending then runs the reactor's queued work, and
        // processEvents lets Qt lay out and paint the result.
        window->form().FirstShow({});
        reactor.runPending();
        QApplication::processEvents();
        return *window;
    }

    void joinTwoChannels() {
        server = network.lastStream();
        ASSERT_NE(server, nullptr);
        // Welcome and end of MOTD complete the login, the two JOINs by me open the channel windows
        // in this order, 332 gives #kelrin a topic, and the PRIVMSG puts text into #lounge.
        for (const char* line :
             {":irc.test 001 me :Welcome to the test network", ":irc.test 376 me :End of MOTD",
              ":me!u@h JOIN :#kelrin", ":irc.test 332 me #kelrin :The client's own channel",
              ":me!u@h JOIN :#lounge", ":alice!a@h PRIVMSG #lounge :hello everyone"})
            server->sendLine(line);
        reactor.runPending();
        QApplication::processEvents();
        session = window->form().Servers().at(0);
        kelrin = session->FindWindow("#kelrin");
        lounge = session->FindWindow("#lounge");
        // A failed ASSERT returns only from this helper, and the test is still marked failed.
        ASSERT_NE(kelrin, nullptr);
        ASSERT_NE(lounge, nullptr);
    }

    QMdiSubWindow* activeSub() { return window->mdiArea().activeSubWindow(); }
    // Maps the active MDI sub-window back to the form it shows, so tests can compare it with the
    // form pointers taken from the session.
    TKelrinForm* activeForm() { return window->windows().formOf(activeSub()); }

    QTreeWidgetItem* treeItem(const QString& text) {
        // MatchRecursive searches every level of the tree; the first match is returned, or null
        // when nothing matches.
        const auto found = window->windowTree().findItems(text, Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.front();
    }

    void click(QTreeWidgetItem* item) {
        QTreeWidget& tree = window->windowTree();
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(item).center());
        QApplication::processEvents();
    }

    int tabOf(const TKelrinForm* form) {
        QTabBar& tabs = window->tabBar();
        for (int i = 0; i < tabs.count(); ++i) {
            // Each tab carries the address of its form as quintptr data, so the match is by
            // identity rather than by caption; -1 means the form has no tab.
            if (tabs.tabData(i).value<quintptr>() == reinterpret_cast<quintptr>(form))
                return i;
        }
        return -1;
    }

    // Members are built in declaration order: folders needs temp and network needs reactor, and
    // the window, declared after both, is destroyed before them.
    TemporaryFolder temp;
    Folders folders{temp / "program", temp / "data"};
    FakeReactor reactor;
    MemoryNetwork network{reactor};
    std::unique_ptr<MainWindow> window;
    MemoryTcpStream* server = nullptr;
    TServerForm* session = nullptr;
    TChildForm* kelrin = nullptr;
    TChildForm* lounge = nullptr;
};

TEST_F(MainWindowTest, TheTreeAndTabsListTheServerAndItsChannels) {
    open();
    joinTwoChannels();
    QTreeWidget& tree = window->windowTree();
    ASSERT_EQ(tree.topLevelItemCount(), 1);
    QTreeWidgetItem* root = tree.topLevelItem(0);
    // The root is captioned with the profile's Network value, and under it sit the Channels,
    // Queries and DCCs groups, with the channels in join order.
    EXPECT_EQ(root->text(0), "TestNet");
    ASSERT_EQ(root->childCount(), 3);
    EXPECT_EQ(root->child(0)->text(0), "Channels");
    ASSERT_EQ(root->child(0)->childCount(), 2);
    EXPECT_EQ(root->child(0)->child(0)->text(0), "#kelrin");
    EXPECT_EQ(root->child(0)->child(1)->text(0), "#lounge");
    EXPECT_EQ(root->child(1)->text(0), "Queries");
    EXPECT_EQ(root->child(2)->text(0), "DCCs");

    QTabBar& tabs = window->tabBar();
    // One tab and one sub-window per window: the server first, then the channels as they were
    // joined.
    ASSERT_EQ(tabs.count(), 3);
    EXPECT_EQ(tabs.tabText(0), "TestNet");
    EXPECT_EQ(tabs.tabText(1), "#kelrin");
    EXPECT_EQ(tabs.tabText(2), "#lounge");
    EXPECT_EQ(window->mdiArea().subWindowList().size(), 3);
    EXPECT_EQ(window->notifyTree().topLevelItemCount(), 1);
}

TEST_F(MainWindowTest, ATabWithNewsBlinksUntilItsWindowIsActivated) {
    open();
    joinTwoChannels();
    // Activating #lounge leaves #kelrin inactive so that news for it can mark activity; still is
    // its icon colour before any news.
    window->form().ActivateWindow(*lounge);
    QApplication::processEvents();
    ASSERT_EQ(activeForm(), lounge);
    const QRgb still = middleOf(window->tabBar().tabIcon(tabOf(kelrin)));

    server->sendLine(":bob!b@h PRIVMSG #kelrin :news");
    reactor.runPending();
    ASSERT_TRUE(kelrin->Activity());
    const QRgb first = middleOf(window->tabBar().tabIcon(tabOf(kelrin)));
    // Each kBlinkMs step toggles the icon, so after two steps it shows the first colour again.
    reactor.advance(TMainForm::kBlinkMs);
    const QRgb second = middleOf(window->tabBar().tabIcon(tabOf(kelrin)));
    reactor.advance(TMainForm::kBlinkMs);
    EXPECT_NE(first, still);
    EXPECT_NE(second, first);
    EXPECT_EQ(middleOf(window->tabBar().tabIcon(tabOf(kelrin))), first);

    QTabBar& tabs = window->tabBar();
    // Clicking the tab activates the window, which clears its activity and stops the blink.
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(tabOf(kelrin)).center());
    QApplication::processEvents();
    EXPECT_EQ(activeForm(), kelrin);
    EXPECT_FALSE(kelrin->Activity());
    EXPECT_EQ(middleOf(tabs.tabIcon(tabOf(kelrin))), still);
}

TEST_F(MainWindowTest, ClickingATreeNodeActivatesItsWindow) {
    open();
    joinTwoChannels();
    click(treeItem("#kelrin"));
    EXPECT_EQ(activeForm(), kelrin);
    EXPECT_EQ(window->form().ActiveWindow(), kelrin);
    EXPECT_EQ(window->windowTree().currentItem()->text(0), "#kelrin");
    // The network node stands for the server window, whose tab is the first.
    click(treeItem("TestNet"));
    EXPECT_EQ(activeForm(), session);
    EXPECT_EQ(window->tabBar().currentIndex(), 0);
}

// Ctrl stays down between the presses of Tab, as a user holds it.
void key(QWidget& widget, QEvent::Type type, Qt::Key pressed, Qt::KeyboardModifiers modifiers) {
    // sendEvent delivers to the given widget synchronously, so each key has been handled when this
    // returns.
    QKeyEvent event(type, pressed, modifiers);
    QApplication::sendEvent(&widget, &event);
}

TEST_F(MainWindowTest, CtrlTabShowsTheOtherWindowsAndReleasingCtrlActivatesTheOneSelected) {
    open();
    joinTwoChannels();
    window->form().ActivateWindow(*session);
    QApplication::processEvents();
    QWidget& focus = window->windowTree();
    key(focus, QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
    key(focus, QEvent::KeyPress, Qt::Key_Tab, Qt::ControlModifier);
    key(focus, QEvent::KeyRelease, Qt::Key_Tab, Qt::ControlModifier);
    // With the server window active, the switcher shows the other two windows and starts on the
    // first of them.
    ASSERT_TRUE(window->switcher().isVisible());
    EXPECT_EQ(window->switcher().thumbnailCount(), 2u);
    EXPECT_TRUE(window->switcher().caption().text().startsWith("#kelrin"));
    key(focus, QEvent::KeyPress, Qt::Key_Tab, Qt::ControlModifier);
    key(focus, QEvent::KeyRelease, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_TRUE(window->switcher().caption().text().startsWith("#lounge"));
    // Tab only moves the switcher's choice; the active window changes only when Ctrl is released.
    EXPECT_EQ(activeForm(), session);
    key(focus, QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
    QApplication::processEvents();
    EXPECT_FALSE(window->switcher().isVisible());
    EXPECT_EQ(activeForm(), lounge);
}

TEST_F(MainWindowTest, MainWindowPicture) {
    open();
    joinTwoChannels();
    // Adds an entry to the channel monitor so that the picture shows that panel with content.
    window->form().ChannelMonitor().AddBmp(12, 0x00008000, "#lounge <alice> hello everyone");
    window->mdiArea().tileSubWindows();
    window->form().ActivateWindow(*kelrin);
    window->form().SetStatusText("Logged in");
    QApplication::processEvents();
    // The grab is saved for viewing; the checks after it only read widget state.
    const QImage picture = window->grab().toImage();
    EXPECT_TRUE(picture.save(QStringLiteral(KELRIN_PICTURE_DIR "/main-window.png")));
    EXPECT_EQ(window->statusText().text(), "Logged in");
    EXPECT_TRUE(window->dock(DockPanel::WindowList).isVisible());
    EXPECT_TRUE(window->dock(DockPanel::ChannelMonitor).isVisible());
    EXPECT_FALSE(window->listingProgress().isVisible());
}

TEST_F(MainWindowTest, ClosingWritesTheLayoutAndGeometryThatTheNextStartRestores) {
    open();
    joinTwoChannels();
    window->move(40, 30);
    window->resize(900, 600);
    window->dock(DockPanel::NotifyList).hide();
    QApplication::processEvents();
    // close returns true when the window accepted the close, and reset then destroys it, after
    // which kelrin.ini in the data folder holds what was written.
    EXPECT_TRUE(window->close());
    window.reset();

    const IniFile ini(folders.data() / "kelrin.ini");
    EXPECT_EQ(ini.readInteger("MainForm", "W", 0), 900);
    EXPECT_EQ(ini.readInteger("MainForm", "H", 0), 600);
    EXPECT_FALSE(ini.readBool("NotifyList", "Visible", true));
    EXPECT_EQ(ini.readInteger("WindowList", "Dock Host", 0), 1);

    // open(false) skips the test's own resize, so the size seen now can only come from the
    // restored geometry.
    open(false);
    EXPECT_EQ(window->width(), 900);
    EXPECT_EQ(window->height(), 600);
    EXPECT_TRUE(window->dock(DockPanel::NotifyList).isHidden());
    EXPECT_FALSE(window->dock(DockPanel::WindowList).isHidden());
}

TEST_F(MainWindowTest, AServerWindowClosedByTheUserLeavesOnTheNextTurn) {
    open();
    joinTwoChannels();
    QMdiSubWindow* sub = window->windows().subWindowOf(*session);
    ASSERT_NE(sub, nullptr);
    QPointer<QMdiSubWindow> watched(sub);
    // Closing does not delete at once: the sub-window still exists until the reactor and Qt's
    // event loop have each had a turn.
    sub->close();
    EXPECT_TRUE(watched);
    reactor.runPending();
    QApplication::processEvents();
    EXPECT_FALSE(watched);
    // With the server window gone, its channel windows go too, which leaves the tree, the tabs and
    // the MDI area empty.
    EXPECT_EQ(window->windowTree().topLevelItemCount(), 0);
    EXPECT_EQ(window->tabBar().count(), 0);
    EXPECT_TRUE(window->mdiArea().subWindowList().isEmpty());
}

// DETACH takes a channel out of the MDI area as a free window that stays on top where it was
// on the screen, and back in; a window still detached when its channel closes goes with it.
TEST_F(MainWindowTest, DetachTakesAWindowOutAndPutsItBack) {
    open();
    joinTwoChannels();
    QWidget* channel = window->windows().widgetOf(*kelrin);
    QMdiSubWindow* sub = window->windows().subWindowOf(*kelrin);
    ASSERT_NE(channel, nullptr);
    // Global position of the channel widget before it leaves the MDI area; the detached window
    // must open at this same point.
    const QPoint onScreen = channel->mapToGlobal(QPoint(0, 0));
    session->Interpreter().Execute("#kelrin", "/detach #kelrin", false);
    EXPECT_TRUE(channel->isWindow());
    EXPECT_TRUE(channel->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(channel->geometry().topLeft(), onScreen);
    // The same widget moves out, and the sub-window stays behind, hidden, to take it back on
    // /detach -r.
    EXPECT_EQ(window->windows().widgetOf(*kelrin), channel);
    EXPECT_TRUE(sub->isHidden());

    session->Interpreter().Execute("#kelrin", "/detach -r #kelrin", false);
    EXPECT_FALSE(channel->isWindow());
    EXPECT_EQ(sub->widget(), channel);
    EXPECT_FALSE(sub->isHidden());

    session->Interpreter().Execute("#kelrin", "/detach #kelrin", false);
    QPointer<QWidget> detached(channel);
    // The window is detached again before the PART, so its deletion shows that a detached window
    // is closed with its channel.
    server->sendLine(":me!u@h PART #kelrin");
    reactor.runPending();
    QApplication::processEvents();
    EXPECT_FALSE(detached);
}

TEST_F(MainWindowTest, MaxMaximisesTheNamedSubWindow) {
    open();
    joinTwoChannels();
    // Run from the #kelrin context but naming #lounge, so the target is the named window, not the
    // one the command came from.
    session->Interpreter().Execute("#kelrin", "/max #lounge", false);
    EXPECT_TRUE(window->windows().subWindowOf(*lounge)->isMaximized());
}

// What opens a loop inside a call of the window, the way the user opens it.
struct OpenedLoop {
    const char* name;
    // Called with the channel window; the test expects it to return only after the loop it opens
    // has closed.
    std::function<void(ChildWindow&)> open;
};

// Lets gtest print a row by its name in failure messages.
void PrintTo(const OpenedLoop& row, std::ostream* out) {
    *out << row.name;
}

QAction& menuItem(const QMenu& menu, const QString& text) {
    // findChildren searches recursively, so actions of submenus parented to the menu are found
    // too; a missing item throws, which gtest reports as a failure of the test.
    for (QAction* action : menu.findChildren<QAction*>()) {
        if (action->text() == text)
            return *action;
    }
    throw std::runtime_error("no menu item " + text.toStdString());
}

class ClosedWhileOpenTest : public MainWindowTest,
                            public testing::WithParamInterface<OpenedLoop> {};

// The server closes the window (the user is kicked) while one of its menus or dialogs is open:
// the window must stand until that loop is over and only then go.
TEST_P(ClosedWhileOpenTest, TheWindowGoesOnlyOnceItsLoopIsOver) {
    open();
    joinTwoChannels();
    auto* channel = qobject_cast<ChildWindow*>(window->windows().widgetOf(*kelrin));
    ASSERT_NE(channel, nullptr);
    QPointer<ChildWindow> watched(channel);
    bool ranInside = false;
    bool keptInside = false;
    // A zero-delay timer fires only once an event loop runs, here the one that the opened menu or
    // dialog starts, so ranInside proves the code ran inside it.
    QTimer::singleShot(0, window.get(), [&] {
        ranInside = true;
        server->sendLine(":op!o@h KICK #kelrin me :out");
        reactor.runPending();
        // Delivers any deferred deletes now; the window must survive them because its loop is
        // still running.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        keptInside = !watched.isNull();
        // Closing the popup or modal dialog ends the loop, so open returns.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        else if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    GetParam().open(*channel);

    EXPECT_TRUE(ranInside);
    EXPECT_TRUE(keptInside);
    EXPECT_FALSE(watched.isNull());
    // The session has already dropped #kelrin while its widget still stands.
    EXPECT_EQ(session->FindWindow("#kelrin"), nullptr);
    // Once the loop is over, a reactor turn and the deferred deletes remove the widget and its
    // tab.
    reactor.runPending();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());
    EXPECT_EQ(tabOf(kelrin), -1);
}

INSTANTIATE_TEST_SUITE_P(
    Loops, ClosedWhileOpenTest,
    testing::Values(OpenedLoop{"ConsolePopup",
                               [](ChildWindow& channel) {
                                   // The builder gives the console's menu one item, and the
                                   // right-button press then opens it.
                                   channel.setPopupBuilder(
                                       [](QMenu& menu, const std::filesystem::path&,
                                          const std::function<void(const std::string&)>&) {
                                           menu.addAction(QStringLiteral("Whois"));
                                       });
                                   QTest::mousePress(channel.scroller().viewport(), Qt::RightButton,
                                                     {}, QPoint(40, 10));
                               }},
                    OpenedLoop{"InputMenu",
                               [](ChildWindow& channel) {
                                   // Emitting the signal directly opens the input's context menu
                                   // without a real right click.
                                   emit channel.input().customContextMenuRequested(QPoint(2, 2));
                               }},
                    OpenedLoop{"SaveBuffer",
                               [](ChildWindow& channel) {
                                   menuItem(channel.channelMenu(), "Save buffer...").trigger();
                               }},
                    OpenedLoop{"SelectImage",
                               [](ChildWindow& channel) {
                                   menuItem(channel.channelMenu(), "Select image...").trigger();
                               }},
                    OpenedLoop{"ColorPicker",
                               [](ChildWindow& channel) {
                                   menuItem(channel.inputMenu(), "Color Picker...").trigger();
                               }},
                    OpenedLoop{"CtrlE",
                               [](ChildWindow& channel) {
                                   QTest::keyClick(&channel.input(), Qt::Key_E,
                                                   Qt::ControlModifier);
                               }},
                    OpenedLoop{"OpsButtonEditor",
                               [](ChildWindow& channel) {
                                   menuItem(channel.opsPanel().menu(), "Add command...").trigger();
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kelrin::test
