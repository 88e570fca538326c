/*
 * Checks an engine session against a local IRC server fixture. The cases are two engines
 * registering and exchanging channel and private messages, a nick collision resolved with the
 * alternate nick, registration that waits for the answer to the server's ping, and registration
 * over TLS with the server's certificate captured. Each EngineProbe records what its engine raises
 * as lists of strings. The tests wait on those lists with waitFor before asserting on them.
 */
#include "EngineProbe.h"
#include "NgircdServer.h"
#include "TestCertificate.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kelrin::test {
namespace {

// Exact whole-line match by linear search. A partial line does not count.
bool has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class ServerTest : public ::testing::Test {
protected:
    QtReactor reactor;
    QtNetwork network;
};

TEST_F(ServerTest, TwoEnginesRegisterJoinAChannelAndTalk) {
    NgircdServer server;
    EngineProbe alice(reactor, network, "alice");
    EngineProbe bob(reactor, network, "bob");
    alice.connectTo(server.host(), server.port());
    bob.connectTo(server.host(), server.port());
    ASSERT_TRUE(alice.waitForLogin()) << alice.describe() << server.log();
    ASSERT_TRUE(bob.waitForLogin()) << bob.describe() << server.log();
    EXPECT_EQ(alice.engine.ServerName(), NgircdServer::name);
    EXPECT_EQ(alice.engine.State(), TSessionState::ssLoggedIn);

    // Alice waits for her own join first, so bob's later join appears in alice's list as a
    // separate "nick|channel" entry.
    alice.engine.Join("#kelrin");
    ASSERT_TRUE(alice.waitFor([&] { return has(alice.joins, "alice|#kelrin"); }))
        << alice.describe();
    bob.engine.Join("#kelrin");
    ASSERT_TRUE(alice.waitFor([&] { return has(alice.joins, "bob|#kelrin"); })) << alice.describe();

    alice.engine.Say("#kelrin", "hello bob");
    // Bob's private reply is sent only after his channel message has arrived, so each probe ends
    // with exactly one message to compare.
    ASSERT_TRUE(bob.waitFor([&] { return !bob.messages.empty(); })) << bob.describe();
    bob.engine.Say("alice", "hello alice, in private");
    ASSERT_TRUE(alice.waitFor([&] { return !alice.messages.empty(); })) << alice.describe();

    // Each message is recorded as nick|~user@host|target|text. Here the host is the loopback
    // address both engines connect from.
    EXPECT_EQ(bob.messages, (std::vector<std::string>{"alice|~alice@127.0.0.1|#kelrin|hello bob"}));
    EXPECT_EQ(alice.messages,
              (std::vector<std::string>{"bob|~bob@127.0.0.1|alice|hello alice, in private"}));
}

TEST_F(ServerTest, TheSecondEngineWithTheSameNickRegistersWithItsAlternate) {
    NgircdServer server;
    EngineProbe first(reactor, network, "kelrin", "kelrin_");
    first.connectTo(server.host(), server.port());
    ASSERT_TRUE(first.waitForLogin()) << first.describe() << server.log();

    // The second engine starts only after the first has logged in, so "kelrin" is already taken
    // and registration must fall back to "kelrin_" and report that it did.
    EngineProbe second(reactor, network, "kelrin", "kelrin_");
    second.connectTo(server.host(), server.port());
    ASSERT_TRUE(second.waitForLogin()) << second.describe() << server.log();
    EXPECT_EQ(first.engine.CurrentNick(), "kelrin");
    EXPECT_EQ(second.engine.CurrentNick(), "kelrin_");
    EXPECT_TRUE(second.engine.AltNickSent());
    EXPECT_TRUE(has(second.serverMessages, "kelrin in use, sending alternate( kelrin_ ) now..."))
        << second.describe();
}

TEST_F(ServerTest, RegistrationWaitsForTheAnswerToTheServersPing) {
    // With requireAuthPing the server sends a ping during registration. Login must still succeed,
    // with exactly one ping recorded, and that ping must carry a token after its leading colon.
    NgircdServer server(NgircdServer::Options{.requireAuthPing = true});
    EngineProbe probe(reactor, network, "pinged");
    probe.connectTo(server.host(), server.port());
    ASSERT_TRUE(probe.waitForLogin()) << probe.describe() << server.log();
    ASSERT_EQ(probe.pings.size(), 1u) << probe.describe();
    EXPECT_EQ(probe.pings[0].substr(0, 1), ":");
    EXPECT_GT(probe.pings[0].size(), 1u);
}

TEST_F(ServerTest, RegistersOverTlsAndShowsTheServersCertificate) {
    NgircdServer server;
    EngineProbe probe(reactor, network, "secure");
    // Set before connecting. With it enabled, the test expects the certificate to have been
    // captured by the time login completes.
    probe.engine.InterceptEnabled = true;
    probe.connectTo(server.host(), server.tlsPort());
    ASSERT_TRUE(probe.waitForLogin()) << probe.describe() << server.log();
    ASSERT_TRUE(probe.certificate.has_value());
    EXPECT_EQ(probe.certificate->subject.commonName, "localhost");
    // The fingerprint is checked against one computed separately from the server's own certificate
    // by opensslFingerprint.
    EXPECT_EQ(probe.certificate->sha256Fingerprint,
              opensslFingerprint(server.certificate().certificate));

    // Sending to its own nick makes the message come back over the same TLS connection, so one
    // message shows that traffic flows in both directions.
    probe.engine.Say(probe.engine.CurrentNick(), "over TLS");
    ASSERT_TRUE(probe.waitFor([&] { return !probe.messages.empty(); })) << probe.describe();
    EXPECT_EQ(probe.messages,
              (std::vector<std::string>{"secure|~secure@127.0.0.1|secure|over TLS"}));
}

} // namespace
} // namespace kelrin::test
