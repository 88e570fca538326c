/*
 * Checks that an exception thrown by one event handler is reported through OnServerError while the
 * engine finishes the step it was in, and that a later connection still works. Each ThrowCase
 * names the handler to break, a fixture method that drives the engine into calling it, and the
 * events the recorder must show. The test wraps that handler with throwFrom before the drive runs,
 * so the first call already throws. It then compares the recorded events, turns throwing off and
 * checks a fresh connection with expectTheNextConnectionWorks.
 */
#include "EngineFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace kelrin::test {
namespace {

// The two lines sent once a connection completes; the cases whose drive ends in a completed
// connection end with them, since registration still runs after the failing handler.
const Events kRegistration{"OnSend(NICK me)",
                           "OnSend(USER me me@example.org LOCALHOST :Real Name)"};
// The report the recorder shows for kRefusal, used wherever a refused attempt appears in an
// expected list.
const std::string kRefused = "Socket Error # 10061: Connection refused";
const SocketError kRefusal{SocketError::Kind::ConnectionRefused, "Connection refused"};

// Takes the first list by value, so appending the second never changes the caller's list.
Events concat(Events first, const Events& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Declared ahead because ThrowCase holds a pointer to one of its members, while the class itself
// takes ThrowCase as its parameter type.
class HandlerErrorTest;

struct ThrowCase {
    const char* event; // the handler that throws, after the recorder has noted its call
    // Called with no arguments on the running fixture, through the pointer to member.
    void (HandlerErrorTest::*drive)();
    Events expected;
};

// Handlers run from socket, timer and lookup callbacks; whatever they throw must not escape
// into the loop. The engine reports it, completes its own step, and keeps working.
class HandlerErrorTest : public EngineFixture, public testing::WithParamInterface<ThrowCase> {
public:
    // The network accepts before Connect, so runPending completes the connection and OnConnect
    // fires.
    void connectAndAccept() {
        network.acceptConnections("irc.test", 6667);
        engine.Connect();
        reactor.runPending();
    }

    // With InterceptEnabled the engine reports OnTlsStart, and completeTls hands it one leaf whose
    // name and fingerprint appear as "OnTlsCertificate(irc.test|ab)".
    void connectThroughTls() {
        engine.InterceptEnabled = true;
        engine.Connect();
        MemoryTcpStream* stream = network.lastStream();
        stream->accept();
        Certificate leaf;
        leaf.subject.commonName = "irc.test";
        leaf.sha256Fingerprint = "ab";
        stream->completeTls({leaf});
    }

    // One attempt per port: 6667 refuses, the engine reports the refusal, announces 6668 from
    // PortQueue and connects there, so OnPreConnection and OnServerMsg are each called along the
    // way.
    void failOnceThenTakeTheNextPort() {
        engine.ConnectAttempts = 1;
        engine.PortQueue = {"6668"};
        network.refuseConnections("irc.test", 6667, kRefusal);
        network.acceptConnections("irc.test", 6668);
        engine.Connect();
        reactor.runPending();
    }

    // Two attempts on a refusing port with no port queue give two refusal reports, and the
    // expected list ends there.
    void failTwice() {
        engine.ConnectAttempts = 2;
        network.refuseConnections("irc.test", 6667, kRefusal);
        engine.Connect();
        reactor.runPending();
    }

    // The peer's close yields a report and then OnDisConnect; the state check shows the engine
    // still reaches ssDisconnected when that report throws.
    void loseTheConnection() {
        connectEngine().closeFromPeer();
        EXPECT_EQ(engine.State(), TSessionState::ssDisconnected);
    }

    // The idle reply carries 'soon' as its sign-on time, which the engine reports as an error; the
    // QUIT in the same chunk must still be read. Line events are off so only the report and the
    // QUIT show.
    void dropALine() {
        recorder.recordLineEvents = false;
        connectEngine().sendBytes(":srv 317 me bob 42 soon :seconds idle\r\n"
                                  ":a!u QUIT :still read\r\n");
    }

    // After the alternate nick has been sent, the close must still reset that state even when
    // OnDisConnect throws, because expectTheNextConnectionWorks wants "NICK me_" first again.
    void loseTheConnectionAfterTheAlternateNick() {
        MemoryTcpStream& stream = connectEngine();
        refuseNick();
        stream.closeFromPeer();
    }

    void sendTwoQueuedLines() {
        connectEngine();
        engine.Say("#a", "one");
        engine.Say("#a", "two");
        // The paced queue sends both lines within this second; each OnSend throws and is reported,
        // and the second line is still sent.
        reactor.advance(1000);
    }

protected:
    // forEachEvent passes each handler slot with its name; only the slot named event is replaced.
    // The wrapper calls the handler it copied, the recorder's, before throwing, so each call is
    // recorded ahead of its failure. m_throwing is read on every call, so clearing it stops the
    // throwing without unwrapping.
    void throwFrom(std::string_view event) {
        forEachEvent(engine, [this, event](std::string_view name, auto& slot) {
            if (name != event)
                return;
            slot = [this, recorded = slot, name](auto&&... args) {
                recorded(args...);
                if (m_throwing)
                    throw std::runtime_error(std::string(name) + " failed");
            };
        });
    }

    // A fresh connection registers, tries the alternate nick first and answers PING.
    void expectTheNextConnectionWorks() {
        // Throwing stops before this check, and interception is off so the fresh connection is a
        // plain one.
        m_throwing = false;
        engine.Disconnect();
        engine.InterceptEnabled = false;
        // Uses the engine's own Host and Port, which a drive may have moved, for example to 6668.
        network.acceptConnections(engine.Host, static_cast<std::uint16_t>(engine.Port));
        engine.Connect();
        reactor.runPending();
        MemoryTcpStream* stream = network.lastStream();
        ASSERT_NE(stream, nullptr);
        EXPECT_EQ(engine.State(), TSessionState::ssRegistering);
        // Drops the registration lines so only the answers to the 433 and the PING are compared.
        stream->takeWrittenLines();
        stream->sendLine(":srv 433 * me :Nickname is already in use");
        stream->sendLine("PING :again");
        EXPECT_EQ(stream->takeWrittenLines(),
                  (std::vector<std::string>{"NICK me_", "PONG :again"}));
    }

private:
    // Starts true so the handler throws during the drive.
    bool m_throwing = true;
};

TEST_P(HandlerErrorTest, IsReportedAndTheEngineGoesOn) {
    // The wrapper must be in place before the drive, or its first call would go by unbroken.
    throwFrom(GetParam().event);
    (this->*GetParam().drive)();
    EXPECT_EQ(events(), GetParam().expected);
    expectTheNextConnectionWorks();
}

using T = HandlerErrorTest;

// Several cases share an event, OnServerError three times, so the index keeps each test name
// unique.
INSTANTIATE_TEST_SUITE_P(
    Handlers, HandlerErrorTest,
    testing::Values(
        ThrowCase{"OnConnect", &T::connectAndAccept,
                  concat({"OnPreConnection()", "OnConnect()", "OnServerError(OnConnect failed)"},
                         kRegistration)},
        ThrowCase{"OnTlsStart", &T::connectThroughTls,
                  concat({"OnPreConnection()", "OnTlsStart()", "OnServerError(OnTlsStart failed)",
                          "OnTlsCertificate(irc.test|ab)", "OnConnect()"},
                         kRegistration)},
        ThrowCase{"OnTlsCertificate", &T::connectThroughTls,
                  concat({"OnPreConnection()", "OnTlsStart()", "OnTlsCertificate(irc.test|ab)",
                          "OnServerError(OnTlsCertificate failed)", "OnConnect()"},
                         kRegistration)},
        ThrowCase{
            "OnPreConnection", &T::failOnceThenTakeTheNextPort,
            concat({"OnPreConnection()", "OnServerError(OnPreConnection failed)",
                    "OnServerError(" + kRefused + ")", "OnServerMsg(Trying port 6668 on irc.test)",
                    "OnPreConnection()", "OnServerError(OnPreConnection failed)", "OnConnect()"},
                   kRegistration)},
        ThrowCase{"OnServerMsg", &T::failOnceThenTakeTheNextPort,
                  concat({"OnPreConnection()", "OnServerError(" + kRefused + ")",
                          "OnServerMsg(Trying port 6668 on irc.test)",
                          "OnServerError(OnServerMsg failed)", "OnPreConnection()", "OnConnect()"},
                         kRegistration)},
        // A failing OnServerError cannot be told of its own failure; the engine goes on.
        ThrowCase{"OnServerError",
                  &T::failTwice,
                  {"OnPreConnection()", "OnServerError(" + kRefused + ")",
                   "OnServerError(" + kRefused + ")"}},
        ThrowCase{"OnServerError",
                  &T::loseTheConnection,
                  {"OnServerError(Connection Closed Gracefully.)", "OnDisConnect()"}},
        ThrowCase{"OnServerError",
                  &T::dropALine,
                  {"OnServerError('soon' is not a valid sign-on time in the idle reply for bob)",
                   "OnCommand(QUIT|a|u|:still read)", "OnQuit(a|u|still read)"}},
        ThrowCase{"OnDisConnect",
                  &T::loseTheConnectionAfterTheAlternateNick,
                  {"OnServerError(Connection Closed Gracefully.)", "OnDisConnect()",
                   "OnServerError(OnDisConnect failed)"}},
        ThrowCase{"OnSend",
                  &T::sendTwoQueuedLines,
                  {"OnSend(PRIVMSG #a :one)", "OnServerError(OnSend failed)",
                   "OnSend(PRIVMSG #a :two)", "OnServerError(OnSend failed)"}}),
    [](const auto& info) { return std::to_string(info.index) + "_" + info.param.event; });

} // namespace
} // namespace kelrin::test
