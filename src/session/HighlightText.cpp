#include "session/HighlightText.h"

#include "base/AsciiCase.h"
#include "config/ProfileSections.h"
#include "ui/OwnText.h"

#include <algorithm>

namespace kelrin {

std::string HighlightText(std::string_view text, const HighlightSettings& highlight) {
    if (!highlight.Enabled)
        return std::string(text);
    const bool found =
        std::any_of(highlight.Words.begin(), highlight.Words.end(), [&](const std::string& word) {
            return !word.empty() && containsIgnoreCase(text, word);
        });
    if (!found)
        return std::string(text);
    return HighlightMarked(text, highlight.Color);
}

} // namespace kelrin
