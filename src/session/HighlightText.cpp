#include "session/HighlightText.h"

#include "base/AsciiCase.h"
#include "config/ProfileSections.h"
#include "display/ControlCodes.h"
#include "display/Palette.h"

#include <algorithm>

namespace kelrin {

namespace {

std::string paletteNumber(TColor color) {
    const TPalette& palette = paletteOf(T4bitColor::mIRCColor);
    const auto found = std::find(palette.begin(), palette.end(), color);
    if (found == palette.end())
        return "10";
    const auto index = static_cast<int>(found - palette.begin());
    return {static_cast<char>('0' + index / 10), static_cast<char>('0' + index % 10)};
}

} // namespace

std::string HighlightText(std::string_view text, const HighlightSettings& highlight) {
    if (!highlight.Enabled)
        return std::string(text);
    const bool found =
        std::any_of(highlight.Words.begin(), highlight.Words.end(), [&](const std::string& word) {
            return !word.empty() && containsIgnoreCase(text, word);
        });
    if (!found)
        return std::string(text);
    return code::kColor + paletteNumber(highlight.Color) + std::string(text) + code::kColor;
}

} // namespace kelrin
