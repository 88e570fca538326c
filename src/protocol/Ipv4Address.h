#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kelrin {

// A dotted IPv4 address a.b.c.d as a·2^24 + b·2^16 + c·2^8 + d.
std::optional<std::uint32_t> parseIPv4(std::string_view text);

} // namespace kelrin
