#include "ui/ChannelModes.h"

#include "base/WordSplitter.h"
#include "display/ControlCodes.h"

namespace kelrin {

namespace {

void applyWord(std::string& modes, std::string_view word) {
    bool adding = true;
    for (char c : word) {
        if (c == '+' || c == '-') {
            adding = c == '+';
        } else if (adding) {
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
    for (std::string_view word = words.NextWord(); !word.empty(); word = words.NextWord()) {
        if (word.front() == '-')
            applyWord(result, word);
    }
    return result;
}

std::string ChannelCaption(std::string_view name, std::string_view modes, std::string_view topic) {
    return std::string(name) + " [" + std::string(modes) + "]: " + StripCodes(topic);
}

} // namespace kelrin
