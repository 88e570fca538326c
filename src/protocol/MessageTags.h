#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelrin {

// One IRCv3 message tag; the value is unescaped and empty for a tag without '='.
struct MessageTag {
    std::string key;
    std::string value;

    bool operator==(const MessageTag&) const = default;
};

// The tags of "@key=value;key2" (the text after the '@', up to the first space). Empty items
// and items without a key are skipped; a tag given twice is kept twice, and lookups take the last
// one.
std::vector<MessageTag> parseMessageTags(std::string_view text);

// "\:" is ';', "\s" a space, "\\" a backslash, "\r" and "\n" CR and LF; a backslash before
// any other character is dropped, and so is one at the end.
std::string unescapeTagValue(std::string_view value);

} // namespace kelrin
