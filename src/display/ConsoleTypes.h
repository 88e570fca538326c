#pragma once

#include "base/DateTime.h"
#include "config/FontSpec.h"
#include "display/Color.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kelrin {

// Which of the console's five fonts draws a run.
enum class TFontKind : std::uint8_t { Main = 0, Fixed = 1, Symbol = 2, Wingding = 3, Webding = 4 };
inline constexpr int kFontKindCount = 5;

static_assert(TFontSpec{}.Color == clWindowText);

enum class TBackgroundStyle { bsNoBitmap, bsStretched, bsTiled };

// One run of text with uniform attributes, read out of the console's compact store.
struct TPart {
    TColor FgColor = 0;
    TColor BgColor = 0;
    TFontStyles Style = 0;
    std::string Text; // UTF-8, control codes removed; normally ends with its space
    int Width = 0;    // pixels of Text in its font (a cut piece: of the piece)
    int Glyph = 0;    // 0 text; n > 0 the line-type glyph n; -n smiley n
    bool Stamped = false;
    std::string Codes; // control codes that preceded the run in the added text
    TFontKind FontKind = TFontKind::Main;
    bool operator==(const TPart&) const = default;
};

// One added line.
struct TRawLine {
    std::vector<TPart> Parts;
    DateTime Time;
};

// One display line after wrapping: whole parts of one raw line and pieces cut from them.
struct TDrawLine {
    std::vector<TPart> Parts;
    int Height = 0;
    bool Continued = false;
    DateTime Time;
};

} // namespace kelrin
