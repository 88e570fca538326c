/*
 * Helpers for reading command parameters: splitting at single spaces, trimming, cutting to the
 * first line, reading a mask type, and building a mask from a nick and its looked-up address.
 */
#include "interpreter/CommandWords.h"

#include "services/MakeMask.h"
#include "session/TServerForm.h"

#include <charconv>

namespace kelrin {

std::string CommandWords::Next() {
    const std::size_t space = m_rest.find(' ');
    std::string word(m_rest.substr(0, space));
    // With no space left, the word is the whole rest and the rest becomes empty, so later calls to
    // Next return "".
    m_rest = space == std::string_view::npos ? std::string_view() : m_rest.substr(space + 1);
    return word;
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string_view FirstLine(std::string_view text) {
    // The explicit length of 3 keeps the NUL in the set of stop characters.
    return text.substr(0, text.find_first_of(std::string_view("\r\n\0", 3)));
}

int MaskTypeOf(std::string_view word) {
    int type = 2;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), type);
    // A partly numeric word such as "3x" also gives 2.
    if (error != std::errc() || end != word.data() + word.size())
        return 2;
    return type;
}

std::string MaskOfNick(TServerForm& session, const std::string& nick, int type) {
    return MakeMask(nick + "!" + session.LookupAddress(nick), type);
}

} // namespace kelrin
