#pragma once

#include "display/Color.h"

#include <string>
#include <string_view>

namespace kelrin {

struct HighlightSettings;

// The user's own text marked whole in the highlight colour when Highlight's Enabled and Own
// are on (a command, starting with "/", never is): 0x03, the two-digit number of the mIRC
// palette entry of that colour ("10" when none has it), the text and a closing 0x03.
std::string HighlightOwnText(std::string_view text, const HighlightSettings& highlight);

// Text marked whole in a colour: 0x03, the two-digit number of the mIRC palette entry of that
// colour ("10" when none has it), the text and a closing 0x03.
std::string HighlightMarked(std::string_view text, TColor color);

// The echo of the user's own text, links marked: "<nick> text", or "> text" with
// HideOwnNick.
std::string OwnEchoLine(std::string_view nick, std::string_view text, bool hideOwnNick);

} // namespace kelrin
