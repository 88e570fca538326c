#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kelrin {

enum class OutputFormat { Human, Raw };

// The command line of kelrin-headless:
// [--data-dir DIR] [--format human|raw] [--answer TEXT]... [--exit-on-eof] [ARG]
struct HeadlessOptions {
    std::optional<std::string> DataDir;
    OutputFormat Format = OutputFormat::Human;
    std::vector<std::string> Answers;
    bool ExitOnEof = false;
    std::string Argument;
    bool Help = false;

    static constexpr const char* kUsage =
        "Usage: kelrin-headless [--data-dir DIR] [--format human|raw] [--answer TEXT]... "
        "[--exit-on-eof] [irc://host[:port]/channel | ircs://host[:port]/channel | chat file]";
};

struct ParsedOptions {
    HeadlessOptions Options;
    std::string Error; // empty when the command line was understood
};

ParsedOptions ParseHeadlessOptions(const std::vector<std::string>& arguments);

} // namespace kelrin
