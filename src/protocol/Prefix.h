#pragma once

#include <string_view>

namespace kelrin {

// The sender of a line: "nick!user@host" gives nick and "user@host"; a server name gives an
// empty nick and the name as the address.
struct Prefix {
    std::string_view nick;
    std::string_view address;
};

Prefix splitPrefix(std::string_view prefix);

} // namespace kelrin
