/*
 * Turns a case file into a ScriptCase by reading it whole and scanning each line for one marker
 * comment. Each marker adds an expected shown line, a sent line, the parameters or an action. An
 * error marker that gives only a column takes its line number from the line that carries it.
 * scriptCaseFiles lists the case files of a folder in a fixed order.
 */
#include "ScriptCase.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace kelrin::test {

namespace {

// The text after "// marker" on a line, when the line has it.
bool after(const std::string& line, const std::string& marker, std::string& rest) {
    // For example, the line "WriteLn('x'); // expect: x" gives rest "x"; the 3 skips the "// "
    // before the marker.
    const std::size_t at = line.find("// " + marker);
    if (at == std::string::npos)
        return false;
    rest = line.substr(at + 3 + marker.size());
    return true;
}

// "\x01" written in a comment is the byte 0x01.
std::string unescaped(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Two hex digits after \x are read in base 16, and i moves 3 further, so the loop's own
        // increment consumes all 4 characters. An escape too close to the end is copied as it
        // stands.
        if (text.compare(i, 2, "\\x") == 0 && i + 3 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 2, 2), nullptr, 16));
            i += 3;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace

ScriptCase readScriptCase(const std::filesystem::path& file) {
    ScriptCase script;
    script.name = file.filename().string();
    std::ifstream in(file, std::ios::binary);
    std::stringstream whole;
    whole << in.rdbuf();
    script.source = whole.str();
    std::istringstream lines(script.source);
    // The file is read in binary mode, so CRLF files keep their \r until it is stripped below;
    // number counts lines from 1.
    std::string line;
    // The else-if chain means each line contributes at most one marker, the first that matches.
    for (int number = 1; std::getline(lines, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::string rest;
        if (after(line, "expect: ", rest)) {
            script.expected.push_back("0 clOutputFg " + rest);
        } else if (after(line, "expect call error at ", rest)) {
            // The first ": " comes after "L:C", because the colon inside L:C has no space after
            // it.
            const std::size_t colon = rest.find(": ");
            script.expected.push_back(
                "13 clError Call to function {unit}::ScriptEvent failed: {unit}(" +
                rest.substr(0, colon) + "): " + rest.substr(colon + 2));
        } else if (after(line, "expect error at ", rest)) {
            const std::size_t colon = rest.find(": ");
            std::string place = rest.substr(0, colon);
            if (place.find(':') == std::string::npos)
                place = std::to_string(number) + ":" + place;
            script.expected.push_back("13 clError {unit}(" + place +
                                      "): " + rest.substr(colon + 2));
        } else if (after(line, "sends: ", rest)) {
            script.sends.push_back(unescaped(rest));
        } else if (after(line, "shows: ", rest)) {
            script.expected.push_back(rest);
        } else if (after(line, "params: ", rest)) {
            // Only the last params marker counts.
            script.params = rest;
        } else if (after(line, "call: ", rest)) {
            script.actions.push_back({ScriptCase::Action::Kind::Call, rest});
        } else if (after(line, "click: ", rest)) {
            script.actions.push_back({ScriptCase::Action::Kind::Click, rest});
        }
    }
    return script;
}

std::vector<std::filesystem::path> scriptCaseFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".ops" && !name.starts_with("unit_"))
            files.push_back(entry.path());
    }
    // Sorting keeps the order of the instantiated tests stable, since directory_iterator order is
    // unspecified.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace kelrin::test
