#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace kelrin {

// What a parameter of a line the client builds by itself may hold. Such lines often carry
// names a server or another user chose; one that would change the line's shape (a space, a
// comma splitting a target list, a ':' that starts the trailing text, a line end) or put a
// control byte on the wire makes the line unsendable.
enum class ParamKind {
    Channel, // one word: no space, comma, control byte or leading ':'
    Nick,    // one word: no space, comma, '!', '@', control byte or leading ':'
    Word,    // one word: no space, control byte or leading ':'
    Text,    // the trailing text: no NUL, CR or LF
};

struct LineParam {
    ParamKind kind;
    std::string_view value;
};

bool IsParamOfKind(ParamKind kind, std::string_view value);

// The command and its parameters joined by spaces, a Text parameter (last) after " :";
// nothing when a parameter is not of its kind.
std::optional<std::string> ComposeLine(std::string_view command,
                                       std::initializer_list<LineParam> params);

} // namespace kelrin
