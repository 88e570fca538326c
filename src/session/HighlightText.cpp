/*
 * Marks another user's text in the highlight colour when one of the configured words occurs in it.
 * HighlightIncoming adds the optional beep, using the session's settings.
 */
#include "session/HighlightText.h"

#include "base/AsciiCase.h"
#include "config/ProfileSections.h"
#include "session/TServerForm.h"
#include "ui/OwnText.h"
#include "ui/ServerMainWindow.h"

#include <algorithm>

namespace kelrin {

namespace {

bool hasHighlightWord(std::string_view text, const HighlightSettings& highlight) {
    return highlight.Enabled && std::any_of(highlight.Words.begin(), highlight.Words.end(),
                                            [&](const std::string& word) {
                                                // Empty words are skipped. A word is found anywhere
                                                // in the text, not only as a whole word.
                                                return !word.empty() &&
                                                       containsIgnoreCase(text, word);
                                            });
}

} // namespace

std::string HighlightText(std::string_view text, const HighlightSettings& highlight) {
    if (!hasHighlightWord(text, highlight))
        return std::string(text);
    return HighlightMarked(text, highlight.Color);
}

std::string HighlightIncoming(TServerForm& session, std::string_view text) {
    const HighlightSettings& highlight = session.Settings().Highlight;
    if (!hasHighlightWord(text, highlight))
        return std::string(text);
    // The beep sounds only after the word check has passed, before the marked text is built.
    if (highlight.Beep)
        session.Services().Main.Beep();
    return HighlightMarked(text, highlight.Color);
}

} // namespace kelrin
