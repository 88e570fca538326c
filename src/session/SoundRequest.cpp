/*
 * Splits a sound request into its file name and message, checks that a name from outside cannot
 * leave a folder, and computes the sounds-alike code that SoundIndex keys files by.
 */
#include "session/SoundRequest.h"

#include "base/AsciiCase.h"

#include <algorithm>

namespace kelrin {

namespace {

// The name in quotes without them and its escapes; the position after the closing quote.
std::size_t quotedName(std::string_view text, std::string& name) {
    // Reading starts after the opening quote. A backslash is dropped and the next character is
    // taken as it is, so "a \"b\"" gives the name a "b".
    std::size_t at = 1;
    for (; at < text.size() && text[at] != '"'; ++at) {
        if (text[at] == '\\' && at + 1 < text.size())
            ++at;
        name += text[at];
    }
    // An unclosed quote takes the rest of the text as the name, and min keeps the position at the
    // text's end.
    return std::min(at + 1, text.size());
}

std::size_t wordEnd(std::string_view text) {
    // The brackets stay in the name: "<my song.wav> hi" gives File "<my song.wav>" and Text "hi".
    // Without a '>' the whole text becomes the name. front() needs a non-empty text, which
    // ParseSoundRequest ensures.
    if (text.front() == '<') {
        const std::size_t close = text.find('>');
        return close == std::string_view::npos ? text.size() : close + 1;
    }
    return std::min(text.find(' '), text.size());
}

} // namespace

SoundRequest ParseSoundRequest(std::string_view request) {
    // Leading spaces are skipped; a request of only spaces yields an empty File and Text.
    request.remove_prefix(std::min(request.find_first_not_of(' '), request.size()));
    SoundRequest result;
    if (request.empty())
        return result;
    std::size_t end = 0;
    if (request.front() == '"') {
        end = quotedName(request, result.File);
    } else {
        end = wordEnd(request);
        result.File = request.substr(0, end);
    }
    std::string_view rest = request.substr(end);
    rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
    result.Text = rest;
    return result;
}

bool IsPlainFileName(std::string_view name) {
    // The explicit length 3 puts the NUL into the separator set.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::string SoundCode(std::string_view name) {
    // kDigits holds one digit per letter from A to Z; a '0' digit means the letter is dropped.
    static constexpr std::string_view kDigits = "01230120022455012623010202";
    std::string code;
    for (const char c : name) {
        const char upper = toUpperAscii(c);
        if (upper < 'A' || upper > 'Z')
            continue;
        const char digit = kDigits[static_cast<std::size_t>(upper - 'A')];
        // A dropped letter or a non-letter leaves code.back() unchanged, so two letters with the
        // same digit still give one digit even when such characters stand between them.
        if (digit != '0' && (code.empty() || code.back() != digit))
            code += digit;
    }
    return code;
}

} // namespace kelrin
