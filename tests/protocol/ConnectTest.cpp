/*
 * Specifies how the engine connects, using the fixture's in-memory network and a reactor the test
 * drives by hand. It covers retries per port, moving through the port queue and the fallback
 * server queue, and turning socket errors into server error texts. It also covers registration
 * lines, disconnect and quit, and how the local address is reported. Each test sets engine fields,
 * scripts the network to refuse or accept a host and port, and runs the reactor. It then compares
 * the callback log from events() and the list of attempted host:port pairs.
 */
#include "EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelrin::test {
namespace {

// The refusal the scripted network reports, with the text the engine is expected to turn it into.
const SocketError kRefused{SocketError::Kind::ConnectionRefused, "Connection refused"};
const std::string kRefusedText = "Socket Error # 10061: Connection refused";

class ConnectTest : public EngineFixture {};

TEST_F(ConnectTest, TriesEachPortAsOftenAsAllowedThenGivesUpSilently) {
    engine.Host = "hosta";
    // Port keeps its default, 6667 as the attempts show, and the queue lists the ports tried after
    // it.
    engine.PortQueue = {"6668", "6669"};
    for (int port : {6667, 6668, 6669})
        network.refuseConnections("hosta", static_cast<std::uint16_t>(port), kRefused);
    engine.Connect();
    // Each port gets one OnPreConnection and three refused attempts before the next is announced;
    // once the queue is empty nothing more is reported.
    reactor.advance(60'000);

    const std::string error = "OnServerError(" + kRefusedText + ")";
    EXPECT_EQ(events(), (Events{"OnPreConnection()", error, error, error,
                                "OnServerMsg(Trying port 6668 on hosta)", "OnPreConnection()",
                                error, error, error, "OnServerMsg(Trying port 6669 on hosta)",
                                "OnPreConnection()", error, error, error}));
    EXPECT_EQ(network.attempts(),
              (std::vector<std::string>{"hosta:6667", "hosta:6667", "hosta:6667", "hosta:6668",
                                        "hosta:6668", "hosta:6668", "hosta:6669", "hosta:6669",
                                        "hosta:6669"}));
    EXPECT_EQ(engine.State(), TSessionState::ssDisconnected);
}

TEST_F(ConnectTest, MovesOnToTheFallbackServerWithItsPortList) {
    engine.Host = "hosta";
    // The entry names a host and an inclusive port range: 7000 is used now, and 7001 and 7002 are
    // left in PortQueue.
    engine.ServerQueue = {"hostb:7000-7002"};
    network.refuseConnections("hosta", 6667, kRefused);
    engine.Connect();
    // hostb is not scripted, so its attempt stays open and the log ends with its OnPreConnection.
    reactor.runPending();

    const std::string error = "OnServerError(" + kRefusedText + ")";
    EXPECT_EQ(events(), (Events{"OnPreConnection()", error, error, error,
                                "OnServerMsg(Trying hostb on port 7000)", "OnPreConnection()"}));
    EXPECT_EQ(engine.Host, "hostb");
    EXPECT_EQ(engine.Port, 7000);
    EXPECT_EQ(engine.PortQueue, (std::deque<std::string>{"7001", "7002"}));
    EXPECT_TRUE(engine.ServerQueue.empty());
    EXPECT_EQ(network.attempts().back(), "hostb:7000");
}

TEST_F(ConnectTest, FallbackEntryThatNamesNoPortIsSkipped) {
    engine.Host = "hosta";
    // One attempt per port keeps the log to a single error before the engine moves on.
    engine.ConnectAttempts = 1;
    // hostc's range runs downward and yields no port, so that entry is dropped; hostd names no
    // port and is tried on 6667.
    engine.ServerQueue = {"hostc:7002-7000", "hostd"};
    network.refuseConnections("hosta", 6667, kRefused);
    engine.Connect();
    reactor.runPending();

    EXPECT_EQ(events(), (Events{"OnPreConnection()", "OnServerError(" + kRefusedText + ")",
                                "OnServerMsg(Trying hostd on port 6667)", "OnPreConnection()"}));
    EXPECT_EQ(network.attempts(), (std::vector<std::string>{"hosta:6667", "hostd:6667"}));
}

struct ErrorTextCase {
    const char* name;
    SocketError error;
    std::string text;
};

class ConnectErrorTextTest : public EngineFixture,
                             public testing::WithParamInterface<ErrorTextCase> {};

TEST_P(ConnectErrorTextTest, ReportsTheFailure) {
    engine.ConnectAttempts = 1;
    // Only the reported error varies; irc.test:6667 is the default host and port, as the other
    // tests' attempts show.
    network.refuseConnections("irc.test", 6667, GetParam().error);
    engine.Connect();
    reactor.runPending();
    EXPECT_EQ(events(), (Events{"OnPreConnection()", "OnServerError(" + GetParam().text + ")"}));
}

using Kind = SocketError::Kind;

// Expected texts are exact: RemoteClosed gives a fixed sentence without the socket's text, and CR
// LF inside a text becomes ": ".
INSTANTIATE_TEST_SUITE_P(
    Kinds, ConnectErrorTextTest,
    testing::Values(ErrorTextCase{"HostNotFound",
                                  {Kind::HostNotFound, "Host not found"},
                                  "Socket error 11001: Host not found (try a different server)"},
                    ErrorTextCase{"Refused", kRefused, kRefusedText},
                    ErrorTextCase{"TimedOut",
                                  {Kind::TimedOut, "Connection timed out"},
                                  "Socket Error # 10060: Connection timed out"},
                    ErrorTextCase{"NetworkUnreachable",
                                  {Kind::NetworkUnreachable, "Network unreachable"},
                                  "Socket Error # 10051: Network unreachable"},
                    ErrorTextCase{"Other",
                                  {Kind::Other, "Too many open files"},
                                  "Socket Error # 10053: Too many open files"},
                    ErrorTextCase{"ClosedByPeer",
                                  {Kind::RemoteClosed, "The remote host closed the connection"},
                                  "Connection Closed Gracefully."},
                    ErrorTextCase{"CrLfBecomesColon",
                                  {Kind::Other, "first part\r\nsecond part"},
                                  "Socket Error # 10053: first part: second part"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConnectTest, PortOutsideTheRangeIsAFailedAttempt) {
    // 70000 is above the 16-bit port range, so nothing is opened: the error counts as the attempt
    // and the engine moves on to 6668.
    engine.Port = 70000;
    engine.ConnectAttempts = 1;
    engine.PortQueue = {"6668"};
    engine.Connect();
    reactor.runPending();
    EXPECT_EQ(events(),
              (Events{"OnPreConnection()", "OnServerError(Port 70000 is not a valid port number)",
                      "OnServerMsg(Trying port 6668 on irc.test)", "OnPreConnection()"}));
    EXPECT_EQ(network.attempts(), (std::vector<std::string>{"irc.test:6668"}));
}

TEST_F(ConnectTest, AttemptsBelowOneCountAsOne) {
    // Zero and negative values each allow one attempt; events() also clears the log, which the
    // second pass relies on.
    for (int attempts : {0, -5}) {
        engine.ConnectAttempts = attempts;
        network.refuseConnections("irc.test", 6667, kRefused);
        engine.Connect();
        reactor.runPending();
        EXPECT_EQ(events(), (Events{"OnPreConnection()", "OnServerError(" + kRefusedText + ")"}))
            << attempts;
    }
    // Two passes, one attempt each.
    EXPECT_EQ(network.attempts().size(), 2u);
}

TEST_F(ConnectTest, AbortConnectStopsFurtherAttempts) {
    // Setting the flag from the error callback must stop the remaining retries on this port.
    engine.OnServerError = [&](const std::string&) { engine.AbortConnect = true; };
    network.refuseConnections("irc.test", 6667, kRefused);
    engine.Connect();
    reactor.advance(10'000);
    EXPECT_EQ(network.attempts().size(), 1u);
}

TEST_F(ConnectTest, DisconnectFromTheFailureReportStopsTheAttempts) {
    // Disconnect from inside the callback also skips the port queue, so 6668 is never tried.
    engine.OnServerError = [&](const std::string&) { engine.Disconnect(); };
    engine.PortQueue = {"6668"};
    network.refuseConnections("irc.test", 6667, kRefused);
    engine.Connect();
    reactor.advance(10'000);
    EXPECT_EQ(network.attempts(), (std::vector<std::string>{"irc.test:6667"}));
}

TEST_F(ConnectTest, EmptyHostOnlySaysSo) {
    engine.Host = "";
    engine.Connect();
    reactor.runPending();
    // No attempt and no OnPreConnection, only the message.
    EXPECT_EQ(events(), (Events{"OnServerMsg(* No HOST specified)"}));
    EXPECT_TRUE(network.attempts().empty());
}

TEST_F(ConnectTest, DisconnectEndsTheAttemptInProgress) {
    engine.Connect();
    // The stream of the attempt in progress, kept so the test can fail it after Disconnect.
    MemoryTcpStream* stream = network.lastStream();
    engine.Disconnect();
    // A refusal arriving after Disconnect must produce no error and no retry.
    stream->refuse(kRefused);
    reactor.advance(10'000);
    EXPECT_EQ(events(), (Events{"OnPreConnection()"}));
    EXPECT_EQ(network.attempts().size(), 1u);
    EXPECT_EQ(engine.State(), TSessionState::ssDisconnected);
}

TEST_F(ConnectTest, ConnectWhileConnectedDoesNothing) {
    // After connectEngine, a second Connect must not log anything, attempt again or close the
    // stream.
    MemoryTcpStream& stream = connectEngine();
    engine.Connect();
    reactor.runPending();
    EXPECT_EQ(events(), Events{});
    EXPECT_EQ(network.attempts().size(), 1u);
    EXPECT_FALSE(stream.closedByClient());
}

struct RegistrationCase {
    const char* name;
    TUser user;
    std::vector<std::string> lines;
};

class RegistrationTest : public EngineFixture,
                         public testing::WithParamInterface<RegistrationCase> {};

TEST_P(RegistrationTest, SendsTheRegistrationLinesAtOnce) {
    engine.UserInfo = GetParam().user;
    network.acceptConnections("irc.test", 6667);
    engine.Connect();
    reactor.runPending();

    // Registration goes out in the same run that reports the connection, without waiting for the
    // server.
    Events expected{"OnPreConnection()", "OnConnect()"};
    for (const std::string& line : GetParam().lines)
        expected.push_back("OnSend(" + line + ")");
    EXPECT_EQ(events(), expected);
    EXPECT_EQ(network.lastStream()->writtenLines(), GetParam().lines);
    EXPECT_EQ(engine.State(), TSessionState::ssRegistering);
}

// A non-empty third field is sent first as PASS, the second field appears in no line, and an email
// containing a colon is put in double quotes.
INSTANTIATE_TEST_SUITE_P(
    Users, RegistrationTest,
    testing::Values(RegistrationCase{"WithoutPassword",
                                     {"me", "me_", "", "Real Name", "me@example.org"},
                                     {"NICK me", "USER me me@example.org LOCALHOST :Real Name"}},
                    RegistrationCase{"WithPassword",
                                     {"me", "", "sesame", "Real", "mail"},
                                     {"PASS :sesame", "NICK me", "USER me mail LOCALHOST :Real"}},
                    RegistrationCase{"EmailWithColonIsQuoted",
                                     {"me", "", "", "A B C", "x:y"},
                                     {"NICK me", "USER me \"x:y\" LOCALHOST :A B C"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConnectTest, DisconnectInOnConnectSkipsTheRegistration) {
    // Disconnect from OnConnect ends the session before any registration line, and only
    // OnDisConnect is logged after it.
    engine.OnConnect = [&] { engine.Disconnect(); };
    network.acceptConnections("irc.test", 6667);
    engine.Connect();
    reactor.runPending();
    EXPECT_EQ(events(), (Events{"OnPreConnection()", "OnDisConnect()"}));
    EXPECT_EQ(engine.State(), TSessionState::ssDisconnected);
}

TEST_F(ConnectTest, ServerClosingEndsTheConnectionOnce) {
    MemoryTcpStream& stream = connectEngine();
    // The alternative nick flag is set first, to show that the ended connection clears it.
    refuseNick();
    ASSERT_TRUE(engine.AltNickSent());
    stream.closeFromPeer();
    // This Disconnect after the peer already closed must not add a second OnDisConnect.
    engine.Disconnect();
    EXPECT_EQ(events(), (Events{"OnServerError(Connection Closed Gracefully.)", "OnDisConnect()"}));
    EXPECT_EQ(engine.State(), TSessionState::ssDisconnected);
    EXPECT_FALSE(engine.AltNickSent());
}

TEST_F(ConnectTest, DisconnectClosesAndLaterPeerActivityIsIgnored) {
    MemoryTcpStream& stream = connectEngine();
    engine.Disconnect();
    // Data and close from the peer after the client's Disconnect must reach no callback.
    stream.sendLine(":srv NOTICE me :late");
    stream.closeFromPeer();
    engine.Disconnect();
    EXPECT_EQ(events(), (Events{"OnDisConnect()"}));
    EXPECT_TRUE(stream.closedByClient());
}

TEST_F(ConnectTest, QuitSendsQuitThenDisconnectsWithinTheGraceTime) {
    MemoryTcpStream& stream = connectEngine();
    const std::int64_t before = reactor.tickMs();
    engine.Quit("bye all");
    // Quit sends QUIT and reports the disconnect before it returns.
    EXPECT_EQ(events(), (Events{"OnSend(QUIT :bye all)", "OnDisConnect()"}));
    EXPECT_EQ(stream.writtenLines().back(), "QUIT :bye all");
    EXPECT_TRUE(stream.closedByClient());
    // At most 100 ms of reactor time may pass between the QUIT and the close.
    EXPECT_LE(reactor.tickMs() - before, 100);
}

TEST_F(ConnectTest, ReconnectsAfterTheConnectionEnded) {
    MemoryTcpStream& first = connectEngine();
    first.closeFromPeer();
    // Discards the first connection's log so only the new one is compared.
    events();
    engine.Connect();
    reactor.runPending();
    EXPECT_EQ(events(), (Events{"OnPreConnection()", "OnConnect()", "OnSend(NICK me)",
                                "OnSend(USER me me@example.org LOCALHOST :Real Name)"}));
    EXPECT_EQ(engine.State(), TSessionState::ssRegistering);
}

struct LocalAddressCase {
    const char* name;
    std::string override;
    std::vector<std::string> addresses;
    std::string ip;
    std::uint32_t number;
};

class LocalAddressTest : public EngineFixture,
                         public testing::WithParamInterface<LocalAddressCase> {};

TEST_P(LocalAddressTest, AnswersFromOverrideOrTheLastIPv4Address) {
    // Addresses are in list order; LocalIP takes the last IPv4 one and skips IPv6 entries.
    network.setLocalHost("box", GetParam().addresses);
    engine.LocalIPOverride = GetParam().override;
    EXPECT_EQ(engine.LocalIP(), GetParam().ip);
    EXPECT_EQ(engine.LocalIPNumber(), GetParam().number);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, LocalAddressTest,
    testing::Values(
        LocalAddressCase{"Override", "1.2.3.4", {"10.0.0.1"}, "1.2.3.4", 16909060u},
        LocalAddressCase{
            "LastIPv4", "", {"10.0.0.1", "192.168.1.20", "fe80::1"}, "192.168.1.20", 3232235796u},
        LocalAddressCase{"NoAddress", "", {}, "", 0u},
        LocalAddressCase{"OnlyIPv6", "", {"fe80::1"}, "", 0u},
        LocalAddressCase{"OverrideThatIsNoAddress", "my.host", {"10.0.0.1"}, "my.host", 0u}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConnectTest, LocalHostNameIsCutAt64Characters) {
    network.setLocalHost(std::string(70, 'h'), {});
    // A 70-character name is cut to its first 64 characters.
    EXPECT_EQ(engine.LocalHostName(), std::string(64, 'h'));
}

} // namespace
} // namespace kelrin::test
