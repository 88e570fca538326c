#pragma once

#include <string>

namespace kelrin {

class TServerForm;

// Messages to a channel or to the user.
void FSockPrivMsg(TServerForm& session, const std::string& Nick, const std::string& Address,
                  const std::string& Dest, const std::string& Content);
// Actions to a channel or to the user.
void FSockAction(TServerForm& session, const std::string& Nick, const std::string& Address,
                 const std::string& Channel, const std::string& Content);
// Notices to the user or a channel; From is the sender's nick alone.
void FSockNotice(TServerForm& session, const std::string& From, const std::string& Dest,
                 const std::string& Text);

} // namespace kelrin
