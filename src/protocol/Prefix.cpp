/*
 * Splits a sender prefix at its first '!' into a nick and an address, capping the address at 512
 * characters.
 */
#include "protocol/Prefix.h"

namespace kelrin {

namespace {
constexpr std::size_t kMaxAddress = 512;
}

Prefix splitPrefix(std::string_view prefix) {
    const std::size_t bang = prefix.find('!');
    if (bang == std::string_view::npos)
        return {{}, prefix};
    return {prefix.substr(0, bang), prefix.substr(bang + 1, kMaxAddress)};
}

} // namespace kelrin
