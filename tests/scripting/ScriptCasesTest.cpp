/*
 * Runs every case file of the cases folder as its own test. The fixture fixes the wall clock and
 * copies shared unit files and form texts into the Scripts folder. Each test then stores the case
 * under a bracketed name, runs it with its parameters, and performs its calls and clicks. Finally
 * it compares what the server window showed, and after the paced queue has drained, what was sent.
 */
#include "ScriptCase.h"
#include "ScriptFixture.h"
#include "base/AsciiCase.h"
#include "base/AtomicFile.h"

#include <gtest/gtest.h>

namespace kelrin::test {
namespace {

// The folder is given by the build as the KELRIN_SCRIPT_CASES macro.
const std::filesystem::path kCases = KELRIN_SCRIPT_CASES;

// Each case runs as a stored script of the alias file in a logged-in session with a channel,
// its units and form texts in the Scripts folder; what the server window shows is compared
// whole.
class ScriptCases : public ScriptTest, public testing::WithParamInterface<std::filesystem::path> {
protected:
    void SetUp() override {
        // A fixed wall clock keeps scripts that print the date or time comparable with their
        // expect lines.
        reactor.setWallClock(DateTime::fromCivil(2024, 3, 2, 12, 30, 15));
        for (const auto& entry : std::filesystem::directory_iterator(kCases)) {
            if (entry.path().filename().string().starts_with("unit_") ||
                entry.path().extension() == ".dfm")
                std::filesystem::copy_file(entry.path(),
                                           temp / "Scripts" / entry.path().filename());
        }
    }
};

// For example, "greet.ops" becomes "[GREET]", taken from the name up to its first dot.
std::string unitName(const ScriptCase& script) {
    return "[" + toUpperAscii(script.name.substr(0, script.name.find('.'))) + "]";
}

std::vector<std::string> withUnit(std::vector<std::string> lines, const std::string& unit) {
    for (std::string& line : lines) {
        for (std::size_t at; (at = line.find("{unit}")) != std::string::npos;)
            line.replace(at, 6, unit);
    }
    // Every run starts with this status line, so the case files need not state it.
    lines.insert(lines.begin(), "12 clStatus Compiling script " + unit);
    return lines;
}

TEST_P(ScriptCases, ShowWhatTheirCommentsExpect) {
    const ScriptCase script = readScriptCase(GetParam());
    const std::string unit = unitName(script);
    writeStoredScripts({{unit, script.source}});
    join("#kelrin", "me @bob +carol dave");
    // Making the channel the active window and the session the only server window gives scripts a
    // known window to find.
    main.active = session->FindWindow("#kelrin");
    main.serverWindows = {session.get()};
    command("/runscript " + unit + " ", script.params);
    for (const ScriptCase::Action& action : script.actions) {
        if (action.kind == ScriptCase::Action::Kind::Call) {
            session->ScriptEvent(unit, action.text);
        } else if (ScriptControl* control = gadgets.showing(action.text)) {
            control->Clicked();
        } else {
            ADD_FAILURE() << "No control shows " << action.text;
        }
    }
    EXPECT_EQ(shown(), withUnit(script.expected, unit));
    // Lines sent through the paced queue go out one at a time.
    reactor.advance(5000);
    EXPECT_EQ(sent(), script.sends);
}

INSTANTIATE_TEST_SUITE_P(Files, ScriptCases, testing::ValuesIn(scriptCaseFiles(kCases)),
                         [](const testing::TestParamInfo<std::filesystem::path>& info) {
                             // Test names may contain only letters, digits and underscores, so for
                             // example "for-loop.ops" becomes for_loop.
                             std::string name = info.param.stem().string();
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             }
                             return name;
                         });

} // namespace
} // namespace kelrin::test
