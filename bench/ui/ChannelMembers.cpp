/*
 * Builds NAMES data for the benchmarks: nicks drawn from a seeded generator, so the same seed
 * gives the same list, and those words packed into reply strings.
 */
#include "ChannelMembers.h"

#include <random>

namespace kelrin::bench {

std::vector<std::string> channelNames(std::size_t members, unsigned seed) {
    std::mt19937 random(seed);
    const std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_[]";
    std::vector<std::string> words;
    words.reserve(members);
    for (std::size_t i = 0; i < members; ++i) {
        std::string nick(1, letters[random() % 52]);
        const std::size_t length = 4 + random() % 6;
        for (std::size_t c = 0; c < length; ++c)
            nick += letters[random() % letters.size()];
        nick += std::to_string(i % 10000); // distinct nicks
        const unsigned status = random() % 100;
        // Of each 100 draws, 0 and 1 give "@", 2 gives "%" and 3 to 7 give "+", so about 2, 1 and
        // 5 percent.
        const char* symbol = status < 2 ? "@" : status < 3 ? "%" : status < 8 ? "+" : "";
        words.push_back(symbol + nick);
    }
    return words;
}

std::vector<std::string> namesReplies(const std::vector<std::string>& words) {
    std::vector<std::string> replies(1);
    for (const std::string& word : words) {
        // A word opens a new reply once the current one would pass 400 bytes. Every word keeps a
        // trailing space, and empty input yields one empty reply.
        if (replies.back().size() + word.size() > 400)
            replies.emplace_back();
        replies.back() += word + " ";
    }
    return replies;
}

} // namespace kelrin::bench
