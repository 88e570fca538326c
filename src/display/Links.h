#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace kelrin {

// A word under the mouse is a link when it is a nick in angle brackets followed by its space,
// or starts (in any case) with a web, mail, news, channel, irc or dcc prefix.
bool isLinkWord(std::string_view word);

// Wraps each link found at the start of the text or after a separator in a pair of 0x01 codes.
// Links that are neither channels nor DCC go to catchUrl while hyperlinkHandler (the server's
// Hyperlinks/Handler setting) is below 2.
std::string MarkLinks(std::string_view text, int hyperlinkHandler,
                      const std::function<void(std::string_view link)>& catchUrl = {});

} // namespace kelrin
