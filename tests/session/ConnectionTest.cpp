/*
 * Drives a session through connecting against the in-memory network and checks the status lines,
 * the registration and login lines sent, script events, button states and the caption. Profile
 * keys vary the initial mode line, auto-exec lines, the DCC address lookup and the remembered
 * server. Other tests cover the connect button's abort, a disconnect shown in every window, and
 * TLS certificate lines shown on each connection. reactor.runPending or advance is needed wherever
 * the session finishes work on the reactor, as with host lookups, connection attempts and the send
 * queue.
 */
#include "SessionFixture.h"
#include "config/IniFile.h"
#include "platform/Certificate.h"

namespace kelrin::test {
namespace {

class ConnectionTest : public SessionTest {};

TEST_F(ConnectionTest, ConnectsRegistersAndCompletesTheLogin) {
    // With LookupMethod=1, the host from the WHO reply is resolved, and the result becomes both
    // the DCC address and the socket's local IP override.
    writeProfile("[DCC]\nLookupMethod=1\n");
    network.setLocalHost("box", {"10.0.0.5"});
    network.addHost("host.of.me", {"203.0.113.7"});
    open();
    connect();
    EXPECT_EQ(shown(), (Lines{"12 clStatus Connecting to irc.test on port 6667",
                              "12 clStatus Local host is box (10.0.0.5)"}));
    EXPECT_EQ(events.take(), (Lines{"ON PRECONNECTION |||", "ON CONNECT |||"}));
    EXPECT_EQ(view.buttons, (ServerButtons{false, true, false, true}));
    EXPECT_EQ(view.recent, (Lines{"irc.test"}));

    receive({":irc.test 001 me :Welcome to TestNet", ":irc.test 375 me :- MOTD -",
             ":irc.test 372 me :- be nice", ":irc.test 376 me :End of /MOTD command."});
    // The end of the MOTD completes the login. That sends ISIRCX, USERHOST, the initial mode and,
    // in this setup, a WHO on my own nick.
    EXPECT_EQ(sent(), (Lines{"ISIRCX", "USERHOST me", "MODE me +i", "WHO me"}));
    EXPECT_EQ(shown(),
              (Lines{"12 clStatus Welcome to TestNet", "12 clStatus You are now logged on as me",
                     "0 clOutputFg -", "0 clOutputFg - MOTD -", "0 clOutputFg - be nice",
                     "12 clStatus End of MOTD", "0 clOutputFg -"}));
    EXPECT_EQ(view.caption, "me on TestNet");
    EXPECT_EQ(main.calls, (Lines{"Status Connected", "Entry TestNet:me", "Status Logged in"}));
    EXPECT_TRUE(view.buttons.List);
    EXPECT_TRUE(session->Data().OfflineNoticesQuiet);

    // The WHO reply gives the DCC address and is not shown.
    receive({":irc.test 352 me * user host.of.me irc.test me H :0 Real Name"});
    // The first 352 reply, for channel "*", feeds the DCC lookup and prints nothing.
    EXPECT_EQ(shown(), Lines{});
    // The lookup of host.of.me completes only when the reactor runs.
    reactor.runPending();
    EXPECT_EQ(session->Data().DCCAddress, "203.0.113.7");
    EXPECT_EQ(session->FSock().LocalIPOverride, "203.0.113.7");
    // A later 352 reply, here for #c, is shown as an ordinary WHO line.
    receive({":irc.test 352 me #c user host.of.me irc.test me H :0 Real Name"});
    EXPECT_EQ(shown(),
              (Lines{"12 clStatus \x02me\x02 (user@host.of.me) irc.test [H :0 Real Name]"}));
}

struct ModeCase {
    const char* name;
    const char* profile;
    const char* line;
};

void PrintTo(const ModeCase& row, std::ostream* out) {
    *out << row.name;
}

class InitialModeTest : public SessionTest, public testing::WithParamInterface<ModeCase> {};

TEST_P(InitialModeTest, SendsTheModeLineAtTheEndOfTheMOTD) {
    writeProfile(GetParam().profile);
    connect();
    receive({":irc.test 001 me :Hi", ":irc.test 376 me :End"});
    // The mode line follows ISIRCX and USERHOST.
    EXPECT_EQ(sent(), (Lines{"ISIRCX", "USERHOST me", GetParam().line}));
}

INSTANTIATE_TEST_SUITE_P(
    Modes, InitialModeTest,
    testing::Values(ModeCase{"InvisibleByDefault", "", "MODE me +i"},
                    ModeCase{"InvisibleOnly", "[Main]\nmi=1\nmw=0\nms=0\n", "MODE me +i"},
                    ModeCase{"NoLettersStillSent", "[Main]\nmi=0\n", "MODE me +"},
                    ModeCase{"AllInOrder", "[Main]\nmi=1\nmw=1\nms=1\n", "MODE me +iws"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConnectionTest, ANoMOTDReplyCompletesTheLoginToo) {
    connect();
    shown();
    // 422 ends the login just as 376 does, and its text is shown as an error.
    receive({":irc.test 001 me :Hi", ":irc.test 422 me :MOTD File is missing"});
    EXPECT_EQ(sent(), (Lines{"ISIRCX", "USERHOST me", "MODE me +i"}));
    EXPECT_EQ(shown(), (Lines{"12 clStatus Hi", "12 clStatus You are now logged on as me",
                              "0 clOutputFg -", "13 clError MOTD File is missing",
                              "12 clStatus End of MOTD", "0 clOutputFg -"}));
}

TEST_F(ConnectionTest, LoginRunsTheAutoExecLinesJoinsTheGivenChannelAndRemembersTheServer) {
    // DefLastServer=1 writes the server back into [Main]. The one [AutoExec] line is "/away busy".
    // LookupMethod=2 uses the configured IP as the local override.
    writeProfile("[Main]\nDefLastServer=1\n[AutoExec]\nCount=1\n1=/away busy\n"
                 "[DCC]\nLookupMethod=2\nIP=198.51.100.9\n");
    params.Channel = "#start";
    connect();
    receive({":irc.test 001 me :Hi", ":irc.test 376 me :End"});
    EXPECT_EQ(sent(), (Lines{"ISIRCX", "USERHOST me", "MODE me +i"}));
    // The join of params.Channel and the auto-exec line come out only after time passes, with the
    // join first.
    reactor.advance(1000);
    EXPECT_EQ(sent(), (Lines{"join #start", "AWAY :busy"}));
    EXPECT_EQ(session->FSock().LocalIPOverride, "198.51.100.9");
    const IniFile written(profile);
    EXPECT_EQ(written.readString("Main", "Server"), "irc.test");
    EXPECT_EQ(written.readString("Main", "Network"), "irc.test");
}

TEST_F(ConnectionTest, AnEmptyNetworkLabelComesFromTheServerList) {
    writeProfile("");
    ASSERT_TRUE(writeFileAtomically(temp / "Servers.ini",
                                    "[Networks]\nCount=1\n1=Kelnet\n[Kelnet]\nCount=1\n"
                                    "1=irc.kelnet.org:6667\n")
                    .ok);
    // With no network label given, the name comes from the Servers.ini network whose list holds
    // the connected host.
    params.Network.clear();
    connect();
    receive({":irc.kelnet.org 001 me :Hi"});
    EXPECT_EQ(view.caption, "me on Kelnet");
    EXPECT_EQ(session->NetworkName(), "Kelnet");
}

TEST_F(ConnectionTest, TheConnectButtonUsesTheTemplatesAndAbortsAConnectionInProgress) {
    network.setLocalHost("box", {"10.0.0.5"});
    open();
    network.acceptConnections("irc.test", 6667);
    session->ConnectClick();
    EXPECT_EQ(shown(), (Lines{"12 clStatus Connecting to irc.test on port 6667",
                              "12 clStatus Local host is box (10.0.0.5)"}));
    // Lets the connection attempt proceed, so the second click meets a connection in progress and
    // aborts it.
    reactor.runPending();
    session->ConnectClick();
    EXPECT_EQ(session->FSock().State(), TSessionState::ssDisconnected);
    EXPECT_EQ(shown(), (Lines{"12 clStatus *** Disconnected ***", "12 clStatus -",
                              "13 clError Connection aborted", "0 clOutputFg -"}));
}

TEST_F(ConnectionTest, DisconnectShowsItsLinesInEveryWindowOnceAndKeepsTheWindows) {
    // The single [Disconnect] line "bye" runs as typed text in the server window, which gives the
    // "Cannot talk in a status window!" error below.
    writeProfile("[Disconnect]\nCount=1\n1=bye\n");
    MemoryTcpStream& server = logIn();
    receive({":me!user@host JOIN :#a", ":bob!b@h PRIVMSG me :hi"});
    shownIn("#a");
    shownIn("bob");
    server.closeFromPeer();
    reactor.runPending();
    const Lines disconnected{"12 clStatus *** Disconnected ***", "12 clStatus -"};
    EXPECT_EQ(shownIn("#a"), disconnected);
    EXPECT_EQ(shownIn("bob"), disconnected);
    EXPECT_EQ(shown(),
              (Lines{"13 clError Connection Closed Gracefully.", "12 clStatus *** Disconnected ***",
                     "12 clStatus -", "13 clError Cannot talk in a status window!"}));
    EXPECT_EQ(events.take().back(), "ON DISCONNECT |||");
    // Both conversation windows stay open after the connection drops.
    EXPECT_EQ(session->Windows().size(), 2u);
    EXPECT_EQ(view.buttons, (ServerButtons{true, false, true, false}));
    EXPECT_EQ(main.calls.back(), "Status Disconnected");

    // A second disconnect after the peer closed shows nothing more.
    session->FSock().Disconnect();
    EXPECT_EQ(shown(), Lines{});
}

// Empty issuer fields are left out of the shown lines, and the country code is shown as "Norway".
Certificate testCertificate() {
    Certificate certificate;
    certificate.issuer = {"Test CA", "Kelrin", "Tests", "", "Oslo", "", "NO", "ca@kelrin.test"};
    certificate.validFrom = DateTime::fromCivil(2024, 1, 2, 3, 4, 5);
    certificate.validUntil = DateTime::fromCivil(2025, 1, 2, 3, 4, 5);
    return certificate;
}

TEST_F(ConnectionTest, ShowsTheServerCertificateOncePerConnection) {
    params.Tls = true;
    MemoryTcpStream& server = connect();
    EXPECT_TRUE(server.tlsRequested());
    server.completeTls({testCertificate()});
    reactor.runPending();
    const Lines certificateLines{"12 clNotice Issuer: Test CA",
                                 "12 clNotice Organization: Kelrin",
                                 "12 clNotice Unit: Tests",
                                 "12 clNotice Oslo",
                                 "12 clNotice Norway",
                                 "12 clNotice ca@kelrin.test",
                                 "12 clNotice Valid from: 2024-01-02 03:04:05",
                                 "12 clNotice Valid until: 2025-01-02 03:04:05",
                                 "12 clNotice -"};
    Lines expected{"12 clStatus Connecting to irc.test on port 6667",
                   "12 clStatus Local host is testhost (192.168.1.20)",
                   "12 clNotice Connecting via SSL..."};
    expected.insert(expected.end(), certificateLines.begin(), certificateLines.end());
    EXPECT_EQ(shown(), expected);

    server.closeFromPeer();
    reactor.runPending();
    shown();
    MemoryTcpStream& again = connect();
    again.completeTls({testCertificate()});
    reactor.runPending();
    // The 3 connection lines plus the 9 certificate lines again, so the certificate is shown once
    // per connection, not once per session.
    EXPECT_EQ(shown().size(), 3 + certificateLines.size());
}

} // namespace
} // namespace kelrin::test
