#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kelrin::test {

// A script case: an .ops file whose comments say what running it must show.
//   // expect: text             a line the script shows, in order
//   // expect error at C: text  the error line for this line, column C (or L:C for line L)
//   // params: words            the parameters the module is run with
//   // call: text               after loading, ScriptEvent is called with text
// Every line shown is compared, in order, with the expected ones.
struct ScriptCase {
    std::string name; // the file name
    std::string source;
    std::vector<std::string> expected;
    std::string params;
    std::vector<std::string> calls;
};

ScriptCase readScriptCase(const std::filesystem::path& file);
// The .ops files of a folder that are cases (units used by cases start with "unit_").
std::vector<std::filesystem::path> scriptCaseFiles(const std::filesystem::path& folder);

} // namespace kelrin::test
