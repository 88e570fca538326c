/*
 * Tests the engine's answer to a 433 nickname-in-use reply. During registration it sends the
 * alternate nick first, then the ExtraNicks in order through the paced queue, and then gives up.
 * The alternate nick is tried again on each new connection, including one that follows a failed
 * write. After the welcome only the server's text is shown, and without an alternate nick the user
 * is asked for one. Line events are off in every test.
 */
#include "EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelrin::test {
namespace {

// The target is '*', as a server sends it before registration completes.
const std::string kInUse = ":srv 433 * me :Nickname is already in use";

class NickInUseTest : public EngineFixture {
protected:
    void SetUp() override { recorder.recordLineEvents = false; }
};

TEST_F(NickInUseTest, TriesAltNickThenExtraNicksInOrderThenGivesUp) {
    MemoryTcpStream& stream = connectEngine();
    engine.ExtraNicks = {"me2", "me3"};
    // Four replies use up the alternate nick, me2 and me3, and the fourth brings "All NickNames in
    // Use".
    for (int i = 0; i < 4; ++i)
        engine.ProcessLine(kInUse);
    EXPECT_EQ(events(),
              (Events{"OnServerMsg(me in use, sending alternate( me_ ) now...)", "OnSend(NICK me_)",
                      "OnServerMsg(Nickname in use, sending alternate (me2)...)",
                      "OnServerMsg(Nickname in use, sending alternate (me3)...)",
                      "OnServerMsg(All NickNames in Use)"}));
    // The extra nicks go through the paced queue.
    EXPECT_EQ(engine.SendQueue(), (std::deque<std::string>{"NICK me2", "NICK me3"}));
    // Each extra nick is taken off the list as it is queued.
    EXPECT_TRUE(engine.ExtraNicks.empty());
    // "NICK me_" was already written directly; the paced queue sends the other two within this
    // second.
    reactor.advance(1000);
    EXPECT_EQ(stream.takeWrittenLines(),
              (std::vector<std::string>{"NICK me_", "NICK me2", "NICK me3"}));
}

TEST_F(NickInUseTest, NextConnectionTriesAltNickFirstAgain) {
    MemoryTcpStream& first = connectEngine();
    engine.ProcessLine(kInUse);
    EXPECT_TRUE(engine.AltNickSent());
    first.closeFromPeer();
    // The close resets AltNickSent, so the next connection starts again with "NICK me_".
    EXPECT_FALSE(engine.AltNickSent());

    MemoryTcpStream& second = connectEngine();
    engine.ProcessLine(kInUse);
    EXPECT_EQ(second.takeWrittenLines(), (std::vector<std::string>{"NICK me_"}));
}

TEST_F(NickInUseTest, FailedWriteOfTheAlternateNickLeavesItUntriedForTheNextConnection) {
    MemoryTcpStream& first = connectEngine();
    // The write of "NICK me_" fails and the engine drops the connection; AltNickSent stays false
    // because the nick never went out.
    first.failWrites(true);
    engine.ProcessLine(kInUse);
    EXPECT_EQ(events(), (Events{"OnServerMsg(me in use, sending alternate( me_ ) now...)",
                                "OnServerError(Connection Closed)", "OnDisConnect()"}));
    EXPECT_FALSE(engine.AltNickSent());

    MemoryTcpStream& second = connectEngine();
    engine.ProcessLine(kInUse);
    EXPECT_EQ(second.takeWrittenLines(), (std::vector<std::string>{"NICK me_"}));
}

TEST_F(NickInUseTest, AfterLoginOnlyTheServerTextIsShown) {
    MemoryTcpStream& stream = connectEngine();
    engine.ProcessLine(":srv 001 me :Welcome");
    // The 001 ends registration; the call discards the events it produced.
    events();
    engine.ProcessLine(":srv 433 me other :Nickname is already in use");
    // The text from after our own nick is shown, and no nick is sent.
    EXPECT_EQ(events(), (Events{"OnServerMsg(other :Nickname is already in use)"}));
    EXPECT_TRUE(stream.takeWrittenLines().empty());
    EXPECT_FALSE(engine.AltNickSent());
}

TEST_F(NickInUseTest, WithoutAltNickAsksForAValidNick) {
    MemoryTcpStream& stream = connectEngine();
    // An empty AltNick makes the engine ask for a nick and write nothing.
    engine.UserInfo.AltNick = "";
    engine.ProcessLine(kInUse);
    EXPECT_EQ(events(), (Events{"OnServerMsg(* Please enter valid Nick Name !!!)"}));
    EXPECT_TRUE(stream.takeWrittenLines().empty());
}

} // namespace
} // namespace kelrin::test
