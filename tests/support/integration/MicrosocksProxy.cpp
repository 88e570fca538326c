/*
 * Starts microsocks on a free loopback port with the given user name and password through
 * launchListening; the prepare lambda picks a fresh port on every attempt and m_port keeps the one
 * that came up.
 */
#include "MicrosocksProxy.h"

#include "LoopbackPorts.h"
#include "ServerLaunch.h"

namespace kelrin::test {

MicrosocksProxy::MicrosocksProxy(std::string user, std::string password)
    : m_user(std::move(user))
    , m_password(std::move(password)) {
    m_process = launchListening(
        "microsocks",
        [&] {
            m_port = freeLoopbackPort();
            return Launch{{"microsocks", "-i", "127.0.0.1", "-p", std::to_string(m_port), "-u",
                           m_user, "-P", m_password},
                          {m_port}};
        },
        m_folder / "microsocks.log");
}

MicrosocksProxy::~MicrosocksProxy() = default;

} // namespace kelrin::test
