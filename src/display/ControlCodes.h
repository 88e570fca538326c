#pragma once

#include <string>
#include <string_view>

namespace kelrin {

// The in-band control bytes a console understands.
namespace code {
inline constexpr char kLink = '\x01';
inline constexpr char kBold = '\x02';
inline constexpr char kColor = '\x03';
inline constexpr char kHexColor = '\x04';
inline constexpr char kPlain = '\x0F';
inline constexpr char kFixedFont = '\x11';
inline constexpr char kSymbolFont = '\x12';
inline constexpr char kWingdingFont = '\x13';
inline constexpr char kItalic = '\x16';
inline constexpr char kWingdingFont2 = '\x17';
inline constexpr char kWebdingFont = '\x19';
inline constexpr char kEscape = '\x1B';
inline constexpr char kUnderline = '\x1F';
} // namespace code

bool isControlCode(char c);

// Removes link, bold, colour (with its numbers), 0x0C, plain, symbol-font, italic and
// underline codes, as log files and captions want them; other codes stay.
std::string StripCodes(std::string_view text);

} // namespace kelrin
