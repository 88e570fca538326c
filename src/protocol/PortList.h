#pragma once

#include <string_view>
#include <vector>

namespace kelrin {

// Turns a port list such as "6667,6668-6670,7000" into single ports; an empty text is 6667.
std::vector<int> ParsePortList(std::string_view text);

} // namespace kelrin
