/*
 * Tests the 4 MiB bound on outgoing data that is still waiting to be sent, which counts bytes the
 * peer has not read and lines in the engine's send queue. Going over reports kOverflow,
 * disconnects, closes the stream from the client side and empties the queue.
 */
#include "EngineFixture.h"
#include "protocol/LineReader.h"

#include <gtest/gtest.h>

#include <string>

namespace kelrin::test {
namespace {

const std::string kOverflow =
    "OnServerError(More than 4 MiB of outgoing data is waiting to be sent; connection closed)";

// The longest PING a server can send, whose answer "PONG :" + token + CR LF is that long and
// 2 bytes: 255 of them fit in 4 MiB.
const std::string kPing = "PING :" + std::string(LineReader::kMaxLine - 6, 't');
// The token is kMaxLine - 6 bytes, so "PONG :" plus the token is kMaxLine, and CR LF adds 2.
constexpr std::size_t kPongBytes = LineReader::kMaxLine + 2;
constexpr int kPongsThatFit = 255;

class OutgoingBoundTest : public EngineFixture {
protected:
    // Clears the registration bytes so counts cover only pongs, and removes the handlers so only
    // the overflow report and OnDisConnect are recorded.
    MemoryTcpStream& connectQuietly() {
        MemoryTcpStream& stream = connectEngine();
        stream.clearWritten();
        recorder.recordLineEvents = false;
        engine.OnPing = nullptr;
        engine.OnCommand = nullptr;
        engine.OnSend = nullptr;
        return stream;
    }
};

TEST_F(OutgoingBoundTest, ServerThatSendsButDoesNotReadLosesTheConnection) {
    MemoryTcpStream& stream = connectQuietly();
    // The peer reads nothing, so every pong stays counted as waiting.
    stream.stopReading();
    for (int i = 0; i < kPongsThatFit; ++i)
        stream.sendLine(kPing);
    EXPECT_EQ(events(), Events{});
    EXPECT_EQ(stream.bytesToWrite(), kPongsThatFit * kPongBytes);

    // The 256th PING would go over the bound; its pong is not written, so the byte count stays as
    // before.
    stream.sendLine(kPing);
    EXPECT_EQ(events(), (Events{kOverflow, "OnDisConnect()"}));
    EXPECT_EQ(engine.State(), TSessionState::ssDisconnected);
    EXPECT_TRUE(stream.closedByClient());
    EXPECT_EQ(stream.bytesToWrite(), kPongsThatFit * kPongBytes);
}

TEST_F(OutgoingBoundTest, WhatThePeerHasReadNoLongerCounts) {
    MemoryTcpStream& stream = connectQuietly();
    stream.stopReading();
    for (int i = 0; i < kPongsThatFit; ++i)
        stream.sendLine(kPing);
    // The peer reads what was written, so the second round of 255 pongs starts from nothing
    // waiting and fits.
    stream.resumeReading();
    stream.stopReading();
    for (int i = 0; i < kPongsThatFit; ++i)
        stream.sendLine(kPing);
    EXPECT_EQ(events(), Events{});
    EXPECT_EQ(engine.State(), TSessionState::ssRegistering);
    EXPECT_EQ(stream.written().size(), kPongsThatFit * kPongBytes);
}

TEST_F(OutgoingBoundTest, QueuedLinesCountTooAndTheQueueIsEmptied) {
    MemoryTcpStream& stream = connectQuietly();
    // Three 1 MiB lines fit under the bound even with their command text; the fourth goes over.
    const std::string mebibyte(1024 * 1024, 'x');
    for (int i = 0; i < 3; ++i)
        engine.Say("#a", mebibyte);
    EXPECT_EQ(events(), Events{});
    engine.Say("#a", mebibyte);
    EXPECT_EQ(events(), (Events{kOverflow, "OnDisConnect()"}));
    EXPECT_TRUE(engine.SendQueue().empty());
    EXPECT_TRUE(stream.closedByClient());
}

} // namespace
} // namespace kelrin::test
