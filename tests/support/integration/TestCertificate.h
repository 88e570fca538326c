#pragma once

#include <filesystem>
#include <string>

namespace kelrin::test {

struct CertificateFiles {
    std::filesystem::path certificate; // PEM
    std::filesystem::path key;         // PEM, unencrypted
};

// A fresh self-signed certificate (EC P-256, valid for two days, names localhost and
// 127.0.0.1) made with the openssl program. subject is in openssl's "/CN=.../O=..." form.
CertificateFiles makeTestCertificate(const std::filesystem::path& folder,
                                     const std::string& subject = "/CN=localhost");

// The SHA-256 fingerprint as openssl computes it: lower-case hex, no separators.
std::string opensslFingerprint(const std::filesystem::path& certificate);

} // namespace kelrin::test
