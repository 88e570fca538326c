#include "EngineFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace kelrin::test {
namespace {

using namespace std::string_literals;

const std::string kTooLong =
    "The server sent more than 1 MiB without a line end; connection closed";

class ReaderTest : public EngineFixture {
protected:
    void SetUp() override { recorder.recordLineEvents = false; }
};

TEST_F(ReaderTest, LinesArriveWholeWhateverTheChunks) {
    MemoryTcpStream& stream = connectEngine();
    stream.sendBytes("PING :a\r\nPI");
    stream.sendBytes("NG :b\nPING :c\r");
    stream.sendBytes("\n");
    EXPECT_EQ(stream.takeWrittenLines(),
              (std::vector<std::string>{"PONG :a", "PONG :b", "PONG :c"}));
}

TEST_F(ReaderTest, LineOfOneMebibyteIsReadButALongerOneClosesTheConnection) {
    MemoryTcpStream& stream = connectEngine();
    std::vector<std::size_t> lengths;
    engine.OnRaw = [&](const std::string& line) { lengths.push_back(line.size()); };
    const std::size_t mebibyte = 1024 * 1024;
    stream.sendBytes(std::string(mebibyte, 'x') + "\r\n");
    EXPECT_EQ(lengths, (std::vector<std::size_t>{mebibyte}));
    events();

    // Fed in pieces, as a socket delivers it: nothing happens until the limit is passed.
    const std::string piece(64 * 1024, 'y');
    for (std::size_t sent = 0; sent < mebibyte; sent += piece.size())
        stream.sendBytes(piece);
    EXPECT_EQ(events(), Events{});
    stream.sendBytes("y");
    EXPECT_EQ(events(), (Events{"OnServerError(" + kTooLong + ")", "OnDisConnect()"}));
    EXPECT_TRUE(stream.closedByClient());
    EXPECT_EQ(lengths.size(), 1u);
}

TEST_F(ReaderTest, LongLineArrivingWithItsLineEndIsRefusedToo) {
    MemoryTcpStream& stream = connectEngine();
    stream.sendBytes("PING :a\r\n" + std::string(1024 * 1024 + 1, 'x') + "\r\nPING :b\r\n");
    EXPECT_EQ(events(), (Events{"OnPing(:a)", "OnSend(PONG :a)", "OnCommand(PING|||:a)",
                                "OnServerError(" + kTooLong + ")", "OnDisConnect()"}));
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
    reactor.post([&] { stream.closeFromPeer(); });
    stream.sendBytes(":a!u PRIVMSG me :go away\r\nPING :never\r\n");
    reactor.runPending();
    EXPECT_EQ(events(), (Events{"OnSend(QUIT :bye)", "OnServerError(Connection Closed Gracefully.)",
                                "OnDisConnect()"}));
}

} // namespace
} // namespace kelrin::test
