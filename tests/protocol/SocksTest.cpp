/*
 * Drives the engine's SOCKS4, SOCKS4A and SOCKS5 exchanges byte by byte against a scripted proxy
 * on the in-memory stream. Each case lists steps: the bytes the client must have written since the
 * previous step, then the proxy's reply, optionally followed by the proxy closing. The case then
 * names the events the attempt must produce, either a full registration or one server error.
 * Further tests cover server data that arrives with the proxy's last reply, the 30 s limit for a
 * silent proxy, a proxy set from OnPreConnection, and a proxy that refuses the TCP connection.
 */
#include "EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace kelrin::test {
namespace {

using namespace std::string_literals;

// Bytes as readable text, so a failing exchange shows where the bytes differ.
std::string visible(const std::string& bytes) {
    // Printable ASCII stays as it is. Every other byte becomes \xNN with two lowercase hex digits,
    // and so does the backslash itself, so an escape cannot be mistaken for literal text.
    std::string text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '\\') {
            text += c;
        } else {
            // \xNN and its terminator take five bytes, so eight leave room.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            text += escaped;
        }
    }
    return text;
}

// An empty fromClient checks that the client wrote nothing more, an empty reply sends nothing, and
// closeAfter makes the proxy close right after its reply.
struct Step {
    std::string fromClient; // what the client must have written since the last step
    std::string reply;      // what the proxy answers
    bool closeAfter = false;
};

// target becomes engine.Host, and expected is the whole event list of the single attempt.
struct SocksCase {
    const char* name;
    SocksProxy proxy;
    std::string target;
    std::vector<Step> steps;
    Events expected;
};

// Events of a fully successful attempt: connected through the proxy and sent both registration
// lines.
const Events kRegistered{"OnPreConnection()", "OnConnect()", "OnSend(NICK me)",
                         "OnSend(USER me me@example.org LOCALHOST :Real Name)"};
// The bytes those two registration lines put on the stream, each ended by CRLF.
const std::string kRegistration = "NICK me\r\nUSER me me@example.org LOCALHOST :Real Name\r\n";

// Events of an attempt that fails with one server error and no retry, as ConnectAttempts is 1 in
// these cases.
Events failedWith(const std::string& text) {
    return {"OnPreConnection()", "OnServerError(" + text + ")"};
}

// Every proxy here is proxy.test:1080. Only a non-empty password selects user and password
// authentication, so the SOCKS4 cases, which pass only a user name, still get no authentication
// while their requests carry the name.
SocksProxy proxy(SocksProxy::Version version, std::string user = "", std::string password = "") {
    const auto authentication = password.empty() ? SocksProxy::Authentication::None
                                                 : SocksProxy::Authentication::UserPassword;
    return {version, "proxy.test", 1080, std::move(user), std::move(password), authentication};
}

// Port 6667 is 0x1a0b; irc.test resolves to 10.1.2.3.
const std::string kPort = "\x1a\x0b"s;
const std::string kGranted4 = "\x00\x5a\x00\x00\x00\x00\x00\x00"s;
// kGreeting5 is what the client sends first when no authentication is configured. kRequest5 is the
// connect request naming irc.test by name rather than by address, and kSucceeded5 is a success
// reply that leads to registration.
const std::string kGreeting5 = "\x05\x01\x00"s;
const std::string kRequest5 = "\x05\x01\x00\x03\x08irc.test"s + kPort;
const std::string kSucceeded5 = "\x05\x00\x00\x01\x7f\x00\x00\x01\x04\x38"s;

class SocksTest : public EngineFixture, public testing::WithParamInterface<SocksCase> {};

// irc.test resolves to an IPv6 and an IPv4 address. The engine is pointed at the case's target
// through the case's proxy with a single attempt allowed, and runPending lets the queued connect
// work run before the stream is examined.
TEST_P(SocksTest, ExchangesBytesWithTheProxy) {
    const SocksCase& c = GetParam();
    network.addHost("irc.test", {"fe80::1", "10.1.2.3"});
    engine.Host = c.target;
    engine.SocksInfo = c.proxy;
    engine.ConnectAttempts = 1;
    engine.Connect();
    reactor.runPending();

    MemoryTcpStream* stream = network.lastStream();
    // Cases without steps fail before any exchange, so no stream is checked for them.
    if (!c.steps.empty()) {
        ASSERT_NE(stream, nullptr);
        EXPECT_EQ(stream->host(), "proxy.test");
        EXPECT_EQ(stream->port(), 1080);
        stream->accept();
    }
    // seen marks how much of the client's output earlier steps have already matched, so each step
    // compares only the bytes written since.
    std::size_t seen = 0;
    for (const Step& step : c.steps) {
        EXPECT_EQ(visible(stream->written().substr(seen)), visible(step.fromClient));
        seen = stream->written().size();
        stream->sendBytes(step.reply);
        if (step.closeAfter)
            stream->closeFromPeer();
    }
    const Events recorded = events();
    EXPECT_EQ(recorded, c.expected);
    // For a registered case the client must write the registration lines right after the last
    // proxy reply and nothing else.
    if (recorded == kRegistered) {
        EXPECT_EQ(stream->written().substr(seen), kRegistration);
    }
}

// The SOCKS4 requests must carry the IPv4 address of irc.test even though the IPv6 one is listed
// first, while SOCKS4A and SOCKS5 hand the name to the proxy. nowhere.test is unknown to the
// network, so SOCKS4, which resolves locally, fails with host not found. Socks5ReplyInPieces
// splits replies across reads with empty client steps between them, so the engine must wait for a
// complete reply without writing. Socks5UserNameTooLong fails before anything is written, and
// ProxyClosesMidway closes right after the greeting without replying.
INSTANTIATE_TEST_SUITE_P(
    Exchanges, SocksTest,
    testing::Values(
        SocksCase{"Socks4ResolvesTheTarget",
                  proxy(SocksProxy::Version::Socks4, "kelrin"),
                  "irc.test",
                  {{"\x04\x01"s + kPort + "\x0a\x01\x02\x03kelrin\x00"s, kGranted4}},
                  kRegistered},
        SocksCase{"Socks4WithAddress",
                  proxy(SocksProxy::Version::Socks4),
                  "192.0.2.7",
                  {{"\x04\x01"s + kPort + "\xc0\x00\x02\x07\x00"s, kGranted4}},
                  kRegistered},
        SocksCase{
            "Socks4Refused",
            proxy(SocksProxy::Version::Socks4),
            "irc.test",
            {{"\x04\x01"s + kPort + "\x0a\x01\x02\x03\x00"s, "\x00\x5b\x00\x00\x00\x00\x00\x00"s}},
            failedWith("SOCKS4 proxy refused the connection to irc.test:6667: the request "
                       "was rejected or failed")},
        SocksCase{"Socks4UnknownTarget",
                  proxy(SocksProxy::Version::Socks4),
                  "nowhere.test",
                  {},
                  failedWith("Socket error 11001: Host not found (try a different server)")},
        SocksCase{"Socks4ALetsTheProxyResolve",
                  proxy(SocksProxy::Version::Socks4A, "kelrin"),
                  "irc.test",
                  {{"\x04\x01"s + kPort + "\x00\x00\x00\x01kelrin\x00irc.test\x00"s, kGranted4}},
                  kRegistered},
        SocksCase{"Socks4AIdentRefusal",
                  proxy(SocksProxy::Version::Socks4A),
                  "irc.test",
                  {{"\x04\x01"s + kPort + "\x00\x00\x00\x01\x00irc.test\x00"s,
                    "\x00\x5c\x00\x00\x00\x00\x00\x00"s}},
                  failedWith("SOCKS4A proxy refused the connection to irc.test:6667: the proxy "
                             "could not reach the ident service of this computer")},
        SocksCase{"Socks5WithoutAuthentication",
                  proxy(SocksProxy::Version::Socks5),
                  "irc.test",
                  {{kGreeting5, "\x05\x00"s}, {kRequest5, kSucceeded5}},
                  kRegistered},
        SocksCase{
            "Socks5ToAnAddress",
            proxy(SocksProxy::Version::Socks5),
            "192.0.2.7",
            {{kGreeting5, "\x05\x00"s}, {"\x05\x01\x00\x01\xc0\x00\x02\x07"s + kPort, kSucceeded5}},
            kRegistered},
        SocksCase{"Socks5WithUserAndPassword",
                  proxy(SocksProxy::Version::Socks5, "user", "secret"),
                  "irc.test",
                  {{"\x05\x02\x00\x02"s, "\x05\x02"s},
                   {"\x01\x04user\x06secret"s, "\x01\x00"s},
                   {kRequest5, "\x05\x00\x00\x03\x05proxy"s + kPort}},
                  kRegistered},
        SocksCase{"Socks5ReplyInPieces",
                  proxy(SocksProxy::Version::Socks5),
                  "irc.test",
                  {{kGreeting5, "\x05"s},
                   {"", "\x00"s},
                   {kRequest5, "\x05\x00\x00\x04"s},
                   {"", std::string(16, '\0')},
                   {"", kPort}},
                  kRegistered},
        SocksCase{"Socks5WrongPassword",
                  proxy(SocksProxy::Version::Socks5, "user", "wrong"),
                  "irc.test",
                  {{"\x05\x02\x00\x02"s, "\x05\x02"s}, {"\x01\x04user\x05wrong"s, "\x01\x01"s}},
                  failedWith("SOCKS5 proxy rejected the user name or password")},
        SocksCase{"Socks5WantsAPassword",
                  proxy(SocksProxy::Version::Socks5),
                  "irc.test",
                  {{kGreeting5, "\x05\xff"s}},
                  failedWith("SOCKS5 proxy requires authentication; set a user name and password")},
        SocksCase{"Socks5AcceptsNoOfferedMethod",
                  proxy(SocksProxy::Version::Socks5, "user", "secret"),
                  "irc.test",
                  {{"\x05\x02\x00\x02"s, "\x05\xff"s}},
                  failedWith("SOCKS5 proxy accepts neither no authentication nor user name and "
                             "password")},
        SocksCase{
            "Socks5TargetRefused",
            proxy(SocksProxy::Version::Socks5),
            "irc.test",
            {{kGreeting5, "\x05\x00"s}, {kRequest5, "\x05\x05\x00\x01"s}},
            failedWith("SOCKS5 proxy could not connect to irc.test:6667: connection refused")},
        SocksCase{"Socks5InvalidReply",
                  proxy(SocksProxy::Version::Socks5),
                  "irc.test",
                  {{kGreeting5, "HTTP/1.1 400 Bad Request\r\n"s}},
                  failedWith("SOCKS5 proxy sent an invalid reply")},
        SocksCase{"Socks5UserNameTooLong",
                  proxy(SocksProxy::Version::Socks5, std::string(256, 'u'), "secret"),
                  "irc.test",
                  {{"", ""}},
                  failedWith("SOCKS5 user name and password may have at most 255 bytes each")},
        SocksCase{
            "ProxyClosesMidway",
            proxy(SocksProxy::Version::Socks5),
            "irc.test",
            {{kGreeting5, "", true}},
            failedWith("The SOCKS proxy closed the connection before the server was reached")}),
    [](const auto& info) { return std::string(info.param.name); });

class SocksLinkTest : public EngineFixture {};

// The proxy's final reply and the server's first line arrive in one read, and the bytes after the
// reply must still reach the IRC line handling.
TEST_F(SocksLinkTest, ServerBytesRightAfterTheProxyReplyAreRead) {
    engine.SocksInfo = proxy(SocksProxy::Version::Socks5);
    engine.Connect();
    MemoryTcpStream* stream = network.lastStream();
    stream->accept();
    stream->sendBytes("\x05\x00"s);
    recorder.recordLineEvents = false;
    stream->sendBytes(kSucceeded5 + ":srv NOTICE * :*** Hello\r\n");
    Events expected = kRegistered;
    expected.insert(expected.end(),
                    {"OnCommand(NOTICE||srv|* :*** Hello)", "OnServerMsg(*** Hello)"});
    EXPECT_EQ(events(), expected);
}

// A proxy that accepts and then says nothing fails the attempt after 30 s, so the retries go on.
TEST_F(SocksLinkTest, SilentProxyFailsTheAttemptAfterThirtySeconds) {
    engine.SocksInfo = proxy(SocksProxy::Version::Socks5);
    engine.ConnectAttempts = 2;
    // The proxy accepts the connection and never answers.
    network.acceptConnections("proxy.test", 1080);
    engine.Connect();
    // One millisecond before the limit, only the greeting has been written and nothing has failed.
    reactor.advance(29'999);
    MemoryTcpStream* first = network.lastStream();
    EXPECT_EQ(first->written(), kGreeting5);
    EXPECT_EQ(events(), (Events{"OnPreConnection()"}));

    // At exactly 30 s the first attempt fails and the second starts at once.
    reactor.advance(1);
    EXPECT_EQ(events(), (Events{"OnServerError(The SOCKS proxy proxy.test:1080 did not complete "
                                "the exchange within 30 seconds)"}));
    EXPECT_EQ(network.attempts().size(), 2u);

    // The second attempt times out the same way, and with ConnectAttempts at 2 no third one
    // starts.
    reactor.advance(30'000);
    EXPECT_EQ(events(), (Events{"OnServerError(The SOCKS proxy proxy.test:1080 did not complete "
                                "the exchange within 30 seconds)"}));
    EXPECT_EQ(network.attempts().size(), 2u);
}

// The owner's OnPreConnection may still set up the proxy for the attempt it announces.
TEST_F(SocksLinkTest, ProxySetInOnPreConnectionIsUsed) {
    engine.OnPreConnection = [&] { engine.SocksInfo = proxy(SocksProxy::Version::Socks5); };
    engine.Connect();
    // network.attempts lists the host:port of each connection made, so the single entry shows that
    // the proxy set in the callback was used.
    EXPECT_EQ(network.attempts(), (std::vector<std::string>{"proxy.test:1080"}));
}

// Failing to reach the proxy reports the socket error for each of the two attempts, and both are
// aimed at the proxy.
TEST_F(SocksLinkTest, ProxyThatCannotBeReachedGivesTheSocketError) {
    engine.SocksInfo = proxy(SocksProxy::Version::Socks5);
    engine.ConnectAttempts = 2;
    network.refuseConnections("proxy.test", 1080,
                              {SocketError::Kind::ConnectionRefused, "Connection refused"});
    engine.Connect();
    reactor.runPending();
    EXPECT_EQ(events(), (Events{"OnPreConnection()",
                                "OnServerError(Socket Error # 10061: Connection refused)",
                                "OnServerError(Socket Error # 10061: Connection refused)"}));
    EXPECT_EQ(network.attempts(), (std::vector<std::string>{"proxy.test:1080", "proxy.test:1080"}));
}

} // namespace
} // namespace kelrin::test
