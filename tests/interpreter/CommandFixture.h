#pragma once

#include "InterpreterFixture.h"

#include <ostream>
#include <string>

namespace kelrin::test {

// A logged-in session for the built-in commands: #a joined alone, #c joined as operator with
// "@me @carl @dave bob", bob's address known as u@p.q.r and his query window open, and the
// main window listing the session.
class CommandTest : public InterpreterTest {
protected:
    void SetUp() override;

    // Runs a line as typed in a window; "" is the server window.
    void type(const std::string& window, const std::string& line);
    // What every window showed since the last call: the server window's lines as "* line",
    // then each child window's as "name line", windows in the order they were made.
    Lines shownAll();
    // What the send queue writes from now on.
    Lines queued() { return sentAfterQueue(); }
};

// One typed line and everything it did: lines sent at once, lines the queue sent after, and
// lines shown (as shownAll gives them).
struct CommandCase {
    const char* name;
    std::string window;
    std::string line;
    Lines now = {};
    Lines queued = {};
    Lines shown = {};
};

inline void PrintTo(const CommandCase& row, std::ostream* out) {
    *out << row.name;
}

class CommandCases : public CommandTest, public testing::WithParamInterface<CommandCase> {
protected:
    void runCase() {
        const CommandCase& row = GetParam();
        type(row.window, row.line);
        EXPECT_EQ(sent(), row.now);
        EXPECT_EQ(queued(), row.queued);
        EXPECT_EQ(shownAll(), row.shown);
    }
};

} // namespace kelrin::test
