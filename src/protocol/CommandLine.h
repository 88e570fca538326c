#pragma once

#include <string>
#include <string_view>

namespace kelrin {

// A non-numeric line split for dispatch: the sender (empty without a prefix), the command
// word and the rest after it with leading whitespace removed.
struct CommandLine {
    std::string_view line;
    std::string command;
    std::string nick;
    std::string address;
    std::string rest;
};

} // namespace kelrin
