#pragma once

#include <string>

namespace kelrin {

class TServerForm;

// Messages to a channel or to the user.
void FSockPrivMsg(TServerForm& session, const std::string& Nick, const std::string& Address,
                  const std::string& Dest, const std::string& Content);

} // namespace kelrin
