#pragma once

#include <string>
#include <vector>

namespace kelrin {

struct Certificate;

// What a server window shows of a server's certificate: its issuer's name fields, its
// validity and a closing "-". Fields without a label are left out when empty.
std::vector<std::string> CertificateLines(const Certificate& certificate);

} // namespace kelrin
