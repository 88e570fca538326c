/*
 * Replaces parameter marks in a line with slices of a parameter text. paramLists cuts params once
 * into up to nine word and rest slices. SubstituteParams then walks the line's code words, swaps
 * each mark for its slice copied from params, and rebuilds the line with single spaces, noting any
 * required mark left empty.
 */
#include "interpreter/SubstituteParams.h"

#include <algorithm>
#include <array>
#include <optional>

namespace kelrin {

namespace {

constexpr std::size_t kConsidered = 512;
constexpr std::size_t kPositions = 9;

// Slices of the parameters: a missing word is empty.
struct Slice {
    std::size_t at = 0;
    std::size_t length = 0;
};

struct ParamLists {
    std::array<Slice, kPositions> words;
    std::array<Slice, kPositions> rests;
};

ParamLists paramLists(std::string_view params) {
    // End of the text used: the first word plus up to 512 characters after it. With no space at
    // all, the whole text counts.
    const std::size_t end =
        std::min(params.size(), std::min(params.find(' '), params.size()) + kConsidered);
    ParamLists lists;
    std::size_t at = 0;
    // Example: "a b" gives word 0 "a", rest 0 "a b", and word 1 and rest 1 "b". Later positions
    // stay empty once at passes end.
    for (std::size_t i = 0; i < kPositions && at <= end; ++i) {
        const std::size_t space = std::min(params.find(' ', at), end);
        lists.rests[i] = {at, end - at};
        lists.words[i] = {at, space - at};
        at = space + 1;
    }
    return lists;
}

std::size_t positionOf(char digit) {
    // '0' and '1' both give position 0, and '9' gives 8.
    return digit == '0' ? 0 : static_cast<std::size_t>(digit - '1');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

Substitution SubstituteParams(const CommandText& line, const CommandText& params) {
    const ParamLists lists = paramLists(params.text());
    Substitution result;
    forEachCodeWord(line, [&](std::size_t at, std::size_t length) {
        const CommandText word = line.substr(at, length);
        std::optional<Slice> value;
        const std::string& text = word.text();
        if (!word.hasLiteral() && text.size() >= 2) {
            const bool required = text.size() >= 3 && text.starts_with("$$") && isDigit(text[2]);
            if (required || (text[0] == '$' && isDigit(text[1]))) {
                value = lists.words[positionOf(text[required ? 2 : 1])];
                if (required && value->length == 0)
                    result.missingRequired = true;
            } else if (text[0] == '*' && isDigit(text[1])) {
                value = lists.rests[positionOf(text[1])];
            }
        }
        // Empty values and empty plain words (from doubled spaces) are dropped, so no double space
        // comes back.
        if (value ? value->length == 0 : word.empty())
            return;
        if (!result.line.empty())
            result.line.append(' ');
        if (value)
            result.line.append(params, value->at, value->length);
        else
            result.line.append(word);
    });
    return result;
}

} // namespace kelrin
