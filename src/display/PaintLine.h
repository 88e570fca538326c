#pragma once

#include "display/ConsoleTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kelrin {

enum class TSegmentKind : std::uint8_t {
    Text,      // Text in FontKind/Style and FgRgb
    Timestamp, // Text in the main font, no background
    Glyph,     // picture "BLANK" + Picture, face filled with FgRgb, then a space
    Smiley,    // picture "SMILE" + Picture (Picture is negative)
};

// One thing to draw at X on a display line, colours resolved and selection applied.
struct TPaintSegment {
    TSegmentKind Kind = TSegmentKind::Text;
    int X = 0; // client pixels, horizontal offset applied
    int Width = 0;
    std::string Text;
    std::uint32_t FgRgb = 0; // 0x00BBGGRR
    std::uint32_t BgRgb = 0;
    bool Opaque = false; // fill X..X+Width over the line's height with BgRgb first
    TFontStyles Style = 0;
    TFontKind FontKind = TFontKind::Main;
    int Picture = 0;
    bool Selected = false; // pictures are drawn inverted
    bool operator==(const TPaintSegment&) const = default;
};

struct TPaintLine {
    int Index = 0; // display line index
    int Top = 0;   // may be negative for the partly visible top line
    int Height = 0;
    bool Continued = false;
    std::vector<TPaintSegment> Segments;
};

} // namespace kelrin
