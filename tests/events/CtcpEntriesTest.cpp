// The CTCP entries of the events file: kinds named after the request, no match fields, run
// only while the file switches events on.
#include "EngineFixture.h"

namespace kelrin::test {
namespace {

const std::vector<LevelText> kCtcpLevels = {
    {"Everyone",
     true,
     {"*!*@*"},
     {"VERSION:/notice $nick no versions here:-", "PING:/echo pong $1 $2", "@VERSION:/echo flag",
      "ON TEXT:*:#:/echo text", "version:/echo lower"}},
    {"Others", true, {"*!*@elsewhere"}, {"VERSION:/echo others"}},
};

TEST_F(EngineTest, CtcpEntriesRunOnlyWhenTheFileSwitchesEventsOn) {
    EventTable& events = session->Events();
    writeEvents(eventsIni(kCtcpLevels));
    EXPECT_EQ(events.FireCTCPEvent("VERSION", {"bob", "u@h", "", ""}), EventResult::Continue);
    writeEvents(eventsIni(kCtcpLevels, true));
    EXPECT_EQ(events.FireCTCPEvent("VERSION", {"bob", "u@h", "", ""}), EventResult::Halted);
    EXPECT_EQ(events.FireCTCPEvent("PING", {"bob", "u@h", "", "123 | /quit"}),
              EventResult::Continue);
    EXPECT_EQ(events.FireCTCPEvent("FINGER", {"bob", "u@h", "", ""}), EventResult::Continue);
    EXPECT_EQ(sentAfterQueue(), (Lines{"echo pong 123 |", "NOTICE bob :no versions here"}));
}

} // namespace
} // namespace kelrin::test
