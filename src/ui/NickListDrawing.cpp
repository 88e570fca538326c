/*
 * Picks a nick list row's text colour from the named colours: ignore state beats notify state, and
 * both beat the leading status symbol.
 */
#include "ui/NickListDrawing.h"

#include "display/NamedColors.h"

namespace kelrin {

TColor NickListDrawing::TextColor(std::string_view displayText, bool ignoredNow, bool notifyNow,
                                  const TNamedColors& colors) {
    if (ignoredNow)
        return colors.Get(NamedColor::clNickListIgnored);
    if (notifyNow)
        return colors.Get(NamedColor::clNickListNotify);
    // An empty text maps to '\0', which matches no case, so it gets the plain foreground colour;
    // "&", "." and "~" all share the owner colour.
    switch (displayText.empty() ? '\0' : displayText.front()) {
    case '%':
        return colors.Get(NamedColor::clNickListHalfOps);
    case '&':
    case '.':
    case '~':
        return colors.Get(NamedColor::clNickListOwner);
    case '+':
        return colors.Get(NamedColor::clNickListVoice);
    case '@':
        return colors.Get(NamedColor::clNickListOps);
    default:
        return colors.Get(NamedColor::clNickListFG);
    }
}

} // namespace kelrin
