#pragma once

#include <cstdint>
#include <string>

namespace kelrin {

using TFontStyles = std::uint8_t;
inline constexpr TFontStyles fsBold = 1;
inline constexpr TFontStyles fsItalic = 2;
inline constexpr TFontStyles fsUnderline = 4;
inline constexpr TFontStyles fsStrikeOut = 8;

// A font as profiles store it and consoles draw it.
struct TFontSpec {
    std::string Name;
    int Size = 9; // points
    TFontStyles Style = 0;
    // A colour value; by default the platform's window text colour (system colour 8).
    std::int32_t Color = static_cast<std::int32_t>(0x80000008u);
    int CharSet = 1; // the platform's default character set
    bool operator==(const TFontSpec&) const = default;
};

} // namespace kelrin
