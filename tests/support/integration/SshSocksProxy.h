#pragma once

#include "ChildProcess.h"
#include "TemporaryFolder.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kelrin::test {

// OpenSSH dynamic forwarding as a SOCKS4, SOCKS4A and SOCKS5 proxy: a throw-away sshd on
// loopback with its own host key and one authorized key, and "ssh -N -D" logged into it. The
// proxy reaches loopback destinations only.
class SshSocksProxy {
public:
    SshSocksProxy();
    ~SshSocksProxy();

    std::string host() const { return "127.0.0.1"; }
    std::uint16_t port() const { return m_socksPort; }
    std::string log() const;
    // Ends ssh and sshd now, and with them every connection they carry.
    void stop();

private:
    void makeKeys();
    std::string sshdConfiguration() const;
    std::vector<std::string> clientArguments() const;

    TemporaryFolder m_folder;
    std::uint16_t m_sshPort = 0;
    std::uint16_t m_socksPort = 0;
    std::unique_ptr<ChildProcess> m_sshd;   // stopped after the client
    std::unique_ptr<ChildProcess> m_client; // stopped first
};

} // namespace kelrin::test
