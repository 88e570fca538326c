/*
 * Formats a certificate's issuer and validity as display lines, spelling out the issuer's country
 * code through the host-country table.
 */
#include "session/CertificateLines.h"

#include "base/AsciiCase.h"
#include "platform/Certificate.h"
#include "services/HostCountry.h"

namespace kelrin {

namespace {

constexpr std::string_view kDatePattern = "yyyy-mm-dd hh:nn:ss";

// "NO" reads as "Norway"; a code the table does not know stays as it is.
std::string countryName(const std::string& code) {
    if (code.empty())
        return code;
    // The code is lowered and given a leading "." to look like a host ending. A reply not in
    // brackets, including the empty one for an unknown ending, leaves the code as given.
    const std::string_view name = HostCountry("." + toLowerAscii(code));
    if (name.size() < 2 || name.front() != '(' || name.back() != ')')
        return code;
    return std::string(name.substr(1, name.size() - 2));
}

} // namespace

std::vector<std::string> CertificateLines(const Certificate& certificate) {
    const CertificateName& issuer = certificate.issuer;
    std::vector<std::string> lines = {"Issuer: " + issuer.commonName,
                                      "Organization: " + issuer.organization,
                                      "Unit: " + issuer.unit};
    // Only these unlabelled fields are skipped when empty. The three labelled lines above always
    // appear, even as a bare "Unit: ".
    for (const std::string& field : {issuer.street, issuer.locality, issuer.state,
                                     countryName(issuer.country), issuer.email}) {
        if (!field.empty())
            lines.push_back(field);
    }
    // Both dates use the same pattern, so they line up in the window.
    lines.push_back("Valid from: " + certificate.validFrom.format(kDatePattern));
    lines.push_back("Valid until: " + certificate.validUntil.format(kDatePattern));
    lines.emplace_back("-");
    return lines;
}

} // namespace kelrin
