/*
 * Formats the user's own text for display: an optional whole-line colour using mIRC colour codes,
 * and an echo line with its links marked.
 */
#include "ui/OwnText.h"

#include "config/ProfileSections.h"
#include "display/ControlCodes.h"
#include "display/Links.h"
#include "display/Palette.h"

#include <algorithm>

namespace kelrin {

namespace {

// Own links are not offered to the URL catcher: handler 2 catches none.
constexpr int kCatchNoLinks = 2;

std::string paletteNumber(TColor color) {
    const TPalette& palette = paletteOf(T4bitColor::mIRCColor);
    const auto found = std::find(palette.begin(), palette.end(), color);
    // A colour absent from the mIRC palette falls back to entry 10.
    if (found == palette.end())
        return "10";
    const auto index = static_cast<int>(found - palette.begin());
    // The index is always written as two digits, so index 4 becomes "04".
    return {static_cast<char>('0' + index / 10), static_cast<char>('0' + index % 10)};
}

} // namespace

std::string HighlightOwnText(std::string_view text, const HighlightSettings& highlight) {
    // Commands starting with "/" come back unchanged, so no colour code goes in front of the
    // slash.
    if (!highlight.Enabled || !highlight.Own || text.starts_with('/'))
        return std::string(text);
    return HighlightMarked(text, highlight.Color);
}

std::string HighlightMarked(std::string_view text, TColor color) {
    return code::kColor + paletteNumber(color) + std::string(text) + code::kColor;
}

std::string OwnEchoLine(std::string_view nick, std::string_view text, bool hideOwnNick) {
    const std::string marked = MarkLinks(text, kCatchNoLinks);
    if (hideOwnNick)
        return "> " + marked;
    return "<" + std::string(nick) + "> " + marked;
}

} // namespace kelrin
