#include "interpreter/SubstituteParams.h"

#include <array>
#include <optional>

namespace kelrin {

namespace {

constexpr std::size_t kConsidered = 512;
constexpr std::size_t kPositions = 9;

struct ParamLists {
    std::array<std::string_view, kPositions> words; // a missing word is empty
    std::array<std::string_view, kPositions> rests;
};

std::string_view afterFirstSpace(std::string_view text) {
    const std::size_t space = text.find(' ');
    return space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
}

ParamLists paramLists(std::string_view params) {
    params = params.substr(0, std::min(params.find(' '), params.size()) + kConsidered);
    ParamLists lists;
    std::string_view rest = params;
    for (std::size_t i = 0; i < kPositions; ++i) {
        lists.rests[i] = rest;
        lists.words[i] = rest.substr(0, rest.find(' '));
        rest = afterFirstSpace(rest);
    }
    return lists;
}

std::size_t positionOf(char digit) {
    return digit == '0' ? 0 : static_cast<std::size_t>(digit - '1');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

Substitution SubstituteParams(const CommandText& line, std::string_view params) {
    const ParamLists lists = paramLists(params);
    Substitution result;
    forEachCodeWord(line, [&](std::size_t at, std::size_t length) {
        const CommandText word = line.substr(at, length);
        std::optional<std::string_view> value;
        const std::string& text = word.text();
        if (!word.hasLiteral() && text.size() >= 2) {
            const bool required = text.size() >= 3 && text.starts_with("$$") && isDigit(text[2]);
            if (required || (text[0] == '$' && isDigit(text[1]))) {
                value = lists.words[positionOf(text[required ? 2 : 1])];
                if (required && value->empty())
                    result.missingRequired = true;
            } else if (text[0] == '*' && isDigit(text[1])) {
                value = lists.rests[positionOf(text[1])];
            }
        }
        if (value ? value->empty() : word.empty())
            return;
        if (!result.line.empty())
            result.line.append(' ');
        if (value)
            result.line.append(*value, true);
        else
            result.line.append(word);
    });
    return result;
}

} // namespace kelrin
