#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelrin {

// A note to a channel's operators as the note commands send it: "-CHANOPS- #c:text".
struct ChanOpsText {
    std::string Channel;
    std::string Message;
    bool operator==(const ChanOpsText&) const = default;
};

// The channel (after the first word, up to the next ':', trimmed) and the text after that
// ':'. Nothing when the text does not begin with "-CHANOPS-" or names no channel, so a
// stranger's text never names a window that is not a channel.
std::optional<ChanOpsText> ParseChanOps(std::string_view text);

} // namespace kelrin
