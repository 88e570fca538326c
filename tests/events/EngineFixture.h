#pragma once

#include "SessionFixture.h"
#include "interpreter/TInterpreter.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace kelrin {

inline void PrintTo(EventResult result, std::ostream* out) {
    *out << (result == EventResult::Continue ? "Continue"
             : result == EventResult::Halted ? "Halted"
                                             : "Gone");
}

} // namespace kelrin

namespace kelrin::test {

// A level of an events file as a test writes it.
struct LevelText {
    std::string name;
    bool enabled = true;
    Lines users;
    Lines entries;
};

// The INI text of an events file whose levels are numbered in the order given; [Levels]
// Enabled is written only when given.
std::string eventsIni(const std::vector<LevelText>& levels, std::optional<bool> enabled = {});

// A session whose events file is the real engine over events.ini in its data folder, logged
// in as "me" and joined to #c with bob and the operator carl.
class EngineTest : public SessionTest {
protected:
    EngineTest();
    void SetUp() override;

    TInterpreter& interpreter() { return static_cast<TInterpreter&>(session->Interpreter()); }
    // Writes events.ini; it counts from the next turn of the loop.
    void writeEvents(const std::string& text);
    std::string eventsText() const;
    // Types a line into the server window, as Enter does.
    void type(const std::string& line);
    // Flushes the send queue and returns what was sent.
    Lines sentAfterQueue();
};

} // namespace kelrin::test
