#pragma once

#include "ui/NickPrefix.h"

#include <string>
#include <string_view>
#include <vector>

namespace kelrin::bench {

// The status symbols of a common server.
inline const TPrefixChars kServerPrefixes{'~', '&', '@', '%', '+'};

// NAMES words of a large channel: nicks of 5 to 14 characters in random order, a few with
// a status symbol, as a network of that size lists them.
std::vector<std::string> channelNames(std::size_t members, unsigned seed = 1);

// A NAMES word without its status symbol.
inline std::string_view plainNick(std::string_view word) {
    return word.substr(word.find_first_not_of("@%+"));
}

// The words joined into 353 replies of about 400 bytes each.
std::vector<std::string> namesReplies(const std::vector<std::string>& words);

} // namespace kelrin::bench
