/*
 * Drives ChildWindow widgets opened through the ChildWindowTest fixture and checks their layout,
 * menus, keyboard input and closing against fakes. host.calls records the lines the window sends
 * out, host.closed the forms it reports closed, dialogs answers its questions and main.calls logs
 * what reaches the main window. Each test opens a window with open(name, kind, optional INI text),
 * then acts on it through its form, key clicks or menu actions. Three helpers find menu entries by
 * their visible text and, on a miss, record a failure and hand back a static placeholder so the
 * test can go on. After a close the tests call deleteClosed() and then check through window that
 * the widget still exists.
 */
#include "ChildWindowFixture.h"
#include "FakeChat.h"

#include <QAction>
#include <QTest>

#include <string>
#include <vector>

namespace kelrin::test {
namespace {

using Lines = std::vector<std::string>;

// Collects the label of each action in menu order, skipping separators, so the expected lists name
// only the visible entries.
QStringList texts(const QMenu& menu) {
    QStringList out;
    for (const QAction* action : menu.actions()) {
        if (!action->isSeparator())
            out << action->text();
    }
    return out;
}

// Returns the first action whose text equals title and that carries a submenu; an entry with the
// same text but no submenu is passed over.
QMenu& submenu(const QMenu& menu, const QString& title) {
    for (const QAction* action : menu.actions()) {
        if (action->text() == title && action->menu())
            return *action->menu();
    }
    // On a miss the test is marked failed but not stopped, and a function-local static empty QMenu
    // is returned, so the caller still holds a valid reference and its checks fail instead of
    // crashing; every miss shares this one placeholder.
    ADD_FAILURE() << "no submenu " << title.toStdString();
    static QMenu none;
    return none;
}

QAction& item(const QMenu& menu, const QString& text) {
    for (QAction* action : menu.actions()) {
        if (action->text() == text)
            return *action;
    }
    // Same fallback as submenu: a failure is recorded and one shared static QAction comes back, so
    // calling trigger() or isChecked() on it still has a valid object.
    ADD_FAILURE() << "no item " << text.toStdString();
    static QAction none;
    return none;
}

TEST_F(ChildWindowTest, ChannelWindowHasItsPartsInPlace) {
    // The config text is INI with CRLF line ends; EditHeightAdjust=3 is the setting under which
    // the input is expected to be 24 pixels high below.
    ChildWindow& channel =
        open("#kelrin", TWindowKind::wtChannel, "[Misc]\r\nEditHeightAdjust=3\r\n");
    channel.form().SetLabel("me on TestNet");
    channel.form().SetMemberCount(3);

    EXPECT_EQ(channel.windowTitle(), "#kelrin");
    EXPECT_TRUE(channel.toolBar().isVisible());
    EXPECT_TRUE(channel.channelButton().isVisible());
    EXPECT_EQ(channel.channelButton().text(), "Channel");
    EXPECT_EQ(channel.windowLabel().text(), "me on TestNet");
    EXPECT_EQ(channel.nickPanel().memberCount().text(), "3 members");
    EXPECT_TRUE(channel.nickPanel().isVisible());
    // By default the nick panel stands to the right of the message scroller; the next test flips
    // this with NickListOnLeft=1.
    EXPECT_GT(channel.nickPanel().x(), channel.scroller().x());
    EXPECT_EQ(channel.input().height(), 24);
    // The input is flush with the bottom: its lower edge equals the window height.
    EXPECT_EQ(channel.input().y() + channel.input().height(), channel.height());
    EXPECT_TRUE(channel.acceptDrops());

    // Separators are dropped by texts, so these lists hold labels only, in menu order.
    EXPECT_EQ(texts(channel.channelMenu()),
              (QStringList{"Part channel", "Channel mode...", "Banlist...", "Monitor", "Logging",
                           "Background", "Toggle \"Stay on top\""}));
    EXPECT_EQ(texts(submenu(channel.channelMenu(), "Logging")),
              (QStringList{"Start logging", "Stop logging", "Save buffer...", "View log"}));
    EXPECT_EQ(texts(submenu(channel.channelMenu(), "Background")),
              (QStringList{"Select image...", "Tile", "Stretch", "None", "Use Wallpaper"}));
    EXPECT_EQ(texts(channel.inputMenu()),
              (QStringList{"Undo", "Cut", "Copy", "Paste", "Delete", "Select All",
                           "Color Picker...", "Multi-line Edit"}));
}

TEST_F(ChildWindowTest, NickListMayStandOnTheLeft) {
    ChildWindow& channel =
        open("#kelrin", TWindowKind::wtChannel, "[Layout]\r\nNickListOnLeft=1\r\n");
    EXPECT_LT(channel.nickPanel().x(), channel.scroller().x());
}

TEST_F(ChildWindowTest, OtherKindsShowNoNickPanelAndNoChannelButton) {
    ChildWindow& query = open("bob", TWindowKind::wtQuery);
    // A query window keeps its toolbar and input but hides the channel-only parts.
    EXPECT_FALSE(query.nickPanel().isVisible());
    EXPECT_FALSE(query.channelButton().isVisible());
    EXPECT_TRUE(query.toolBar().isVisible());
    EXPECT_TRUE(query.input().isVisible());

    // The query is deleted through the fixture's window pointer before a second window of another
    // kind is opened.
    delete window.data();
    ChildWindow& output = open("Output", TWindowKind::wtNew);
    // A window of kind wtNew shows neither toolbar nor input.
    EXPECT_FALSE(output.toolBar().isVisible());
    EXPECT_FALSE(output.input().isVisible());
}

TEST_F(ChildWindowTest, TypedLinesGoThroughOnInputToTheInterpreter) {
    ChildWindow& channel = open("#kelrin", TWindowKind::wtChannel);
    QTest::keyClicks(&channel.input(), "/join #a");
    // Ctrl+Return sends the line just as plain Return does.
    QTest::keyClick(&channel.input(), Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(&channel.input(), "/join #b");
    QTest::keyClick(&channel.input(), Qt::Key_Return);
    // Each line is first offered to the ON INPUT handler and then executed, with the window name
    // in front, and both steps finish before the next line is typed.
    EXPECT_EQ(host.calls, (Lines{"ON INPUT #kelrin /join #a", "Execute #kelrin /join #a",
                                 "ON INPUT #kelrin /join #b", "Execute #kelrin /join #b"}));
    // After a send the input is left empty.
    EXPECT_EQ(channel.input().toPlainText(), "");

    // Up then brings back the history as this test expects it: both earlier lines, joined by a
    // newline.
    QTest::keyClick(&channel.input(), Qt::Key_Up);
    EXPECT_EQ(channel.input().toPlainText(), "/join #a\n/join #b");
}

TEST_F(ChildWindowTest, TabCompletesANickFromTheList) {
    ChildWindow& channel = open("#kelrin", TWindowKind::wtChannel);
    // AddNames takes a space-separated list; with host.prefixes the leading @ is not part of the
    // nick, so the completion is bobby.
    channel.form().Nicks().AddNames("@bobby carl", host.prefixes);
    QTest::keyClicks(&channel.input(), "hi BO");
    // Tab completes the partial word BO case-insensitively, writes the nick as listed and adds a
    // space; the caret lands after it, at 9, the length of "hi bobby ".
    QTest::keyClick(&channel.input(), Qt::Key_Tab);
    EXPECT_EQ(channel.input().toPlainText(), "hi bobby ");
    EXPECT_EQ(channel.input().textCursor().position(), 9);
}

TEST_F(ChildWindowTest, MenuItemsReachTheWindow) {
    ChildWindow& channel = open("#kelrin", TWindowKind::wtChannel);
    // Banlist... asks for the ban list by executing a mode +b command for this channel.
    item(channel.channelMenu(), "Banlist...").trigger();
    EXPECT_EQ(host.calls, Lines{"Execute #kelrin /mode #kelrin +b"});

    QAction& monitor = item(channel.channelMenu(), "Monitor");
    // Monitor is a checkable action; triggering it both checks it and tells the host to monitor
    // the channel.
    monitor.trigger();
    EXPECT_TRUE(monitor.isChecked());
    EXPECT_TRUE(host.IsMonitored("#kelrin"));

    QAction& start = item(submenu(channel.channelMenu(), "Logging"), "Start logging");
    // Once logging has started, Start logging is disabled so it cannot be started a second time.
    start.trigger();
    EXPECT_TRUE(channel.form().Log().Logging());
    EXPECT_FALSE(start.isEnabled());

    const int oneLine = channel.input().height();
    // Multi-line Edit toggles a checked state and grows the input to five text lines plus 10
    // pixels; for a 15-pixel font line that is 85.
    item(channel.inputMenu(), "Multi-line Edit").trigger();
    EXPECT_TRUE(item(channel.inputMenu(), "Multi-line Edit").isChecked());
    EXPECT_EQ(channel.input().height(), channel.input().fontMetrics().height() * 5 + 10);
    EXPECT_GT(channel.input().height(), oneLine);
}

// Closing only hides the window: its owner frees it once no menu or dialog of it is open.
TEST_F(ChildWindowTest, ClosingAChannelPartsItAndHidesTheWindowForItsOwnerToFree) {
    // PartMsg in [Main] is sent as the part reason, giving PART #kelrin :bye.
    ChildWindow& channel = open("#kelrin", TWindowKind::wtChannel, "[Main]\r\nPartMsg=bye\r\n");
    item(channel.channelMenu(), "Part channel").trigger();
    // Even after deleteClosed the window pointer must still be set, since closing only hides the
    // widget.
    deleteClosed();
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(channel.isHidden());
    EXPECT_EQ(host.calls, Lines{"PART #kelrin :bye"});
    // The host is told which form closed, so its owner can free it later.
    EXPECT_EQ(host.closed, std::vector<TChildForm*>{&channel.form()});
}

TEST_F(ChildWindowTest, AConnectedChatStaysOpenUnlessTheUserConfirms) {
    std::vector<std::string> sent;
    // WarnOnClose=1 in [DCC] makes closing this chat ask the user first.
    ChildWindow& chat = open("bob", TWindowKind::wtDCCChat, "[DCC]\r\nWarnOnClose=1\r\n");
    chat.form().SetChatConnection(std::make_unique<FakeChat>(false, true, sent));
    // mrNo turns the close down: the window stays visible and exactly one question was asked.
    dialogs.answer = TModalResult::mrNo;
    chat.close();
    deleteClosed();
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(chat.isVisible());
    EXPECT_EQ(dialogs.questions.size(), 1u);

    // mrYes lets the close go through: the window is hidden, not deleted, and the main window's
    // last recorded call is Closed.
    dialogs.answer = TModalResult::mrYes;
    chat.close();
    deleteClosed();
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(chat.isHidden());
    EXPECT_EQ(main.calls.back(), "Closed");
}

} // namespace
} // namespace kelrin::test
