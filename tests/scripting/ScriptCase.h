#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kelrin::test {

// A script case: an .ops file whose comments say what running it must show in the server
// window, as "glyph colour text" lines.
//   // expect: text             a line the script prints (WRITELN, PRINT)
//   // expect error at C: text  the error line for this line, column C (or L:C for line L)
//   // expect call error at L:C: text  the error line of a call of ScriptEvent
//   // shows: glyph colour text any other line of the server window
//   // sends: line               a line sent to the server, in order; none expected: none sent
//   // params: words            the parameters the module is run with
//   // call: text               ScriptEvent is called with text
//   // click: caption           the control showing caption is clicked
// Calls and clicks happen in file order after the module has loaded. Every line shown is
// compared, in order, with the expected ones; "{unit}" stands for the module's name.
struct ScriptCase {
    struct Action {
        enum class Kind { Call, Click };
        Kind kind;
        std::string text;
    };

    std::string name; // the file name
    std::string source;
    std::vector<std::string> expected;
    std::vector<std::string> sends;
    std::string params;
    std::vector<Action> actions;
};

ScriptCase readScriptCase(const std::filesystem::path& file);
// The .ops files of a folder that are cases (units used by cases start with "unit_").
std::vector<std::filesystem::path> scriptCaseFiles(const std::filesystem::path& folder);

} // namespace kelrin::test
