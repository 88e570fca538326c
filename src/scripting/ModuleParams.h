#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kelrin {

// The parameters a module is run with: Params[n] is the n-th space-separated word (from 1),
// AllParams[n] the text from that word to the end; missing ones are empty. A script reads
// them as values ($1, *2), never as source.
struct ModuleParams {
    std::array<std::string, 10> Params;
    std::array<std::string, 10> AllParams;

    static ModuleParams split(std::string_view text);
};

} // namespace kelrin
