#pragma once

#include "display/ConsoleTypes.h"

#include <string_view>

namespace kelrin {

// Measures text for layout and hit testing; the front end answers with its fonts, tests with a
// fixed-width rule. Widths and heights are in pixels.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Width of UTF-8 text drawn in the console's font of that kind with that style.
    virtual int textWidth(std::string_view utf8, TFontKind kind, TFontStyles style) const = 0;
    // Height of the text "|I" in that font and style: the height of a display line.
    virtual int textHeight(TFontKind kind, TFontStyles style) const = 0;
};

} // namespace kelrin
