#pragma once

#include <string>

namespace kelrin {

// The proxy a server connection goes through. SOCKS4 and SOCKS4A send userId as their user
// ID; SOCKS5 offers user name and password (RFC 1929) when authentication asks for it.
struct SocksProxy {
    enum class Version { None, Socks4, Socks4A, Socks5 };
    enum class Authentication { None, UserPassword };

    Version version = Version::None;
    std::string host;
    int port = 1080;
    std::string userId;
    std::string password;
    Authentication authentication = Authentication::None;

    bool enabled() const { return version != Version::None; }
};

} // namespace kelrin
