#pragma once

#include "ChildProcess.h"
#include "TemporaryFolder.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kelrin::test {

// dante-server on a free loopback port: SOCKS4 and SOCKS5 without authentication, connecting
// to loopback only.
class DanteProxy {
public:
    DanteProxy();
    ~DanteProxy();

    std::string host() const { return "127.0.0.1"; }
    std::uint16_t port() const { return m_port; }
    std::string log() const { return m_process->output(); }
    // Ends the program now, and with it every connection it carries.
    void stop() { m_process->stop(); }

private:
    TemporaryFolder m_folder;
    std::uint16_t m_port = 0;
    std::unique_ptr<ChildProcess> m_process;
};

} // namespace kelrin::test
