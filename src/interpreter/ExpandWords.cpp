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

// An empty value drops the word.
void appendValue(CommandText& out, std::string_view value, bool literal) {
    if (value.empty())
        return;
    out.append(value, literal);
    out.append(' ');
}

// A mark or request stays as code for the later passes; anything else is an identifier or
// a variable, whose value is literal. False when the word was required ("$$name") and its
// value is empty.
bool appendDollarWord(ExpansionHost& host, std::string_view word, CommandText& out) {
    const std::string lowered = toLowerAscii(word);
    const bool required = lowered.size() > 2 && lowered.starts_with("$$");
    const std::string_view name = std::string_view(lowered).substr(required ? 1 : 0);
    if (name == "$+" || name == "$#") {
        appendValue(out, name, false);
    } else if (isRequestWord(name)) {
        appendValue(out, lowered, false);
    } else if (name.find("$?=") != std::string_view::npos) {
        appendValue(out, word, false);
    } else {
        const std::string value = host.Value(name.substr(1));
        appendValue(out, value, true);
        return !(required && value.empty());
    }
    return true;
}

bool appendCodeWord(ExpansionHost& host, std::string_view word, CommandText& out) {
    if (std::optional<std::string> escaped = escape(word))
        appendValue(out, *escaped, true);
    else if (word == "#")
        appendValue(out, host.Audience(), true);
    else if (!word.starts_with('$'))
        appendValue(out, word, false);
    else
        return appendDollarWord(host, word, out);
    return true;
}

} // namespace

bool expandWords(ExpansionHost& host, const CommandText& line, CommandText& out) {
    bool satisfied = true;
    forEachCodeWord(line, [&](std::size_t at, std::size_t length) {
        if (length == 0)
            return;
        if (line.hasLiteral(at, length)) {
            out.append(line, at, length);
            out.append(' ');
            return;
        }
        satisfied = appendCodeWord(host, std::string_view(line.text()).substr(at, length), out) &&
                    satisfied;
    });
    return satisfied;
}

} // namespace kelrin::expansion
