/*
 * Runs danted as a SOCKS server without authentication on a free loopback port, writing its
 * configuration into the object's temporary folder and starting it through launchListening, which
 * retries when the port is lost.
 */
#include "DanteProxy.h"

#include "LoopbackPorts.h"
#include "ServerLaunch.h"

#include <sstream>

namespace kelrin::test {
namespace {

std::string configuration(std::uint16_t port) {
    std::ostringstream conf;
    conf << "logoutput: stderr\n"
         << "internal: 127.0.0.1 port = " << port << "\n"
         << "external: 127.0.0.1\n"
         << "clientmethod: none\n"
         << "socksmethod: none\n"
         << "user.privileged: root\n"
         << "user.unprivileged: nobody\n"
         << "client pass {\n"
         << "    from: 127.0.0.0/8 to: 0.0.0.0/0\n"
         << "}\n"
         << "socks pass {\n"
         << "    from: 127.0.0.0/8 to: 127.0.0.0/8\n"
         << "    command: connect\n"
         << "    protocol: tcp\n"
         << "}\n";
    return conf.str();
}

} // namespace

DanteProxy::DanteProxy() {
    const auto conf = m_folder / "danted.conf";
    const auto pidFile = m_folder / "danted.pid";
    // The lambda runs on every launch attempt, so each retry picks a new port and rewrites
    // danted.conf; m_port ends holding the port of the attempt that came up.
    m_process = launchListening(
        "danted",
        [&] {
            m_port = freeLoopbackPort();
            writeTextFile(conf, configuration(m_port));
            return Launch{{"danted", "-f", conf.string(), "-p", pidFile.string()}, {m_port}};
        },
        m_folder / "danted.log");
}

DanteProxy::~DanteProxy() = default;

} // namespace kelrin::test
