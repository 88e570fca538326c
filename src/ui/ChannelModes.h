#pragma once

#include <string>
#include <string_view>

namespace kelrin {

// A channel's mode letters after a change such as "+nt-k key -l": letters after "+" are
// added when absent, letters after "-" removed; of the following words, those that start
// with "-" are applied as well.
std::string ApplyModeChange(std::string_view modes, std::string_view change);

// "#c [nt]: topic", the topic without its control codes.
std::string ChannelCaption(std::string_view name, std::string_view modes, std::string_view topic);

// The caption with the topic cut to its first 50 characters and "..." after it. A topic of
// valid UTF-8 is cut between characters, any other between bytes.
std::string ShortChannelCaption(std::string_view name, std::string_view modes,
                                std::string_view topic);

} // namespace kelrin
