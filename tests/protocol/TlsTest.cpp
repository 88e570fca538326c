/*
 * Checks the TLS layer the engine puts on its connection when InterceptEnabled is set. The
 * handshake starts once the TCP link, or the SOCKS exchange over it, is up, and nothing is written
 * until it completes. Only the first certificate of the chain is reported, once per connection. A
 * handshake that fails or stays silent for 30 s fails the attempt like any connection error.
 */
#include "EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelrin::test {
namespace {

using namespace std::string_literals;

// Fills only the subject's common name and the SHA-256 fingerprint, the two fields
// OnTlsCertificate shows as name|fingerprint.
Certificate certificate(std::string name, std::string fingerprint) {
    Certificate c;
    c.subject.commonName = std::move(name);
    c.sha256Fingerprint = std::move(fingerprint);
    return c;
}

class TlsTest : public EngineFixture {
protected:
    void SetUp() override { engine.InterceptEnabled = true; }
};

// The peer name defaults to engine Host, and the registration lines are written only after the
// handshake completes.
TEST_F(TlsTest, HandshakeComesFirstAndTheCertificateIsShownOnce) {
    engine.Connect();
    MemoryTcpStream* stream = network.lastStream();
    stream->accept();
    EXPECT_EQ(events(), (Events{"OnPreConnection()", "OnTlsStart()"}));
    EXPECT_TRUE(stream->tlsRequested());
    EXPECT_EQ(stream->tlsOptions().peerName, "irc.test");
    EXPECT_EQ(stream->written(), "");

    stream->completeTls({certificate("irc.test", "ab12"), certificate("Test CA", "cd34")});
    // A second completion on the same stream adds no certificate event and no second registration;
    // the first certificate of the first call is the one shown.
    stream->completeTls({certificate("irc.test", "ab12")});
    EXPECT_EQ(events(), (Events{"OnTlsCertificate(irc.test|ab12)", "OnConnect()", "OnSend(NICK me)",
                                "OnSend(USER me me@example.org LOCALHOST :Real Name)"}));
}

TEST_F(TlsTest, HandshakeStartsOnlyAfterTheProxyHasConnected) {
    // Intercept.peerName replaces the name checked in the handshake, which here differs from the
    // host reached through the proxy.
    engine.SocksInfo = {SocksProxy::Version::Socks5, "proxy.test", 1080, "", "", {}};
    engine.Intercept.peerName = "irc.example.net";
    engine.Connect();
    MemoryTcpStream* stream = network.lastStream();
    stream->accept();
    stream->sendBytes("\x05\x00"s);
    // After only the method reply the SOCKS exchange is unfinished, so TLS must not have started;
    // the success reply starts it.
    EXPECT_FALSE(stream->tlsRequested());
    stream->sendBytes("\x05\x00\x00\x01\x7f\x00\x00\x01\x1a\x0b"s);
    EXPECT_TRUE(stream->tlsRequested());
    EXPECT_EQ(stream->tlsOptions().peerName, "irc.example.net");
    stream->completeTls({certificate("irc.example.net", "ef56")});
    EXPECT_EQ(events(),
              (Events{"OnPreConnection()", "OnTlsStart()", "OnTlsCertificate(irc.example.net|ef56)",
                      "OnConnect()", "OnSend(NICK me)",
                      "OnSend(USER me me@example.org LOCALHOST :Real Name)"}));
}

// A TLS failure counts as a failed attempt: the error names the host and the reason, and a new
// stream to the same host and port follows at once.
TEST_F(TlsTest, FailedHandshakeIsAFailedAttempt) {
    engine.ConnectAttempts = 2;
    engine.Connect();
    MemoryTcpStream* first = network.lastStream();
    first->accept();
    first->failTls("no shared cipher");
    MemoryTcpStream* second = network.lastStream();
    EXPECT_NE(first, second);
    EXPECT_EQ(events(),
              (Events{"OnPreConnection()", "OnTlsStart()",
                      "OnServerError(TLS handshake with irc.test failed: no shared cipher)"}));
    EXPECT_EQ(network.attempts(), (std::vector<std::string>{"irc.test:6667", "irc.test:6667"}));
}

TEST_F(TlsTest, SilentHandshakeFailsTheAttemptAfterThirtySeconds) {
    engine.ConnectAttempts = 1;
    // The TLS wait expires on 6667, and with ConnectAttempts at 1 the engine goes on to the next
    // port in PortQueue.
    engine.PortQueue = {"6697"};
    network.acceptConnections("irc.test", 6667);
    engine.Connect();
    reactor.advance(29'999);
    EXPECT_EQ(events(), (Events{"OnPreConnection()", "OnTlsStart()"}));

    reactor.advance(1);
    EXPECT_EQ(events(),
              (Events{"OnServerError(TLS handshake with irc.test did not finish within 30 seconds)",
                      "OnServerMsg(Trying port 6697 on irc.test)", "OnPreConnection()"}));
    EXPECT_EQ(network.attempts(), (std::vector<std::string>{"irc.test:6667", "irc.test:6697"}));
}

// Each handshake has its own 30 s, and an established connection has none.
TEST_F(TlsTest, TimeLimitCoversEachHandshakeOnly) {
    engine.SocksInfo = {SocksProxy::Version::Socks5, "proxy.test", 1080, "", "", {}};
    engine.Connect();
    MemoryTcpStream* stream = network.lastStream();
    stream->accept();
    // 20 s in the SOCKS exchange and 20 s in the handshake exceed 30 s together but neither does
    // alone. The 60 s on the established link trigger nothing, and the session is still
    // registering.
    reactor.advance(20'000);
    stream->sendBytes("\x05\x00"s);
    stream->sendBytes("\x05\x00\x00\x01\x7f\x00\x00\x01\x1a\x0b"s);
    reactor.advance(20'000);
    stream->completeTls({certificate("irc.test", "ab12")});
    reactor.advance(60'000);
    EXPECT_EQ(events(), (Events{"OnPreConnection()", "OnTlsStart()",
                                "OnTlsCertificate(irc.test|ab12)", "OnConnect()", "OnSend(NICK me)",
                                "OnSend(USER me me@example.org LOCALHOST :Real Name)"}));
    EXPECT_EQ(engine.State(), TSessionState::ssRegistering);
}

TEST_F(TlsTest, EachConnectionShowsItsCertificate) {
    // Two connections in turn, each closed by the peer, must each report their own certificate, in
    // order.
    for (const char* fingerprint : {"aa", "bb"}) {
        engine.Connect();
        MemoryTcpStream* stream = network.lastStream();
        stream->accept();
        stream->completeTls({certificate("irc.test", fingerprint)});
        stream->closeFromPeer();
    }
    Events shown;
    for (const std::string& event : events())
        if (event.starts_with("OnTlsCertificate"))
            shown.push_back(event);
    EXPECT_EQ(shown, (Events{"OnTlsCertificate(irc.test|aa)", "OnTlsCertificate(irc.test|bb)"}));
}

} // namespace
} // namespace kelrin::test
