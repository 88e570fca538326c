/*
 * Runs the property check behind the fuzz tests. It parses the input, confirms it round-trips
 * unchanged, and calls every reader. It then writes a value, a key into an existing section and a
 * list, parses the result again, and compares every value the input held before.
 */
#include "IniFuzzCheck.h"

#include "config/IniFile.h"

#include <map>
#include <utility>

namespace kelrin::test {

namespace {

using Values = std::map<std::pair<std::string, std::string>, std::string>;

// Maps each lower-cased section and key pair to the value IniFile reads for it, so the before and
// after maps compare by name whatever the spelling.
Values allValues(const IniFile& file) {
    Values values;
    for (const std::string& section : file.sections()) {
        for (const std::string& key : file.keys(section))
            values[{toLowerAscii(section), toLowerAscii(key)}] = *file.value(section, key);
    }
    return values;
}

// What a written value reads back as: line breaks became spaces, the ends are trimmed.
std::string asRead(std::string_view value) {
    std::string text(value);
    for (char& c : text) {
        if (c == '\r' || c == '\n')
            c = ' ';
    }
    std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The results are discarded: each call only has to finish, even for counts as large as 2147483647.
void readEverything(const IniFile& file) {
    for (const std::string& section : file.sections()) {
        file.readList(section);
        file.readList(section, "Nick");
        for (const std::string& key : file.keys(section)) {
            file.readInteger(section, key, 0);
            file.readBool(section, key, false);
        }
    }
}

} // namespace

std::string checkIniInput(std::string_view input) {
    IniFile file = IniFile::fromText(input);
    if (file.text() != input)
        return "the text did not come back unchanged";
    readEverything(file);
    Values before = allValues(file);

    // The first 64 input bytes serve as the value, so writes also meet NUL, line-break and high
    // bytes.
    std::string value(input.substr(0, 64));
    // Names holding a line break are read but never written, so the first other one is used.
    std::string first = "Fuzz";
    for (const std::string& section : file.sections()) {
        if (section.find_first_of("\r\n") == std::string::npos) {
            first = section;
            break;
        }
    }
    if (!file.writeString("Fuzz", "Key", value) || !file.writeString(first, "Written", "v") ||
        !file.writeList("FuzzList", {"a", value}))
        return "a valid write was refused";

    IniFile reread = IniFile::fromText(file.text());
    if (reread.readString("Fuzz", "Key") != asRead(value))
        return "the written value did not read back";
    if (reread.readString(first, "Written") != "v")
        return "the value written to the first section did not read back";
    if (reread.readList("FuzzList") != std::vector<std::string>{"a", asRead(value)})
        return "the written list did not read back";
    Values after = allValues(reread);
    // Every earlier value must survive unchanged, except those in the two sections written here
    // and under any key named written, which the second write may replace.
    for (const auto& [name, old] : before) {
        if (name.first == "fuzz" || name.first == "fuzzlist" || name.second == "written")
            continue;
        auto found = after.find(name);
        if (found == after.end() || found->second != old)
            return "the value of [" + name.first + "] " + name.second + " changed";
    }
    return {};
}

} // namespace kelrin::test
