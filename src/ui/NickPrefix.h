#pragma once

#include <string_view>

namespace kelrin {

// The status symbols a nick-list entry may carry in front of the nick.
inline constexpr std::string_view kNickPrefixes = "~.&@%+";

// The five symbols the server announced for owner, admin, operator, half-operator and voice;
// 0 while unknown, which matches nothing.
struct TPrefixChars {
    char Owner = 0;
    char Admin = 0;
    char Op = 0;
    char HalfOp = 0;
    char Voice = 0;
};

} // namespace kelrin
