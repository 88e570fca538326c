// Finding the words the later passes of identifier expansion act on.
#include "base/AsciiCase.h"
#include "interpreter/ExpansionPasses.h"

namespace kelrin::expansion {

namespace {

// A literal character never ends a word, so a name followed directly by an inserted value is not
// found.
bool endsWord(const CommandText& line, std::size_t at, std::string_view endChars) {
    return at == line.size() ||
           (!line.isLiteral(at) && endChars.find(line[at]) != std::string_view::npos);
}

// The name of names that the code at position at spells, without regard to case.
std::size_t matchingName(const CommandText& line, std::size_t at,
                         std::initializer_list<std::string_view> names, std::string_view endChars) {
    const std::string_view text = std::string_view(line.text()).substr(at);
    for (std::string_view name : names) {
        // Every character of the match must be code, so a value that spells "$read" is never
        // treated as a request. Names are tried in the given order and the first that fits wins.
        if (startsWithIgnoreCase(text, name) && !line.hasLiteral(at, name.size()) &&
            endsWord(line, at + name.size(), endChars))
            return name.size();
    }
    return 0;
}

} // namespace

Token findToken(const CommandText& line, std::initializer_list<std::string_view> names,
                std::string_view endChars) {
    for (std::size_t at = line.findCode('$'); at != CommandText::npos;
         at = line.findCode('$', at + 1)) {
        // For "$$read" at 0, the name is matched from position 1 and the token is {0, 6,
        // required}. When nothing matches there, the loop goes on to the next "$".
        const bool doubled = line.isCodeAt(at, "$$");
        if (const std::size_t length = matchingName(line, at + (doubled ? 1 : 0), names, endChars))
            return {at, at + length + (doubled ? 1 : 0), doubled};
    }
    return {};
}

std::vector<CommandText> takeWords(const CommandText& line, std::size_t& at, std::size_t count) {
    std::vector<CommandText> words;
    // Each word must start after exactly one code space; a second space gives an empty word.
    // Literal spaces stay inside a word. For " a b c" with count 2 the words are "a" and "b", and
    // at ends at 4.
    while (words.size() < count && line.isCodeAt(at, " ")) {
        const std::size_t start = at + 1;
        const std::size_t space = line.findCode(' ', start);
        at = space == CommandText::npos ? line.size() : space;
        words.push_back(line.substr(start, at - start));
    }
    return words;
}

CommandText replaced(const CommandText& line, std::size_t at, std::size_t end,
                     std::string_view value) {
    // The text on each side of the range keeps its code and literal marks.
    CommandText out = line.substr(0, at);
    out.append(value, true);
    out.append(line, end);
    return out;
}

} // namespace kelrin::expansion
