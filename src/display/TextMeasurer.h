#pragma once

#include "display/ConsoleTypes.h"

#include <string_view>
#include <vector>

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
    // Where each character (code point) of the text ends: edges[i] becomes the width of its
    // first i + 1 characters. Must cost time in proportion to the text's length, however
    // long. The default adds up the widths of the characters measured one by one.
    virtual void characterEdges(std::string_view utf8, TFontKind kind, TFontStyles style,
                                std::vector<int>& edges) const;
};

} // namespace kelrin
