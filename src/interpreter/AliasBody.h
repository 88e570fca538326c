#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelrin {

// How an alias body runs. A body with 0xFF separators is a list of lines, each run after its
// parameters are filled in; text after the last 0xFF is not run and spaces at the start of a
// line after a separator are skipped. A body without any 0xFF is one line run as it is,
// without filling in parameters.
struct AliasBodyLines {
    bool substituteParams = false;
    std::vector<std::string_view> lines; // views into the body
};

AliasBodyLines aliasBodyLines(std::string_view body);

// The editor shows a body with CR LF between lines; every line of a body, the last one
// included, is followed by 0xFF.
std::string bodyToEditorText(std::string_view body);
// Any line break (CR LF, LF or CR) separates lines, and a last line without one is
// terminated too, so that it runs.
std::string editorTextToBody(std::string_view text);

} // namespace kelrin
