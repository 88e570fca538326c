/*
 * Checks each parameter against its kind before joining it into an outgoing line, so a value that
 * would split or extend the line makes ComposeLine return nothing instead of a partial line.
 */
#include "protocol/ComposeLine.h"

#include <algorithm>

namespace kelrin {

namespace {

bool isControl(char c) {
    // Bytes 0x80 and up pass, so UTF-8 names are accepted.
    return static_cast<unsigned char>(c) < 0x20 || c == '\x7F';
}

// A word that holds none of the bytes refused, nor a space or control byte.
bool isWord(std::string_view value, std::string_view refused) {
    return !value.empty() && value.front() != ':' &&
           std::none_of(value.begin(), value.end(), [&](char c) {
               return c == ' ' || isControl(c) || refused.find(c) != std::string_view::npos;
           });
}

} // namespace

bool IsParamOfKind(ParamKind kind, std::string_view value) {
    switch (kind) {
    case ParamKind::Channel:
        return isWord(value, ",");
    case ParamKind::Nick:
        return isWord(value, ",!@");
    case ParamKind::Word:
        return isWord(value, {});
    case ParamKind::Text:
        // Text may hold spaces and a leading ':' because it follows " :"; the explicit length
        // keeps the NUL in the set.
        return value.find_first_of(std::string_view("\0\r\n", 3)) == std::string_view::npos;
    }
    return false;
}

std::optional<std::string> ComposeLine(std::string_view command,
                                       std::initializer_list<LineParam> params) {
    std::string line(command);
    for (const LineParam& param : params) {
        if (!IsParamOfKind(param.kind, param.value))
            return std::nullopt;
        line += param.kind == ParamKind::Text ? " :" : " ";
        line += param.value;
    }
    return line;
}

} // namespace kelrin
