/*
 * Builds a SOCKS proxy from OpenSSH: makes a host key and a client key in the temporary folder,
 * starts a private sshd on a free loopback port, then starts ssh with dynamic forwarding logged
 * into it as the current user. The order matters, since ssh needs the keys and m_sshPort, and its
 * failure message includes sshd's output. stop ends the client before sshd; because
 * ChildProcess::stop returns at once for a group already stopped, the destructor's second stop
 * after an explicit one sends no further signals.
 */
#include "SshSocksProxy.h"

#include "LoopbackPorts.h"
#include "ServerLaunch.h"

#include <pwd.h>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace kelrin::test {
namespace {

// sshd refuses to start without its privilege separation folder, which only the packaged
// service creates.
void ensurePrivilegeSeparationFolder() {
    const std::filesystem::path folder = "/run/sshd";
    std::error_code error;
    // Errors are collected in error and ignored, so a folder that cannot be made is left for sshd
    // to report.
    if (!std::filesystem::exists(folder, error))
        std::filesystem::create_directories(folder, error);
    // The mode is set even when the folder already existed.
    std::filesystem::permissions(folder, std::filesystem::perms(0755), error);
}

// The tests log in as whoever runs them (root on the test machines).
std::string currentUser() {
    const passwd* entry = getpwuid(getuid());
    // Falls back to "root" when the user id has no passwd entry.
    return entry ? entry->pw_name : "root";
}

} // namespace

SshSocksProxy::SshSocksProxy() {
    makeKeys();
    ensurePrivilegeSeparationFolder();
    const auto conf = m_folder / "sshd_config";
    // If the ssh launch below throws, the destructor does not run, but m_sshd's own destructor
    // still stops sshd.
    m_sshd = launchListening(
        "sshd",
        [&] {
            m_sshPort = freeLoopbackPort();
            writeTextFile(conf, sshdConfiguration());
            return Launch{{"/usr/sbin/sshd", "-D", "-e", "-f", conf.string()}, {m_sshPort}};
        },
        m_folder / "sshd.log");
    m_client = launchListening(
        "ssh -D",
        [&] {
            m_socksPort = freeLoopbackPort();
            return Launch{clientArguments(), {m_socksPort}};
        },
        m_folder / "ssh.log", [&] { return "sshd's output:\n" + m_sshd->output(); });
}

// Both processes are set whenever construction finished, so stop can dereference them.
SshSocksProxy::~SshSocksProxy() {
    stop();
}

void SshSocksProxy::stop() {
    m_client->stop();
    m_sshd->stop();
}

std::string SshSocksProxy::log() const {
    return "sshd:\n" + m_sshd->output() + "ssh:\n" + m_client->output();
}

void SshSocksProxy::makeKeys() {
    for (const char* key : {"host_key", "client_key"}) {
        // Both runs append to the same log, so a failure on the second key shows the first run's
        // output too.
        const auto output = m_folder / "ssh-keygen.log";
        const int exitCode = ChildProcess::run(
            {"ssh-keygen", "-q", "-t", "ed25519", "-N", "", "-f", (m_folder / key).string()},
            output);
        if (exitCode != 0)
            throw std::runtime_error("ssh-keygen failed:\n" + readTextFile(output));
    }
    // sshd accepts only the client key generated here.
    writeTextFile(m_folder / "authorized_keys", readTextFile(m_folder / "client_key.pub"));
}

// The tests run as root: root may log in with the key, and no PAM or file-mode checks apply.
std::string SshSocksProxy::sshdConfiguration() const {
    // PermitOpen limits forwarded connections to loopback destinations, which is what keeps the
    // proxy to loopback.
    std::ostringstream conf;
    conf << "Port " << m_sshPort << "\n"
         << "ListenAddress 127.0.0.1\n"
         << "HostKey " << (m_folder / "host_key").string() << "\n"
         << "PidFile " << (m_folder / "sshd.pid").string() << "\n"
         << "AuthorizedKeysFile " << (m_folder / "authorized_keys").string() << "\n"
         << "PermitRootLogin prohibit-password\n"
         << "PubkeyAuthentication yes\n"
         << "PasswordAuthentication no\n"
         << "KbdInteractiveAuthentication no\n"
         << "UsePAM no\n"
         << "StrictModes no\n"
         << "AllowTcpForwarding yes\n"
         << "PermitOpen localhost:* 127.0.0.1:*\n"
         << "X11Forwarding no\n"
         << "PrintMotd no\n"
         << "LogLevel ERROR\n";
    return conf.str();
}

std::vector<std::string> SshSocksProxy::clientArguments() const {
    // -F /dev/null skips any user ssh configuration; BatchMode stops prompts; the fresh host key
    // is accepted into a known_hosts in the folder; ExitOnForwardFailure makes ssh exit when the
    // SOCKS port is taken, so launchListening tries again on a new port.
    return {"ssh",
            "-N",
            "-D",
            "127.0.0.1:" + std::to_string(m_socksPort),
            "-F",
            "/dev/null",
            "-i",
            (m_folder / "client_key").string(),
            "-p",
            std::to_string(m_sshPort),
            "-o",
            "IdentitiesOnly=yes",
            "-o",
            "BatchMode=yes",
            "-o",
            "StrictHostKeyChecking=no",
            "-o",
            "UserKnownHostsFile=" + (m_folder / "known_hosts").string(),
            "-o",
            "ExitOnForwardFailure=yes",
            "-o",
            "LogLevel=ERROR",
            currentUser() + "@127.0.0.1"};
}

} // namespace kelrin::test
