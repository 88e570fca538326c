#pragma once

#include <string>

namespace kelrin {

enum class SocksVersion { None, Socks4, Socks4A, Socks5 };

enum class SocksAuthentication { None, UserPassword };

// The proxy a server connection goes through. SOCKS4 and SOCKS4A send userId as their user
// ID; SOCKS5 offers user name and password (RFC 1929) when authentication asks for it.
struct SocksSettings {
    SocksVersion version = SocksVersion::None;
    std::string host;
    int port = 1080;
    std::string userId;
    std::string password;
    SocksAuthentication authentication = SocksAuthentication::None;

    bool enabled() const { return version != SocksVersion::None; }
};

} // namespace kelrin
