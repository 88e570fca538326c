/*
 * Tests how the engine reads socket bytes. Lines are joined across chunks and cut to kMaxLine with
 * the mark. A failing handler is reported once per line, that line is dropped, and reading goes
 * on. A Disconnect, a reconnect or a Quit from inside a handler leaves the rest of the old
 * connection's chunk unread. Line events are off in every test.
 */
#include "EngineFixture.h"
#include "protocol/LineReader.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace kelrin::test {
namespace {

using namespace std::string_literals;

class ReaderTest : public EngineFixture {
protected:
    void SetUp() override { recorder.recordLineEvents = false; }
};

TEST_F(ReaderTest, LinesArriveWholeWhateverTheChunks) {
    MemoryTcpStream& stream = connectEngine();
    // Three chunks split a word and a CR from its LF, and each PING is still answered.
    stream.sendBytes("PING :a\r\nPI");
    stream.sendBytes("NG :b\nPING :c\r");
    stream.sendBytes("\n");
    EXPECT_EQ(stream.takeWrittenLines(),
              (std::vector<std::string>{"PONG :a", "PONG :b", "PONG :c"}));
}

// A line of a mebibyte, fed in pieces as a socket delivers it, reaches the handlers cut to
// the limit with the mark; the rest of it is skipped and the connection goes on.
TEST_F(ReaderTest, ALongLineIsCutAndTheConnectionGoesOn) {
    MemoryTcpStream& stream = connectEngine();
    std::vector<std::string> raw;
    // Replaces the recorder's OnRaw to capture the lines whole.
    engine.OnRaw = [&](const std::string& line) { raw.push_back(line); };
    const std::string head = ":a!u PRIVMSG #x :";
    stream.sendBytes(head);
    const std::string piece(64 * 1024, 'y');
    // 16 pieces of 64 KiB make a mebibyte of text after the head.
    for (int i = 0; i < 16; ++i)
        stream.sendBytes(piece);
    stream.sendBytes("\r\nPING :after\r\n");
    // The head, then 'y' up to kMaxLine less the mark, then the mark, which adds up to exactly
    // kMaxLine.
    const std::string cut =
        head + std::string(LineReader::kMaxLine - head.size() - LineReader::kCutMark.size(), 'y') +
        std::string(LineReader::kCutMark);
    EXPECT_EQ(cut.size(), LineReader::kMaxLine);
    EXPECT_EQ(raw, (std::vector<std::string>{cut, "PING :after"}));
    // Handlers see the cut text, and the PING after the long line is still answered.
    EXPECT_EQ(events(),
              (Events{"OnCommand(PRIVMSG|a|u|#x :" + cut.substr(head.size()) + ")",
                      "OnPrivMsg(a|u|#x|" + cut.substr(head.size()) + ")", "OnPing(:after)",
                      "OnSend(PONG :after)", "OnCommand(PING|||:after)"}));
    EXPECT_EQ(engine.State(), TSessionState::ssRegistering);
}

TEST_F(ReaderTest, ErrorWhileHandlingALineDropsItAndReadingGoesOn) {
    MemoryTcpStream& stream = connectEngine();
    engine.OnCommand = nullptr;
    engine.OnPrivMsg = [](const std::string&, const std::string&, const std::string&,
                          const std::string& text) {
        if (text == "std")
            throw std::runtime_error("handler failed\r\non two lines");
        if (text == "other")
            throw 42;
    };
    engine.OnJoin = [](const std::string&, const std::string&, const std::string&) {
        throw std::logic_error("join failed");
    };
    stream.sendBytes(":a!u PRIVMSG #x :std\r\n"
                     ":a!u JOIN #x\r\n"
                     ":a!u PRIVMSG #x :other\r\n"
                     ":srv 317 me bob 42 soon :seconds idle\r\n"
                     ":srv 317 me bob 42 so\0on :seconds idle\r\n"s
                     ":a!u QUIT :still read\r\n");
    // Each failing line gives one report and is dropped, and the QUIT at the end is still handled.
    EXPECT_EQ(
        events(),
        (Events{"OnServerError(handler failed: on two lines)", "OnServerError(join failed)",
                "OnServerError(Unknown error while handling a line from the server)",
                "OnServerError('soon' is not a valid sign-on time in the idle reply for bob)",
                "OnServerError('so\0on' is not a valid sign-on time in the idle reply for bob)"s,
                "OnQuit(a|u|still read)"}));
    EXPECT_EQ(engine.State(), TSessionState::ssRegistering);
}

TEST_F(ReaderTest, DisconnectFromAHandlerStopsReadingTheRestOfTheChunk) {
    MemoryTcpStream& stream = connectEngine();
    engine.OnCommand = nullptr;
    engine.OnQuit = [&](const std::string&, const std::string&, const std::string&) {
        // Disconnecting inside OnQuit leaves the PING in the same chunk unanswered.
        engine.Disconnect();
    };
    stream.sendBytes(":a!u QUIT :x\r\nPING :after\r\n");
    EXPECT_EQ(events(), (Events{"OnDisConnect()"}));
    EXPECT_EQ(stream.takeWrittenLines(), std::vector<std::string>{});
}

TEST_F(ReaderTest, ReconnectFromAHandlerLeavesTheOldConnectionsBytesUnread) {
    MemoryTcpStream& old = connectEngine();
    engine.OnCommand = nullptr;
    engine.OnQuit = [&](const std::string&, const std::string&, const std::string&) {
        // The reconnect opens a new stream to other.test, which registers once accepted, while the
        // old connection's PING is never read.
        engine.Disconnect();
        engine.Host = "other.test";
        engine.Connect();
    };
    old.sendBytes(":a!u QUIT :x\r\nPING :after\r\n");
    MemoryTcpStream* fresh = network.lastStream();
    ASSERT_NE(fresh, &old);
    fresh->accept();
    EXPECT_EQ(events(),
              (Events{"OnDisConnect()", "OnPreConnection()", "OnConnect()", "OnSend(NICK me)",
                      "OnSend(USER me me@example.org LOCALHOST :Real Name)"}));
    EXPECT_EQ(old.takeWrittenLines(), std::vector<std::string>{});
    EXPECT_EQ(fresh->host(), "other.test");
}

// Quit waits in a nested loop; the connection may end inside it while its reader is still
// handing over the line that asked to quit.
TEST_F(ReaderTest, ConnectionEndingDuringQuitFromAHandlerIsSafe) {
    MemoryTcpStream& stream = connectEngine();
    engine.OnCommand = nullptr;
    engine.OnPrivMsg = [&](const std::string&, const std::string&, const std::string&,
                           const std::string&) { engine.Quit("bye"); };
    // The close is posted to the reactor, so it runs inside the loop Quit waits in, while the
    // PRIVMSG is still being handed over.
    reactor.post([&] { stream.closeFromPeer(); });
    stream.sendBytes(":a!u PRIVMSG me :go away\r\nPING :never\r\n");
    reactor.runPending();
    // QUIT is sent, the close is reported and the engine disconnects, while "PING :never" is never
    // answered.
    EXPECT_EQ(events(), (Events{"OnSend(QUIT :bye)", "OnServerError(Connection Closed Gracefully.)",
                                "OnDisConnect()"}));
}

} // namespace
} // namespace kelrin::test
