/*
 * Fills a command line's "$N" and "$$N" spots with the words of a popup's parameters. popupWords
 * splits the parameters once, and FillPopupParams copies the text character by character, putting
 * a word in at each marker it finds.
 */
#include "interpreter/PopupParams.h"

#include <vector>

namespace kelrin {

namespace {

constexpr std::size_t kPositions = 9;

// Words are split on single spaces, and an empty word ends the list. For example, "a  b" gives
// only ["a"], because after "a " the rest " b" starts with a space. A list of nine words stops any
// further split.
std::vector<std::string_view> popupWords(std::string_view params) {
    std::vector<std::string_view> words;
    while (words.size() < kPositions) {
        const std::size_t space = params.find(' ');
        const std::string_view word = params.substr(0, space);
        if (word.empty())
            break;
        words.push_back(word);
        if (space == std::string_view::npos)
            break;
        params.remove_prefix(space + 1);
    }
    return words;
}

} // namespace

CommandText FillPopupParams(const CommandText& text, std::string_view params) {
    const std::vector<std::string_view> words = popupWords(params);
    CommandText line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool doubled = text.isCodeAt(i, "$$");
        const std::size_t digitAt = i + (doubled ? 2 : 1);
        const char digit = digitAt < text.size() ? text[digitAt] : '\0';
        // Only a "$" written in code with a digit also written in code is a marker. A "$" or a
        // digit that came from outside is copied as it stands. For example, "$$2" with words ["x"]
        // finds no second word, so it leaves "$".
        if (!text.isCodeAt(i, "$") || digit < '1' || digit > '9' || text.isLiteral(digitAt)) {
            line.append(text, i, 1);
            continue;
        }
        const auto index = static_cast<std::size_t>(digit - '1');
        if (index < words.size())
            line.append(words[index], true);
        else if (doubled)
            line.append('$');
        // Jumping to the digit lets the loop's ++i step past it. Words are appended to line, not
        // text, so they are never scanned again.
        i = digitAt;
    }
    return line;
}

} // namespace kelrin
