#pragma once

#include "display/LogFileNames.h"

#include <cstdint>
#include <string_view>

namespace kelrin {

// The kinds of child window; the numbers are those that scripts and files see.
enum class TWindowKind : std::uint8_t {
    wtChannel = 0,
    wtQuery = 1,
    wtDCCChat = 2,
    wtMessage = 3, // the one window for all private messages
    wtNew = 4,     // output only, opened by a command
};

LogWindowKind logKindOf(TWindowKind kind);

// A name whose first character is "#", "%", "&" or "+".
bool isChannelName(std::string_view name);

} // namespace kelrin
