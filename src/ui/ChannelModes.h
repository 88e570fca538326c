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

} // namespace kelrin
