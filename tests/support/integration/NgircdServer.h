#pragma once

#include "ChildProcess.h"
#include "TemporaryFolder.h"
#include "TestCertificate.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kelrin::test {

// A real ngircd on free loopback ports, plain and TLS (with a certificate made for it), from
// a generated configuration in a temporary folder. Stopped by PID when destroyed.
class NgircdServer {
public:
    struct Options {
        // The server PINGs every new client and registers it only after the PONG.
        bool requireAuthPing = false;
    };

    NgircdServer();
    explicit NgircdServer(Options options);
    ~NgircdServer();

    static constexpr const char* name = "irc.kelrin.test";
    std::string host() const { return "127.0.0.1"; }
    std::uint16_t port() const { return m_port; }
    std::uint16_t tlsPort() const { return m_tlsPort; }
    const CertificateFiles& certificate() const { return m_certificate; }
    pid_t pid() const { return m_process->pid(); }
    // The server's log so far, for failure messages.
    std::string log() const { return m_process->output(); }
    // Ends the program now, and with it every connection it carries.
    void stop() { m_process->stop(); }

private:
    std::string configuration() const;
    std::string configTest() const;

    Options m_options;
    TemporaryFolder m_folder;
    CertificateFiles m_certificate;
    std::filesystem::path m_dhParameters;
    std::uint16_t m_port = 0;
    std::uint16_t m_tlsPort = 0;
    std::unique_ptr<ChildProcess> m_process;
};

} // namespace kelrin::test
