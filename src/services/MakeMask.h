#pragma once

#include <string>
#include <string_view>

namespace kelrin {

// Turns nick!user@host into an address mask of one of eight shapes (commands default to 2):
//   0 the address unchanged          4 nick!*@*.*
//   1 *!user@first.domain            5 *!*@*.domain
//   2 *!user@*.domain                6 *!*@stem.*  (host up to its last ".")
//   3 *!*@first.domain               7 *!user@*
// where first is the host up to its first "." and domain what follows it. The user is used
// as it is, "~" included. Without "!" the nick is empty; without "@" the user is empty and the
// rest is the host. Any other type gives the address unchanged.
std::string MakeMask(std::string_view address, int type);

} // namespace kelrin
