/*
 * Brings up ngircd for tests: makes a certificate and DH parameters in the object's temporary
 * folder, fills the configuration template, appends a TLS section and starts the server through
 * launchListening, which waits for both the plain and TLS ports. If the server never comes up,
 * configTest adds ngircd's own check of the written configuration to the error.
 */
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
    // A failure throws with openssl's captured output.
    if (exitCode != 0)
        throw std::runtime_error("openssl could not write DH parameters:\n" + readTextFile(log));
    return path;
}

} // namespace

NgircdServer::NgircdServer()
    : NgircdServer(Options{}) {}

// Members are initialised in declaration order, so m_folder already exists when the certificate
// and DH files are written into it.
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
            // Both ports are listed, so the server counts as up only once plain and TLS both
            // accept.
            return Launch{{"ngircd", "-n", "-f", conf.string()}, {m_port, m_tlsPort}};
        },
        m_folder / "ngircd.log", [&] { return configTest(); });
}

NgircdServer::~NgircdServer() = default;

// The configuration ./run uses too, from its template, with a TLS section.
std::string NgircdServer::configuration() const {
    std::string conf = readTextFile(KELRIN_NGIRCD_TEMPLATE);
    const auto fill = [&conf](const std::string& name, const std::string& value) {
        // Replaces every occurrence of the placeholder, not only the first.
        for (std::size_t at = conf.find(name); at != std::string::npos; at = conf.find(name, at))
            conf.replace(at, name.size(), value);
    };
    fill("@PORT@", std::to_string(m_port));
    fill("@REQUIRE_AUTH_PING@", m_options.requireAuthPing ? "yes" : "no");
    std::ostringstream tls;
    tls << "[SSL]\n"
        << "CertFile = " << m_certificate.certificate.string() << "\n"
        << "KeyFile = " << m_certificate.key.string() << "\n"
        << "DHFile = " << m_dhParameters.string() << "\n"
        << "Ports = " << m_tlsPort << "\n";
    // The TLS section is appended after everything the template holds.
    return conf + tls.str();
}

std::string NgircdServer::configTest() const {
    const auto output = m_folder / "configtest.log";
    // The exit code is not checked; whatever ngircd printed is returned for the error message.
    ChildProcess::run({"ngircd", "--configtest", "-f", (m_folder / "ngircd.conf").string()},
                      output);
    return "ngircd --configtest says:\n" + readTextFile(output);
}

} // namespace kelrin::test
