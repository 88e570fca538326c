#include "NgircdServer.h"

#include "LoopbackPorts.h"
#include "ServerLaunch.h"

#include <sstream>
#include <stdexcept>

namespace kelrin::test {
namespace {

// ngircd generates fresh DH parameters for a second or more unless it is given some; the
// published RFC 7919 group costs nothing to write out.
std::filesystem::path makeDhParameters(const TemporaryFolder& folder) {
    const auto path = folder / "dh.pem";
    const auto log = folder / "genpkey.log";
    const int exitCode = ChildProcess::run({"openssl", "genpkey", "-genparam", "-algorithm", "DH",
                                            "-pkeyopt", "group:ffdhe2048", "-out", path.string()},
                                           log);
    if (exitCode != 0)
        throw std::runtime_error("openssl could not write DH parameters:\n" + readTextFile(log));
    return path;
}

} // namespace

NgircdServer::NgircdServer()
    : NgircdServer(Options{}) {}

NgircdServer::NgircdServer(Options options)
    : m_options(options)
    , m_certificate(makeTestCertificate(m_folder.path()))
    , m_dhParameters(makeDhParameters(m_folder)) {
    const auto conf = m_folder / "ngircd.conf";
    m_process = launchListening(
        "ngircd",
        [&] {
            m_port = freeLoopbackPort();
            m_tlsPort = freeLoopbackPort();
            writeTextFile(conf, configuration());
            return Launch{{"ngircd", "-n", "-f", conf.string()}, {m_port, m_tlsPort}};
        },
        m_folder / "ngircd.log", [&] { return configTest(); });
}

NgircdServer::~NgircdServer() = default;

// Penalties off, so load measures the client and not the server's throttle.
std::string NgircdServer::configuration() const {
    std::ostringstream conf;
    conf << "[Global]\n"
         << "Name = " << name << "\n"
         << "Info = Kelrin test server\n"
         << "AdminInfo1 = Kelrin tests\n"
         << "AdminInfo2 = loopback\n"
         << "AdminEMail = tests@kelrin.test\n"
         << "Listen = 127.0.0.1\n"
         << "Ports = " << m_port << "\n"
         << "MotdPhrase = Kelrin test server\n"
         << "[Limits]\n"
         << "MaxPenaltyTime = 0\n"
         << "MaxConnectionsIP = 0\n"
         << "[Options]\n"
         << "DNS = no\n"
         << "Ident = no\n"
         << "ScrubCTCP = no\n"
         << "PAM = no\n"
         << "RequireAuthPing = " << (m_options.requireAuthPing ? "yes" : "no") << "\n"
         << "[SSL]\n"
         << "CertFile = " << m_certificate.certificate.string() << "\n"
         << "KeyFile = " << m_certificate.key.string() << "\n"
         << "DHFile = " << m_dhParameters.string() << "\n"
         << "Ports = " << m_tlsPort << "\n";
    return conf.str();
}

std::string NgircdServer::configTest() const {
    const auto output = m_folder / "configtest.log";
    ChildProcess::run({"ngircd", "--configtest", "-f", (m_folder / "ngircd.conf").string()},
                      output);
    return "ngircd --configtest says:\n" + readTextFile(output);
}

} // namespace kelrin::test
