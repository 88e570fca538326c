#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelrin {

// Binary data as upper-case hexadecimal, two digits per byte.
std::string encodeHex(std::string_view bytes);
// Either case is read; an odd length or any other character makes the text unreadable.
std::optional<std::string> decodeHex(std::string_view text);

} // namespace kelrin
