#pragma once

#include <string_view>
#include <vector>

namespace kelrin {

// Turns a port list such as "6667,6668-6670,7000" into single ports; an empty text is 6667.
// Numbers outside 1-65535 are dropped, and so is a range with such an end; one range gives at
// most 1,000 ports, counted from its start.
std::vector<int> ParsePortList(std::string_view text);

} // namespace kelrin
