#pragma once

#include <string>
#include <string_view>

namespace kelrin {

struct HighlightSettings;
class TServerForm;

// Another user's text marked whole in the highlight colour when Highlight's Enabled is on and
// one of its words occurs in it (without regard to case): 0x03, the two-digit number of the
// mIRC palette entry of that colour ("10" when none has it), the text and a closing 0x03.
std::string HighlightText(std::string_view text, const HighlightSettings& highlight);

// HighlightText with the session's settings; the system beep sounds when the text was marked
// and Highlight's Beep is on.
std::string HighlightIncoming(TServerForm& session, std::string_view text);

} // namespace kelrin
