#pragma once

#include <string>

namespace kelrin {

class TServerForm;

// WHO and WHOIS lines, and the error numerics.
void FSockWho(TServerForm& session, const std::string& Data);
void FSockWhoIS(TServerForm& session, const std::string& Data);
void FSockError(TServerForm& session, int ErrorNumber, const std::string& Errormsg);

} // namespace kelrin
