/*
 * Tests set the public fields before expanding and read asked afterwards; Audience, Value and
 * RandomIndex answer without adding to asked.
 */
#pragma once

#include "interpreter/ExpansionHost.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace kelrin::test {

// Identifier expansion's outside world as tables. Every request is recorded in asked, in
// order: "file default|title", "ini name|section|key|fallback", "dde service|topic|item",
// "read name", "prompt text" (a name from literal text is written "{name}").
class FakeExpansionHost : public ExpansionHost {
public:
    std::string Audience() override { return audience; }
    std::string Value(std::string_view name) override {
        // The lookup is exact, so any case folding of identifier names has to happen before Value
        // is called.
        const auto found = values.find(std::string(name));
        return found == values.end() ? std::string() : found->second;
    }
    std::optional<std::string> ChooseFile(std::string_view defaultPath,
                                          std::string_view title) override {
        asked.push_back("file " + std::string(defaultPath) + "|" + std::string(title));
        // An unset chosenFile stands for a cancelled dialog; an empty string stands for an empty
        // choice.
        return chosenFile;
    }
    std::string ReadIni(const NamedFile& file, std::string_view section, std::string_view key,
                        std::string_view fallback) override {
        asked.push_back("ini " + shown(file) + "|" + std::string(section) + "|" + std::string(key) +
                        "|" + std::string(fallback));
        // Only the key is looked up; the file and section are recorded but do not change the
        // answer, and a missing key gives the fallback.
        const auto found = ini.find(std::string(key));
        return found == ini.end() ? std::string(fallback) : found->second;
    }
    std::string Dde(std::string_view service, std::string_view topic,
                    std::string_view item) override {
        asked.push_back("dde " + std::string(service) + "|" + std::string(topic) + "|" +
                        std::string(item));
        return ddeReply;
    }
    std::vector<std::string> ReadLines(const NamedFile& file) override {
        asked.push_back("read " + shown(file));
        if (unreadable)
            throw CommandError("Cannot read " + file.name);
        return lines;
    }
    // Taking randomIndex modulo count keeps it within the lines; with 3 lines, 4 gives 1.
    std::size_t RandomIndex(std::size_t count) override { return randomIndex % count; }
    std::optional<std::string> Prompt(std::string_view text) override {
        asked.push_back("prompt " + std::string(text));
        if (answers.empty())
            return std::nullopt;
        // Answers are used from the front; an entry may itself be nullopt, which cancels one
        // prompt while later ones are still answered.
        std::optional<std::string> answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::string audience;
    std::map<std::string, std::string> values;
    std::optional<std::string> chosenFile;
    std::map<std::string, std::string> ini; // by key
    std::string ddeReply;
    std::vector<std::string> lines;
    bool unreadable = false;
    std::size_t randomIndex = 0;
    std::deque<std::optional<std::string>> answers; // none left: cancelled

    std::vector<std::string> asked;

private:
    static std::string shown(const NamedFile& file) {
        // Braces tell a name from literal text apart from the same name written as code.
        return file.fromLiteral ? "{" + file.name + "}" : file.name;
    }
};

} // namespace kelrin::test
