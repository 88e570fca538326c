#include "session/SocksFromSettings.h"

namespace kelrin {

namespace {

SocksProxy::Version versionOf(SocksVersion version) {
    switch (version) {
    case SocksVersion::Socks4:
        return SocksProxy::Version::Socks4;
    case SocksVersion::Socks4a:
        return SocksProxy::Version::Socks4A;
    case SocksVersion::Socks5:
        return SocksProxy::Version::Socks5;
    case SocksVersion::None:
        break;
    }
    return SocksProxy::Version::None;
}

} // namespace

SocksProxy SocksFromSettings(const SocksSettings& settings) {
    SocksProxy proxy;
    proxy.version = versionOf(settings.effectiveVersion());
    proxy.host = settings.Host;
    proxy.port = settings.Port;
    proxy.userId = settings.User;
    proxy.password = settings.Pass;
    proxy.authentication = proxy.version == SocksProxy::Version::Socks4
                               ? SocksProxy::Authentication::None
                               : SocksProxy::Authentication::UserPassword;
    return proxy;
}

} // namespace kelrin
