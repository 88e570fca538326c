/*
 * Exercises the server window's controls through the session: menu items, recent servers, connect
 * and disconnect, the server list dialog, typed input, console links, script output routing,
 * favorites and the window menu. Each test acts through a session method or the input stub and
 * compares what the fakes recorded. That means lines sent, lines shown, main window calls, dialog
 * requests or stored settings.
 */
#include "SessionFixture.h"
#include "base/AtomicFile.h"
#include "ui/TChildForm.h"

namespace kelrin::test {
namespace {

class ControlsTest : public SessionTest {};

TEST_F(ControlsTest, EachServerMenuItemSendsItsLineAtOnce) {
    logIn();
    // Each menu item's line goes out without advancing the reactor.
    for (std::size_t i = 0; i < TServerForm::kServerMenu.size(); ++i)
        session->ServerMenuClick(i);
    EXPECT_EQ(sent(), (Lines{"ADMIN", "MOTD", "INFO", "LINKS", "TIME", "VERSION", "LUSERS"}));
}

TEST_F(ControlsTest, ARecentServerIsReadFromItsCaption) {
    network.setLocalHost("box", {"10.0.0.5"});
    logIn();
    network.acceptConnections("other.test", 7000);
    // The caption's "&" is skipped and the first port of "7000,7001" is used. A caption without a
    // port falls back to 6667.
    session->RecentServerClick("&other.test:7000,7001");
    EXPECT_EQ(session->FSock().Host, "other.test");
    EXPECT_EQ(session->FSock().Port, 7000);
    // The current connection is shut down first, so its disconnect lines come before the new
    // connecting lines.
    EXPECT_EQ(shown(), (Lines{"12 clStatus *** Disconnected ***", "12 clStatus -",
                              "12 clStatus Connecting to other.test on port 7000",
                              "12 clStatus Host is box (10.0.0.5)"}));
    EXPECT_EQ(main.calls.back(), "Status Connecting...");
    reactor.runPending();
    EXPECT_EQ(network.attempts().back(), "other.test:7000");

    session->RecentServerClick("plain.test");
    EXPECT_EQ(session->FSock().Port, 6667);
}

TEST_F(ControlsTest, DisconnectQuitsOnceLoggedInAndStopsAConnectionBefore) {
    writeProfile("[Main]\nQuitMsg=bye now\n");
    logIn();
    // Once logged in, Disconnect sends QUIT with the profile's QuitMsg. Before login (after
    // connect() only), nothing is sent and the connection attempt is aborted instead.
    session->DisconnectClick();
    EXPECT_EQ(sent(), (Lines{"QUIT :bye now"}));
    EXPECT_EQ(session->FSock().State(), TSessionState::ssDisconnected);

    connect();
    session->DisconnectClick();
    EXPECT_EQ(sent(), Lines{});
    EXPECT_TRUE(session->FSock().AbortConnect);
    EXPECT_EQ(session->FSock().State(), TSessionState::ssDisconnected);
}

TEST_F(ControlsTest, TheServerListItemConnectsWithTheDialogsChoice) {
    open();
    // The server list dialog's answer supplies the host, port and identity. The nick, ident, real
    // name and password show up in the PASS, NICK and USER lines.
    main.connection =
        ServerWindowRequest{profile, "chosen.test", 6697, "", {"n", "n2", "Real", "id", "pw"}};
    network.acceptConnections("chosen.test", 6697);
    session->ServerListClick();
    reactor.runPending();
    EXPECT_EQ(network.lastStream()->takeWrittenLines(),
              (Lines{"PASS :pw", "NICK n", "USER n id LOCALHOST :Real"}));
}

TEST_F(ControlsTest, TypedLinesPassOnInputToTheInterpreterAndJoinTheHistory) {
    logIn();
    events.halting = {};
    // Three lines in one input each fire ON INPUT and run in order, and "hello" fails in the
    // server window. The whole text is kept as one history entry, which Up brings back.
    input.setText("/join #a\nhello\n/quote x");
    session->Input().KeyDown(InputKey::Enter, false);
    EXPECT_EQ(events.take(),
              (Lines{"ON INPUT |192.168.1.20||/join #a", "ON INPUT |192.168.1.20||hello",
                     "ON INPUT |192.168.1.20||/quote x"}));
    EXPECT_EQ(sent(), (Lines{"join #a", "x"}));
    EXPECT_EQ(shown(), (Lines{"13 clError Cannot talk in a status window!"}));
    EXPECT_EQ(session->Input().History(), (Lines{"/join #a\nhello\n/quote x"}));
    EXPECT_EQ(input.value, "");
    session->Input().KeyDown(InputKey::Up, false);
    EXPECT_EQ(input.value, "/join #a\nhello\n/quote x");
}

TEST_F(ControlsTest, LinksInTheConsole) {
    logIn();
    // The irc link opens a new server window with a "#" put before the path as the channel. The
    // dcc link sends a notice to bob through the queue, and the http link is handed to the main
    // window. The "<bob>" click records nothing in main.calls.
    session->LinkClick("irc://irc.example.org:7000/kelrin");
    session->LinkClick("dcc://bob/songs.txt");
    session->LinkClick("http://kelrin.test/");
    session->LinkClick("<bob>");
    ASSERT_EQ(main.servers.size(), 1u);
    EXPECT_EQ(main.servers[0].Host, "irc.example.org");
    EXPECT_EQ(main.servers[0].Port, 7000);
    EXPECT_EQ(main.servers[0].Channel, "#kelrin");
    EXPECT_EQ(main.servers[0].Identity.Nick, "me");
    reactor.advance(500);
    EXPECT_EQ(sent(), (Lines{"NOTICE bob :!DCCSEND songs.txt"}));
    EXPECT_EQ(main.calls, (Lines{"OpenLink http://kelrin.test/"}));
}

TEST_F(ControlsTest, ScriptOutputGoesToTheActiveConversationOrTheMonitor) {
    logIn();
    ConsoleRecorder monitorLines(monitor, colors);
    receive({":me!u@h JOIN :#a"});
    shownIn("#a");
    // No conversation is active yet, so this output goes to the monitor without its "a:xyz "
    // prefix.
    session->SetScriptOutput("a:xyz to the monitor");
    main.active = session->FindWindow("#a");
    // With #a active, the prefixed line goes to #a. The unprefixed "plain" and the error output
    // still go to the server window.
    session->SetScriptOutput("a:xyz to the channel\r\nplain");
    session->SetScriptErrorOutput("it broke");
    EXPECT_EQ(monitorLines.take(), (Lines{"0 clOutputFg to the monitor"}));
    EXPECT_EQ(shownIn("#a"), (Lines{"0 clOutputFg to the channel"}));
    EXPECT_EQ(shown(), (Lines{"0 clOutputFg plain", "13 clError it broke"}));
}

TEST_F(ControlsTest, FavoritesJoinOnlyWhileConnected) {
    open();
    // Sends nothing, since the session is not connected yet.
    session->FavoriteClick("#fav");
    logIn();
    session->FavoriteClick("#fav");
    reactor.advance(500);
    EXPECT_EQ(sent(), (Lines{"join #fav"}));
}

TEST_F(ControlsTest, TheWindowMenuStoresTheBackgroundAndSavesTheBuffer) {
    open();
    dialogs.file = temp / "wall.bmp";
    session->SelectBackgroundImage();
    EXPECT_EQ(view.picture, temp / "wall.bmp");
    EXPECT_EQ(console.BackgroundStyle(), TBackgroundStyle::bsStretched);
    session->TileBackground();
    // Only the file name is stored, and tiling stores style 2.
    EXPECT_EQ(session->Settings().Layout.ServerBGImage, "wall.bmp");
    EXPECT_EQ(session->Settings().Layout.ServerBGStyle, 2);
    session->RemoveBackground();
    EXPECT_EQ(session->Settings().Layout.ServerBGImage, "");
    EXPECT_FALSE(view.picture);

    session->ShowStatus("first");
    session->ShowStatus("second");
    dialogs.file = temp / "saved.log";
    session->SaveBuffer();
    // Each buffer line is written with CRLF.
    EXPECT_EQ(readWholeFile(temp / "saved.log").bytes, "first\r\nsecond\r\n");
    EXPECT_EQ(dialogs.fileRequests.back().defaultExtension, "log");

    input.setText("hi");
    dialogs.color = rgb(0xFF, 0, 0);
    session->ColorPicker();
    // The picked color is appended as \x04 followed by the RRGGBB hex digits.
    EXPECT_EQ(input.value, "hi\x04"
                           "FF0000");
}

} // namespace
} // namespace kelrin::test
