// Pass 1 of identifier expansion: every word of the line to its value.
#include "base/AsciiCase.h"
#include "interpreter/ExpansionPasses.h"
#include "interpreter/SubstituteParams.h"

#include <array>
#include <charconv>
#include <optional>

namespace kelrin::expansion {

namespace {

// Words kept for the later passes that read what follows them.
constexpr std::array<std::string_view, 5> kRequestWords = {"$file", "$-file", "$read", "$readini",
                                                           "$dde"};

std::optional<int> decimal(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || text.front() == '-' || error != std::errc() ||
        end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// "\-65" is "A"; "\065" is a space and "A". Anything else is no escape.
std::optional<std::string> escape(std::string_view word) {
    if ((word.size() != 4 && word.size() != 5) || word.front() != '\\')
        return std::nullopt;
    const bool bare = word[1] == '-';
    const std::optional<int> code = decimal(word.substr(bare ? 2 : 1));
    if (!code || *code > 255)
        return std::nullopt;
    std::string value = bare ? "" : " ";
    value += static_cast<char>(*code);
    return value;
}

bool isRequestWord(std::string_view lowered) {
    for (std::string_view name : kRequestWords) {
        if (lowered == name)
            return true;
    }
    return false;
}

struct WordValue {
    CommandText value;
    bool missingRequired = false;
};

WordValue codeWordValue(ExpansionHost& host, std::string_view word) {
    if (std::optional<std::string> escaped = escape(word))
        return {CommandText::literal(*escaped)};
    if (word == "#")
        return {CommandText::literal(host.Audience())};
    if (!word.starts_with('$'))
        return {CommandText(word)};
    const std::string lowered = toLowerAscii(word);
    const bool required = lowered.size() > 2 && lowered.starts_with("$$");
    const std::string_view name = std::string_view(lowered).substr(required ? 1 : 0);
    if (name == "$+" || name == "$#")
        return {CommandText(name)};
    if (isRequestWord(name))
        return {CommandText(lowered)};
    if (name.find("$?=") != std::string_view::npos)
        return {CommandText(word)};
    std::string value = host.Value(name.substr(1));
    const bool missing = required && value.empty();
    return {CommandText::literal(value), missing};
}

} // namespace

bool expandWords(ExpansionHost& host, const CommandText& line, CommandText& out) {
    bool satisfied = true;
    forEachCodeWord(line, [&](std::size_t at, std::size_t length) {
        if (length == 0)
            return;
        const WordValue word =
            line.hasLiteral(at, length)
                ? WordValue{line.substr(at, length)}
                : codeWordValue(host, std::string_view(line.text()).substr(at, length));
        satisfied = satisfied && !word.missingRequired;
        if (word.value.empty())
            return;
        out.append(word.value);
        out.append(' ');
    });
    return satisfied;
}

} // namespace kelrin::expansion
