#pragma once

#include "ChildProcess.h"
#include "TemporaryFolder.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kelrin::test {

// microsocks on a free loopback port: SOCKS5 with RFC 1929 user name and password.
class MicrosocksProxy {
public:
    MicrosocksProxy(std::string user, std::string password);
    ~MicrosocksProxy();

    std::string host() const { return "127.0.0.1"; }
    std::uint16_t port() const { return m_port; }
    const std::string& user() const { return m_user; }
    const std::string& password() const { return m_password; }
    std::string log() const { return m_process->output(); }
    // Ends the program now, and with it every connection it carries.
    void stop() { m_process->stop(); }

private:
    TemporaryFolder m_folder;
    std::string m_user;
    std::string m_password;
    std::uint16_t m_port = 0;
    std::unique_ptr<ChildProcess> m_process;
};

} // namespace kelrin::test
