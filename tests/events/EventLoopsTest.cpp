// An entry whose command raises its own event again at once: the error a failed command
// reports, a connection started before connecting. Each must end, not recurse.
#include "EngineFixture.h"

namespace kelrin::test {
namespace {

class EventLoopsTest : public EngineTest {};

TEST_F(EventLoopsTest, AnErrorEntryWhoseCommandFailsRunsOncePerError) {
    writeEvents(eventsIni({{"L", true, {"*!*@*"}, {"ON ERROR:*:/part #c"}}}));
    shown();
    stream->closeFromPeer();
    reactor.runPending();
    const Lines lines = shown();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "13 clError Not connected"), 1) << [&] {
        std::string all;
        for (const std::string& line : lines)
            all += line + "\n";
        return all;
    }();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "13 clError Connection Closed Gracefully."),
              lines.end());
}

TEST_F(EventLoopsTest, AnErrorNumericEntryStillRunsForEachReply) {
    writeEvents(eventsIni({{"L", true, {"*!*@*"}, {"ON ERROR:*:/echo seen $1"}}}));
    receive({":irc.test 401 me bob :No such nick", ":irc.test 401 me carl :No such nick"});
    EXPECT_EQ(sent(), (Lines{"echo seen bob", "echo seen carl"}));
}

TEST_F(EventLoopsTest, AConnectionStartedBeforeConnectingEnds) {
    writeEvents(eventsIni({{"L", true, {"*!*@*"}, {"ON PRECONNECTION:/server irc.test"}}}));
    stream->closeFromPeer();
    reactor.runPending();
    session->StartConnecting();
    reactor.runPending();
    EXPECT_NE(network.lastStream(), nullptr);
}

} // namespace
} // namespace kelrin::test
