#pragma once

#include <string>

namespace kelrin {

class TServerForm;

// Joins: the user's own opens the channel window, another user's is shown in it.
void FSockJoin(TServerForm& session, const std::string& Nick, const std::string& Address,
               const std::string& Channel);

} // namespace kelrin
