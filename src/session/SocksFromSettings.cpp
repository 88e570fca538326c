/*
 * Copies the Socks settings field by field into the proxy description the connection engine uses,
 * choosing the authentication from the version that the settings report as in effect.
 */
#include "session/SocksFromSettings.h"

namespace kelrin {

SocksProxy SocksFromSettings(const SocksSettings& settings) {
    SocksProxy proxy;
    proxy.version = settings.effectiveVersion();
    proxy.host = settings.Host;
    proxy.port = settings.Port;
    proxy.userId = settings.User;
    proxy.password = settings.Pass;
    // Only SOCKS4 goes without authentication; every other effective version is given user and
    // password, even when both are empty.
    proxy.authentication = proxy.version == SocksProxy::Version::Socks4
                               ? SocksProxy::Authentication::None
                               : SocksProxy::Authentication::UserPassword;
    return proxy;
}

} // namespace kelrin
