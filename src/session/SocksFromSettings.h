#pragma once

#include "config/SocksSettings.h"
#include "protocol/SocksProxy.h"

namespace kelrin {

// The proxy of the Socks section: none unless switched on; SOCKS4 without authentication,
// SOCKS4A and SOCKS5 with user name and password.
SocksProxy SocksFromSettings(const SocksSettings& settings);

} // namespace kelrin
