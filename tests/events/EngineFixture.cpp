/*
 * Builds the INI text that the event tests write, and wraps the session steps around it: writing
 * the file, typing lines and draining the send queue. A test calls writeEvents before it fires
 * anything, because the written file only counts from the next turn of the loop. It calls
 * sentAfterQueue after firing, because sent lines leave through a timed queue.
 */
#include "EngineFixture.h"

#include "base/AtomicFile.h"
#include "events/EventEngine.h"

namespace kelrin::test {

// For example, {"L", true, {"*!*@*"}, {"ON ANY:/x"}} with no switch gives
// "[Levels]\nCount=1\nLevel1=L\nLEnabled=1\n[L]\nUserCount=1\nUser1=*!*@*\nEventCount=1\nEvent1=ON
// ANY:/x\n". Every level switch goes under [Levels] before any level section.
std::string eventsIni(const std::vector<LevelText>& levels, std::optional<bool> enabled) {
    std::string text = "[Levels]\n";
    if (enabled)
        text += std::string("Enabled=") + (*enabled ? "1" : "0") + "\n";
    text += "Count=" + std::to_string(levels.size()) + "\n";
    for (std::size_t n = 0; n < levels.size(); ++n)
        text += "Level" + std::to_string(n + 1) + "=" + levels[n].name + "\n" + levels[n].name +
                "Enabled=" + (levels[n].enabled ? "1" : "0") + "\n";
    for (const LevelText& level : levels) {
        text += "[" + level.name + "]\nUserCount=" + std::to_string(level.users.size()) + "\n";
        for (std::size_t n = 0; n < level.users.size(); ++n)
            text += "User" + std::to_string(n + 1) + "=" + level.users[n] + "\n";
        text += "EventCount=" + std::to_string(level.entries.size()) + "\n";
        for (std::size_t n = 0; n < level.entries.size(); ++n)
            text += "Event" + std::to_string(n + 1) + "=" + level.entries[n] + "\n";
    }
    return text;
}

EngineTest::EngineTest() {
    services.MakeEvents = EventEngineMaker();
}

void EngineTest::SetUp() {
    join("#c", "me bob @carl");
}

void EngineTest::writeEvents(const std::string& text) {
    // ASSERT_TRUE in a void helper returns only from this helper, so the calling test keeps
    // running after a failed write.
    ASSERT_TRUE(writeFileAtomically(temp / "events.ini", text));
    reactor.advance(1);
}

std::string EngineTest::eventsText() const {
    return readWholeFile(temp / "events.ini").bytes;
}

void EngineTest::type(const std::string& line) {
    session->Input().OnEnter(line);
}

Lines EngineTest::sentAfterQueue() {
    // Advancing the reactor by 5000 gives the timed send queue room to empty before sent() is
    // read.
    reactor.advance(5000);
    return sent();
}

} // namespace kelrin::test
