#pragma once

#include <string>

namespace kelrin {

// The identity a connection registers with.
struct TUser {
    std::string Nick;
    std::string AltNick;
    std::string Password;
    std::string UserName;
    std::string Email;
};

} // namespace kelrin
