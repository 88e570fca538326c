#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kelrin {

// The long-IP text of an address: the unsigned decimal a*16777216 + b*65536 + c*256 + d when
// the text begins with four dot-separated numbers of 0 to 255 (what follows the fourth is
// ignored), else "Invalid IP address.".
std::string longIpText(std::string_view dotted);
// The dotted address of a long IP given unsigned (0 .. 4294967295) or as the signed 32-bit
// number of the same bits; another number is a runtime error.
std::string dottedAddress(std::int64_t number);
// The same from text, for scripts that hold the number as text.
std::string dottedAddress(std::string_view number);

} // namespace kelrin
