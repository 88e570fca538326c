#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kelrin {

// Text arrives as bytes; where it is drawn, a line that is valid UTF-8 is shown as UTF-8 and
// anything else as Windows-1252.
bool isValidUtf8(std::string_view bytes);
std::string windows1252ToUtf8(std::string_view bytes);
// The line as UTF-8: itself when valid, else converted from Windows-1252.
std::string decodeLine(std::string_view bytes);

// A character written by its code in a script or form text ("#233"): a code below 256 is
// the one byte Windows-1252 has for it, any other its UTF-8.
void appendCharCode(std::string& out, std::uint32_t code);

// Offset of the character after the one starting at pos, in valid UTF-8.
std::size_t nextCharOffset(std::string_view utf8, std::size_t pos);

} // namespace kelrin
