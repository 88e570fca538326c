/*
 * Converts alias bodies between the stored 0xFF-separated form, the editor's CR LF text and the
 * list of lines to run.
 */
#include "interpreter/AliasBody.h"

#include <algorithm>

namespace kelrin {

namespace {

constexpr char kSeparator = '\xFF';

} // namespace

AliasBodyLines aliasBodyLines(std::string_view body) {
    AliasBodyLines result;
    if (body.find(kSeparator) == std::string_view::npos) {
        result.lines.push_back(body);
        return result;
    }
    result.substituteParams = true;
    // Example: the body a, 0xFF, two spaces, b, 0xFF, c gives the lines "a" and "b"; "c" has no
    // separator after it and is dropped.
    for (std::size_t end; (end = body.find(kSeparator)) != std::string_view::npos;) {
        result.lines.push_back(body.substr(0, end));
        body.remove_prefix(end + 1);
        // A remainder of only spaces makes find_first_not_of return npos, so the skip is capped at
        // the remaining size.
        body.remove_prefix(std::min(body.find_first_not_of(' '), body.size()));
    }
    return result;
}

std::string bodyToEditorText(std::string_view body) {
    std::string text;
    for (char c : body) {
        if (c == kSeparator)
            text += "\r\n";
        else
            text += c;
    }
    return text;
}

std::string editorTextToBody(std::string_view text) {
    std::string body;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            body += kSeparator;
        } else {
            body += c;
        }
    }
    // Empty text stays an empty body, which then runs as one empty line.
    if (!body.empty() && body.back() != kSeparator)
        body += kSeparator;
    return body;
}

} // namespace kelrin
