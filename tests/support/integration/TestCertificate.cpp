/*
 * Runs the openssl program to make a self-signed certificate and key in a folder and to read a
 * certificate's SHA-256 fingerprint, throwing with openssl's captured output when either fails.
 */
#include "TestCertificate.h"

#include "ChildProcess.h"

#include <cctype>
#include <stdexcept>

namespace kelrin::test {

CertificateFiles makeTestCertificate(const std::filesystem::path& folder,
                                     const std::string& subject) {
    // The file names are fixed, so a second call for the same folder overwrites the first pair.
    const CertificateFiles files{folder / "certificate.pem", folder / "key.pem"};
    const std::filesystem::path log = folder / "openssl.log";
    const int exitCode =
        ChildProcess::run({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt",
                           "ec_paramgen_curve:prime256v1", "-nodes", "-days", "2", "-subj", subject,
                           "-addext", "subjectAltName=DNS:localhost,IP:127.0.0.1", "-keyout",
                           files.key.string(), "-out", files.certificate.string()},
                          log);
    if (exitCode != 0)
        throw std::runtime_error("openssl could not make a test certificate:\n" +
                                 readTextFile(log));
    return files;
}

std::string opensslFingerprint(const std::filesystem::path& certificate) {
    // The fingerprint text is written into a file beside the certificate and read back.
    const std::filesystem::path log = certificate.parent_path() / "fingerprint.txt";
    const int exitCode = ChildProcess::run(
        {"openssl", "x509", "-noout", "-fingerprint", "-sha256", "-in", certificate.string()}, log);
    const std::string text = readTextFile(log);
    // openssl prints a label, then '=', then colon-separated hex; everything before '=' is
    // skipped.
    const auto equals = text.find('=');
    if (exitCode != 0 || equals == std::string::npos)
        throw std::runtime_error("openssl could not read " + certificate.string() + ":\n" + text);
    std::string hex;
    // Keeps only hex digits, lower-cased, so "AB:0F\n" after the '=' becomes "ab0f".
    for (char c : text.substr(equals + 1)) {
        if (std::isxdigit(static_cast<unsigned char>(c)))
            hex += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return hex;
}

} // namespace kelrin::test
