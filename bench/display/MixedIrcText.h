#pragma once

#include "display/ConsoleTypes.h"
#include "display/TextMeasurer.h"

#include <string>
#include <vector>

namespace kelrin::bench {

// Lines like a busy channel's, about 80 characters each: nicks, words, colour and bold codes,
// links, smileys, and a few Windows-1252 and UTF-8 letters.
std::vector<std::string> mixedIrcLines(std::size_t count);

// Until the widget brings its font measurer: 6 pixels a character, lines 12 high.
class FixedWidthMeasurer : public TextMeasurer {
public:
    int textWidth(std::string_view utf8, TFontKind kind, TFontStyles style) const override;
    int textHeight(TFontKind kind, TFontStyles style) const override;
};

} // namespace kelrin::bench
