#pragma once

#include <string>
#include <string_view>

namespace kelrin {

// The wildcard matcher of event entries, level masks, the ignore list and the channel list
// filter; letters compare without regard to ASCII case. In the pattern:
//   *   any sequence, the empty one included
//   ?   any one byte
//   \   the next byte is literal (a "\" that ends the pattern is a literal "\")
//   %   one space, or a run of non-space bytes; as the last character it matches the rest of
//       the text only when that rest holds no space
//   ¬   (code 172) ends the match successfully when it is last or followed by a space, and
//       fails anywhere else; in a pattern that is valid UTF-8 it is the character U+00AC, so
//       the byte 0xAC inside another UTF-8 character is an ordinary byte
// Otherwise pattern and text must end together. An empty pattern matches nothing.
// Time grows at most with pattern length × text length.
bool WildMatch(std::string_view pattern, std::string_view text);

// The text as a pattern that matches it and nothing else but its case variants: every byte
// that means something in a pattern gets a "\" before it. For text that came from elsewhere
// (a remote host, say) that must not widen a mask.
std::string escapeWild(std::string_view text);

// The longest run of literal bytes that every text the pattern matches holds, lower-cased;
// empty when there is none. Callers that offer one text to many patterns turn most of them
// away with a plain search of the lower-cased text.
std::string wildRequiredText(std::string_view pattern);

} // namespace kelrin
