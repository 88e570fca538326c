// The windowed client under a real X server (Xvfb) against the test ngircd: the main window
// joins a channel through its tree, and the kelrin program itself joins the channel of its
// link and leaves in order on SIGTERM.
#include "ChildProcess.h"
#include "DesktopDisplay.h"
#include "EngineProbe.h"
#include "NgircdServer.h"
#include "TemporaryFolder.h"
#include "config/IniFile.h"
#include "display/CustomConsole.h"
#include "gui/MainWindow.h"
#include "gui/ServerWindow.h"
#include "session/TServerForm.h"
#include "ui/TChildForm.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

namespace kelrin::test {
namespace {

// Waits on the windowed client allow 15 s, three times the probe's own waitFor limit.
constexpr int kWaitMs = 15000;

// The profile connects on its own; the QuitMsg set here is the text the tests then look for in the
// probe's quits.
void writeProfile(const std::filesystem::path& data, const NgircdServer& server,
                  const std::string& nick) {
    std::filesystem::create_directories(data);
    writeTextFile(data / "default.kpf", "[Main]\nServer=" + server.host() +
                                            "\nPort=" + std::to_string(server.port()) +
                                            "\nNick1=" + nick + "\nNick2=" + nick +
                                            "_\nAutoconnect=1\nNetwork=Test\n"
                                            "QuitMsg=closing up\n[Flood]\nInterval=10\n");
}

// Returns nullptr when no item matches, so it can be polled until the tree gains an entry.
QTreeWidgetItem* treeItem(MainWindow& window, const QString& text) {
    const auto found = window.windowTree().findItems(text, Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.front();
}

// The item is scrolled into view first so that its centre lies inside the viewport the click is
// sent to.
void click(QTreeWidget& tree, QTreeWidgetItem* item) {
    tree.scrollToItem(item);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(item).center());
}

bool consoleHas(const TCustomConsole& console, std::string_view text) {
    for (std::size_t i = 0; i < console.LineCount(); ++i) {
        if (console.Lines(i) == text)
            return true;
    }
    return false;
}

TEST(Desktop, TheMainWindowJoinsAChannelThroughItsTreeAndClosesInOrder) {
    KELRIN_REQUIRE_DISPLAY();
    // Proves this run uses the X server: without a display the test main falls back to the
    // offscreen platform.
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    NgircdServer server;
    QtReactor reactor;
    QtNetwork network;
    // A separate engine in #tree sees, from the server side, when the window's user joins and
    // quits.
    EngineProbe probe(reactor, network, "watcher");
    probe.connectTo(server.host(), server.port());
    ASSERT_TRUE(probe.waitForLogin()) << probe.describe();
    probe.engine.Join("#tree");

    TemporaryFolder folder;
    const Folders folders(folder / "program", folder / "data");
    writeProfile(folders.data(), server, "treeuser");
    // autoconn.ini names the profile that FirstShow opens, which is what gives the form the server
    // session taken at index 0 below.
    writeTextFile(folders.data() / "autoconn.ini", "default.kpf\n");
    auto window = std::make_unique<MainWindow>(reactor, network, folders);
    window->show();
    window->form().FirstShow({});
    TServerForm* session = window->form().Servers().at(0);
    ASSERT_TRUE(reactor.waitUntil(
        [&] { return session->FSock().State() == TSessionState::ssLoggedIn; }, kWaitMs))
        << server.log();

    // Test is the profile's Network value and the tree's entry for the session.
    click(window->windowTree(), treeItem(*window, "Test"));
    ASSERT_EQ(window->form().ActiveWindow(), session);
    // qobject_cast yields nullptr if the widget for the session is not a ServerWindow.
    auto* serverWindow = qobject_cast<ServerWindow*>(window->windows().widgetOf(*session));
    ASSERT_NE(serverWindow, nullptr);
    QTest::keyClicks(&serverWindow->input(), "/join #tree");
    QTest::keyClick(&serverWindow->input(), Qt::Key_Return);
    // Both the tree entry and the server's JOIN, as recorded by the probe, must appear.
    ASSERT_TRUE(reactor.waitUntil([&] { return treeItem(*window, "#tree") != nullptr; }, kWaitMs));
    ASSERT_TRUE(probe.waitFor([&] {
        return std::find(probe.joins.begin(), probe.joins.end(), "treeuser|#tree") !=
               probe.joins.end();
    })) << probe.describe();

    // With the server window active again, the click on #tree, and not the join, is what has to
    // make the channel active.
    window->form().ActivateWindow(*session);
    QApplication::processEvents();
    click(window->windowTree(), treeItem(*window, "#tree"));
    TChildForm* channel = session->FindWindow("#tree");
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(window->form().ActiveWindow(), channel);
    // The form's active window and the MDI area's active subwindow must name the same channel.
    EXPECT_EQ(window->windows().formOf(window->mdiArea().activeSubWindow()), channel);
    EXPECT_TRUE(consoleHas(channel->Console(), "Now talking in #tree"));

    // close() returns true when the window accepts closing; the quit carrying the profile's
    // message must then reach the probe.
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(probe.waitFor([&] {
        return std::find(probe.quits.begin(), probe.quits.end(), "treeuser|\"closing up\"") !=
               probe.quits.end();
    })) << probe.describe();
    // kelrin.ini is read only after the window is destroyed.
    window.reset();
    EXPECT_TRUE(IniFile(folders.data() / "kelrin.ini").hasKey("MainForm", "W"));
}

TEST(Desktop, KelrinJoinsTheChannelOfItsLinkAndLeavesInOrderOnSigterm) {
    KELRIN_REQUIRE_DISPLAY();
    NgircdServer server;
    QtReactor reactor;
    QtNetwork network;
    EngineProbe probe(reactor, network, "watcher");
    probe.connectTo(server.host(), server.port());
    ASSERT_TRUE(probe.waitForLogin()) << probe.describe();
    probe.engine.Join("#xvfb");

    TemporaryFolder data;
    writeProfile(data.path(), server, "windowed");
    // The link's path xvfb names the channel the program joins, which the probe records as #xvfb.
    const std::string link =
        "irc://" + server.host() + ":" + std::to_string(server.port()) + "/xvfb";
    ChildProcess kelrin({KELRIN_GUI, "--data-dir", data.path().string(), link}, data / "out.txt");
    // The wait also ends if the program exits early, so a crash fails at the next assertion
    // instead of after the full 15 s.
    ASSERT_TRUE(reactor.waitUntil(
        [&] {
            return std::find(probe.joins.begin(), probe.joins.end(), "windowed|#xvfb") !=
                       probe.joins.end() ||
                   !kelrin.isRunning();
        },
        kWaitMs))
        << probe.describe() << kelrin.output();
    ASSERT_TRUE(kelrin.isRunning()) << kelrin.output();

    ::kill(kelrin.pid(), SIGTERM);
    // SIGTERM must end the program with status 0 within 5 s, after it has sent a quit with the
    // profile's message.
    EXPECT_EQ(kelrin.waitForExit(5000), 0) << kelrin.output();
    EXPECT_TRUE(probe.waitFor([&] {
        return std::find(probe.quits.begin(), probe.quits.end(), "windowed|\"closing up\"") !=
               probe.quits.end();
    })) << probe.describe();
    // Both settings files exist after an exit caused by SIGTERM.
    EXPECT_TRUE(IniFile(data / "kelrin.ini").hasSection("MainForm"));
    EXPECT_TRUE(IniFile(data / "WinPos.ini").hasSection("ServerForm"));
}

} // namespace
} // namespace kelrin::test
