#include "EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace kelrin::test {
namespace {

const std::string kOverflow =
    "OnServerError(More than 4 MiB of outgoing data is waiting to be sent; connection closed)";

// Each answer is "PONG :" + token + CR LF: 512 KiB and 8 bytes, so seven fit in 4 MiB.
const std::string kPing = "PING :" + std::string(512 * 1024, 't');
constexpr std::size_t kPongBytes = 512 * 1024 + 8;

class OutgoingBoundTest : public EngineFixture {
protected:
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
    stream.stopReading();
    for (int i = 0; i < 7; ++i)
        stream.sendLine(kPing);
    EXPECT_EQ(events(), Events{});
    EXPECT_EQ(stream.bytesToWrite(), 7 * kPongBytes);

    stream.sendLine(kPing);
    EXPECT_EQ(events(), (Events{kOverflow, "OnDisConnect()"}));
    EXPECT_EQ(engine.State(), TSessionState::ssDisconnected);
    EXPECT_TRUE(stream.closedByClient());
    EXPECT_EQ(stream.bytesToWrite(), 7 * kPongBytes);
}

TEST_F(OutgoingBoundTest, WhatThePeerHasReadNoLongerCounts) {
    MemoryTcpStream& stream = connectQuietly();
    stream.stopReading();
    for (int i = 0; i < 7; ++i)
        stream.sendLine(kPing);
    stream.resumeReading();
    stream.stopReading();
    for (int i = 0; i < 7; ++i)
        stream.sendLine(kPing);
    EXPECT_EQ(events(), Events{});
    EXPECT_EQ(engine.State(), TSessionState::ssRegistering);
    EXPECT_EQ(stream.written().size(), 7 * kPongBytes);
}

TEST_F(OutgoingBoundTest, QueuedLinesCountTooAndTheQueueIsEmptied) {
    MemoryTcpStream& stream = connectQuietly();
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
