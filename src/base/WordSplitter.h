#pragma once

#include <string_view>

namespace kelrin {

// Splits a line into words the way IRC dispatch expects: a word is a run of anything but
// space, tab, CR and LF. The splitter views the text; the caller keeps it alive.
class WordSplitter {
public:
    WordSplitter() = default;
    explicit WordSplitter(std::string_view text)
        : m_rest(text) {}

    // Loads text as the remainder and returns its first word.
    std::string_view FirstWord(std::string_view text);
    std::string_view NextWord();
    // The remainder without its leading whitespace; may be empty.
    std::string_view RestText() const;

    static bool isSeparator(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
    static std::string_view trimLeft(std::string_view text);

private:
    std::string_view m_rest;
};

// Removes one leading ':' (the IRC trailing-parameter marker), if there is one.
inline std::string_view stripColon(std::string_view text) {
    if (!text.empty() && text.front() == ':')
        text.remove_prefix(1);
    return text;
}

} // namespace kelrin
