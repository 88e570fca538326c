#pragma once

#include <string>

namespace kelrin {

class TServerForm;

// Numeric replies without an event of their own, offered as ON NUMERIC first. The feature
// line (005) tells which channel modes are statuses and which take parameters.
void FSockNumeric(TServerForm& session, int CMD, const std::string& Content,
                  const std::string& Nick, const std::string& Address);

} // namespace kelrin
