#include "session/CertificateLines.h"

#include "platform/Certificate.h"

namespace kelrin {

namespace {

constexpr std::string_view kDatePattern = "yyyy-mm-dd hh:nn:ss";

} // namespace

std::vector<std::string> CertificateLines(const Certificate& certificate) {
    const CertificateName& issuer = certificate.issuer;
    std::vector<std::string> lines = {"Issuer: " + issuer.commonName,
                                      "Organization: " + issuer.organization,
                                      "Unit: " + issuer.unit};
    for (const std::string* field :
         {&issuer.street, &issuer.locality, &issuer.state, &issuer.country, &issuer.email}) {
        if (!field->empty())
            lines.push_back(*field);
    }
    lines.push_back("Valid from: " + certificate.validFrom.format(kDatePattern));
    lines.push_back("Valid until: " + certificate.validUntil.format(kDatePattern));
    lines.emplace_back("-");
    return lines;
}

} // namespace kelrin
