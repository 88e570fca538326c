#pragma once

#include <string>
#include <string_view>

namespace kelrin {

// Each byte XOR-ed with its 1-based position (the position's low eight bits); applying it
// again restores the bytes.
std::string scramble(std::string_view bytes);

// The text stored for a password: its scrambled bytes as they are when an INI line holds
// them unchanged; otherwise (a NUL, CR or LF, a space or tab at either end, or text that
// would itself look like the marked form) the marker followed by the scrambled bytes in
// hexadecimal.
std::string encodePassword(std::string_view password);
// Reads either form; plain scrambled text written by older files reads as before.
std::string decodePassword(std::string_view stored);

inline constexpr std::string_view passwordHexMarker = "%XOR%";

} // namespace kelrin
