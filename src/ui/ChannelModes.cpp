/*
 * Keeps a channel's mode letters in step with mode changes and builds window captions from the
 * name, the modes and the topic with its control codes stripped. ApplyModeChange runs the first
 * word of the change through applyWord, then each later word that begins with "-". The short
 * caption cuts the stripped topic by characters through prefixBytes.
 */
#include "ui/ChannelModes.h"

#include "base/TextCodec.h"
#include "base/WordSplitter.h"
#include "display/ControlCodes.h"

namespace kelrin {

namespace {

constexpr std::size_t kShortTopic = 50;

// Bytes of the first count characters: a UTF-8 character is its lead byte and the
// continuation bytes after it.
std::size_t prefixBytes(std::string_view text, std::size_t count) {
    // Text that is not valid UTF-8 has no character boundaries to go by, so it is cut by bytes: a
    // 60-byte topic keeps 50.
    if (!isValidUtf8(text))
        return std::min(count, text.size());
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The counter rises at each byte that is not a continuation byte. When it already equals
        // count at such a byte, that byte starts the next character and the prefix ends before it:
        // for "aéb" with count 2, the result is 3 bytes, "aé".
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && characters++ == count)
            return i;
    }
    // A text with no more than count characters is kept whole.
    return text.size();
}

void applyWord(std::string& modes, std::string_view word) {
    bool adding = true;
    for (char c : word) {
        if (c == '+' || c == '-') {
            // A sign sets the direction for the letters after it, up to the next sign; a word with
            // no leading sign adds.
            adding = c == '+';
        } else if (adding) {
            // Adding a letter that is already there keeps a single copy.
            if (modes.find(c) == std::string::npos)
                modes += c;
        } else {
            std::erase(modes, c);
        }
    }
}

} // namespace

std::string ApplyModeChange(std::string_view modes, std::string_view change) {
    std::string result(modes);
    WordSplitter words;
    applyWord(result, words.FirstWord(change));
    // Words that do not start with "-" are skipped, so a parameter such as the key in "+k key"
    // never adds letters.
    for (std::string_view word = words.NextWord(); !word.empty(); word = words.NextWord()) {
        if (word.front() == '-')
            applyWord(result, word);
    }
    return result;
}

std::string ChannelCaption(std::string_view name, std::string_view modes, std::string_view topic) {
    return std::string(name) + " [" + std::string(modes) + "]: " + StripCodes(topic);
}

std::string ShortChannelCaption(std::string_view name, std::string_view modes,
                                std::string_view topic) {
    const std::string plain = StripCodes(topic);
    const std::string_view shown =
        std::string_view(plain).substr(0, prefixBytes(plain, kShortTopic));
    // The "..." is appended even when the topic is shorter than the cut.
    return std::string(name) + " [" + std::string(modes) + "]: " + std::string(shown) + "...";
}

} // namespace kelrin
