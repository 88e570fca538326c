/*
 * Hands out a line's words one at a time: FirstWord loads the text as the remainder, and each
 * NextWord trims leading separators and cuts one word off it.
 */
#include "base/WordSplitter.h"

namespace kelrin {

std::string_view WordSplitter::trimLeft(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isSeparator(text[i]))
        ++i;
    return text.substr(i);
}

std::string_view WordSplitter::FirstWord(std::string_view text) {
    m_rest = text;
    return NextWord();
}

std::string_view WordSplitter::NextWord() {
    m_rest = trimLeft(m_rest);
    std::size_t end = 0;
    while (end < m_rest.size() && !isSeparator(m_rest[end]))
        ++end;
    // With nothing but separators left, the word is empty.
    std::string_view word = m_rest.substr(0, end);
    m_rest.remove_prefix(end);
    return word;
}

std::string_view WordSplitter::RestText() const {
    return trimLeft(m_rest);
}

} // namespace kelrin
