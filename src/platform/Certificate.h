#pragma once

#include "base/DateTime.h"

#include <string>

namespace kelrin {

// A distinguished name as people read it on a certificate.
struct CertificateName {
    std::string commonName;
    std::string organization;
    std::string unit;
    std::string street;
    std::string locality;
    std::string state;
    std::string country; // two-letter code
    std::string email;
};

struct Certificate {
    CertificateName subject;
    CertificateName issuer;
    DateTime validFrom;
    DateTime validUntil;
    std::string sha256Fingerprint; // lower-case hex, no separators
};

} // namespace kelrin
