/*
 * Checks how the engine writes outgoing lines over the in-memory stream. Say, Notice, Join and
 * similar calls go into a send queue that a timer drains one line per flood interval, while Part,
 * SetBack, the topic calls and SendLine(..., false) write at once. Time passes only through
 * reactor.advance, so every timing check is exact to the millisecond. OnSend fires after each
 * write, and events() gives only what was recorded since its previous call, as the checks show.
 * The tests also cover what happens to the queue when the engine is not connected or a write
 * fails.
 */
#include "EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kelrin::test {
namespace {

class SendTest : public EngineFixture {};

// Ten lines queued at once must leave 500 ms apart, and OnSend must see each one only after it has
// reached the stream.
TEST_F(SendTest, TenSaysLeaveAtTheFloodIntervalEachFollowedByOnSend) {
    MemoryTcpStream& stream = connectEngine();
    reactor.advance(123); // the queue's timer keeps its own phase
    std::vector<std::int64_t> writtenAt;
    engine.OnSend = [&](const std::string& line) {
        writtenAt.push_back(reactor.tickMs());
        // OnSend runs after the write, so the line it is given is already the last one on the
        // stream.
        EXPECT_EQ(stream.writtenLines().back(), line);
    };
    const std::int64_t start = reactor.tickMs();
    for (int i = 0; i < 10; ++i)
        engine.Say("#x", "line " + std::to_string(i));
    // Nothing is written at Say time; all ten lines wait in the queue.
    EXPECT_EQ(engine.SendQueue().size(), 10u);
    EXPECT_TRUE(stream.takeWrittenLines().empty());

    // Five seconds cover all ten intervals whatever the timer's phase, since the first line leaves
    // within 500 ms of start.
    reactor.advance(5000);
    std::vector<std::string> expected;
    for (int i = 0; i < 10; ++i)
        expected.push_back("PRIVMSG #x :line " + std::to_string(i));
    EXPECT_EQ(stream.takeWrittenLines(), expected);
    ASSERT_EQ(writtenAt.size(), 10u);
    // The first write falls within 500 ms after start, depending on the phase set up above, so the
    // tenth falls 4500 to 5000 ms after start.
    EXPECT_GE(writtenAt.back() - start, 4500);
    EXPECT_LE(writtenAt.back() - start, 5000);
    for (std::size_t i = 1; i < writtenAt.size(); ++i)
        EXPECT_EQ(writtenAt[i] - writtenAt[i - 1], 500);
}

// One composing call, the exact line it must produce, and whether that line goes through the queue
// (queued) or straight to the stream.
struct ComposeCase {
    const char* name;
    std::function<void(TZeZI&)> call;
    std::string line;
    bool queued;
};

class ComposeTest : public EngineFixture, public testing::WithParamInterface<ComposeCase> {};

// Lines written during the call count as immediate, and one more flood interval lets the queue
// release its first line. Exactly one of the two batches must hold the line, and exactly one
// OnSend must report it.
TEST_P(ComposeTest, SendsTheLineAtOnceOrThroughTheQueue) {
    MemoryTcpStream& stream = connectEngine();
    GetParam().call(engine);
    const std::vector<std::string> atOnce = stream.takeWrittenLines();
    reactor.advance(500);
    const std::vector<std::string> queued = stream.takeWrittenLines();
    const std::vector<std::string> expected{GetParam().line};
    EXPECT_EQ(GetParam().queued ? queued : atOnce, expected);
    EXPECT_TRUE((GetParam().queued ? atOnce : queued).empty());
    EXPECT_EQ(events(), (Events{"OnSend(" + GetParam().line + ")"}));
}

// Join and Part are written with lowercase commands. CTCP command names are upper-cased and always
// followed by a space, even without arguments. Every line is cut at its first CR, LF or NUL, so
// text after it cannot become a second command. The explicit string lengths keep the bytes after
// the NUL inside the argument.
INSTANTIATE_TEST_SUITE_P(
    Operations, ComposeTest,
    testing::Values(
        ComposeCase{"Say", [](TZeZI& e) { e.Say("#x", "hi there"); }, "PRIVMSG #x :hi there", true},
        ComposeCase{"Notice", [](TZeZI& e) { e.Notice("bob", "psst"); }, "NOTICE bob :psst", true},
        ComposeCase{"SendCTCP", [](TZeZI& e) { e.SendCTCP("bob", "version", "now"); },
                    "PRIVMSG bob :\1VERSION now\1", true},
        ComposeCase{"SendCTCPWithoutArgsKeepsTheSpace",
                    [](TZeZI& e) { e.SendCTCP("bob", "ping", ""); }, "PRIVMSG bob :\1PING \1",
                    true},
        ComposeCase{"SendCTCPReply", [](TZeZI& e) { e.SendCTCPReply("bob", "Time", "noon"); },
                    "NOTICE bob :\1TIME noon\1", true},
        ComposeCase{"Join", [](TZeZI& e) { e.Join("#a,#b key"); }, "join #a,#b key", true},
        ComposeCase{"Part", [](TZeZI& e) { e.Part("#a", "later"); }, "part #a :later", false},
        ComposeCase{"SetAway", [](TZeZI& e) { e.SetAway("lunch"); }, "AWAY :lunch", true},
        ComposeCase{"SetBack", [](TZeZI& e) { e.SetBack(); }, "AWAY", false},
        ComposeCase{"GetTopic", [](TZeZI& e) { e.GetTopic("#a"); }, "TOPIC #a", false},
        ComposeCase{"SetTopic", [](TZeZI& e) { e.SetTopic("#a", "new one"); }, "TOPIC #a :new one",
                    false},
        ComposeCase{"SendLineAtOnce", [](TZeZI& e) { e.SendLine("WHO #a", false); }, "WHO #a",
                    false},
        ComposeCase{"SendLineQueued", [](TZeZI& e) { e.SendLine("WHO #a", true); }, "WHO #a", true},
        ComposeCase{"LineEndsAtItsFirstLineBreak",
                    [](TZeZI& e) { e.SendLine("PRIVMSG #a :one\r\nQUIT :two", false); },
                    "PRIVMSG #a :one", false},
        ComposeCase{"QueuedLineEndsAtABareCarriageReturn",
                    [](TZeZI& e) { e.SendCTCPReply("bob", "PING", "1\rQUIT"); },
                    "NOTICE bob :\1PING 1", true},
        ComposeCase{"LineEndsAtANul",
                    [](TZeZI& e) { e.SendLine(std::string("PRIVMSG #a :x\0QUIT", 17), false); },
                    "PRIVMSG #a :x", false},
        ComposeCase{"QueuedLineEndsAtANul", [](TZeZI& e) { e.Say("#a", std::string("x\0y", 3)); },
                    "PRIVMSG #a :x", true}),
    [](const auto& info) { return std::string(info.param.name); });

// Part is written immediately, so it reaches the stream while the ten Says still wait in the
// queue; no time passes, so only the part line is written.
TEST_F(SendTest, PartOvertakesQueuedMessages) {
    MemoryTcpStream& stream = connectEngine();
    for (int i = 0; i < 10; ++i)
        engine.Say("#a", "spam");
    engine.Part("#a", "bye");
    EXPECT_EQ(stream.takeWrittenLines(), (std::vector<std::string>{"part #a :bye"}));
}

// While disconnected, queued lines are not reported one by one. The next queue tick reports a
// single Not connected error and discards the whole queue.
TEST_F(SendTest, SayWhileDisconnectedIsDroppedWithOneReportAtTheNextTick) {
    engine.Say("#a", "one");
    engine.Say("#a", "two");
    reactor.advance(1000);
    EXPECT_EQ(events(), (Events{"OnServerError(Not connected)"}));
    EXPECT_TRUE(engine.SendQueue().empty());
}

// An immediate send reports the error synchronously and leaves the session state unchanged.
TEST_F(SendTest, ImmediateSendWhileDisconnectedReportsNotConnected) {
    engine.SendLine("WHO #a", false);
    EXPECT_EQ(events(), (Events{"OnServerError(Not connected)"}));
    EXPECT_EQ(engine.State(), TSessionState::ssDisconnected);
}

// Between Connect and accept, sending is refused: the immediate line fails at once and the Say
// fails at the next queue tick. Neither disturbs the attempt, which then registers as usual.
TEST_F(SendTest, SendingDuringAnAttemptIsRefusedButTheAttemptGoesOn) {
    engine.Connect();
    MemoryTcpStream* stream = network.lastStream();
    engine.SendLine("WHO #a", false);
    engine.Say("#a", "early");
    reactor.advance(500);
    EXPECT_EQ(events(), (Events{"OnPreConnection()", "OnServerError(Not connected)",
                                "OnServerError(Not connected)"}));
    EXPECT_TRUE(engine.SendQueue().empty());

    stream->accept();
    EXPECT_EQ(events(), (Events{"OnConnect()", "OnSend(NICK me)",
                                "OnSend(USER me me@example.org LOCALHOST :Real Name)"}));
}

// A failed immediate write closes the stream from the client side and disconnects, yet leaves the
// queued line in place. The next tick then finds no connection and drops it with the usual error.
TEST_F(SendTest, ImmediateWriteFailureEndsTheConnectionAndKeepsTheQueue) {
    MemoryTcpStream& stream = connectEngine();
    engine.Say("#a", "queued");
    stream.failWrites(true);
    engine.SendLine("WHO #a", false);
    EXPECT_EQ(events(), (Events{"OnServerError(Connection Closed)", "OnDisConnect()"}));
    EXPECT_EQ(engine.SendQueue(), (std::deque<std::string>{"PRIVMSG #a :queued"}));
    EXPECT_EQ(engine.State(), TSessionState::ssDisconnected);
    EXPECT_TRUE(stream.closedByClient());

    reactor.advance(500);
    EXPECT_EQ(events(), (Events{"OnServerError(Not connected)"}));
    EXPECT_TRUE(engine.SendQueue().empty());
}

// refuseNick brings the engine to where AltNickSent is true, so the test can show that a failed
// queued write also resets it.
TEST_F(SendTest, QueuedWriteFailureEndsTheConnectionAndEmptiesTheQueue) {
    MemoryTcpStream& stream = connectEngine();
    refuseNick();
    ASSERT_TRUE(engine.AltNickSent());
    engine.Say("#a", "one");
    engine.Say("#a", "two");
    stream.failWrites(true);
    bool closedBeforeOnDisConnect = false;
    // Replacing OnDisConnect keeps it out of events(), so the only recorded event is the error.
    // The lambda records instead whether the stream was already closed when it ran.
    engine.OnDisConnect = [&] { closedBeforeOnDisConnect = stream.closedByClient(); };
    reactor.advance(500);
    EXPECT_EQ(events(), (Events{"OnServerError(Connection Closed)"}));
    EXPECT_TRUE(closedBeforeOnDisConnect);
    EXPECT_TRUE(engine.SendQueue().empty());
    EXPECT_FALSE(engine.AltNickSent());
}

// Setting the interval the queue already has leaves the running timer alone, so the first line
// leaves on its existing beat at tick 500, 200 ms after the Say. A different interval restarts the
// timer from that moment, so the next line leaves 1000 ms after tick 500.
TEST_F(SendTest, SameFloodIntervalKeepsTheTimerAndANewOneRestartsIt) {
    MemoryTcpStream& stream = connectEngine();
    std::vector<std::int64_t> writtenAt;
    engine.OnSend = [&](const std::string&) { writtenAt.push_back(reactor.tickMs()); };
    reactor.advance(300);
    engine.SetFloodInterval(500);
    engine.Say("#a", "one");
    reactor.advance(200);
    EXPECT_EQ(writtenAt, (std::vector<std::int64_t>{500}));

    engine.SetFloodInterval(1000);
    engine.Say("#a", "two");
    reactor.advance(999);
    EXPECT_EQ(writtenAt.size(), 1u);
    reactor.advance(1);
    EXPECT_EQ(writtenAt, (std::vector<std::int64_t>{500, 1500}));
    EXPECT_EQ(engine.FloodInterval(), 1000);
    EXPECT_EQ(stream.takeWrittenLines(),
              (std::vector<std::string>{"PRIVMSG #a :one", "PRIVMSG #a :two"}));
}

} // namespace
} // namespace kelrin::test
