#pragma once

#include <string>

namespace kelrin {

class TServerForm;

// CTCP requests with the flood guard and the automatic replies, and CTCP replies with the
// ping lag (SessionCtcp.cpp).
void FSockCTCPRequest(TServerForm& session, const std::string& From, const std::string& Address,
                      const std::string& CTCP, const std::string& Request);
// The ignore list, then the flood guard, which every CTCP request passes; false when the
// request is dropped.
bool PassesCtcpGuards(TServerForm& session, const std::string& From, const std::string& Address);
void FSockCTCPReply(TServerForm& session, const std::string& From, const std::string& Address,
                    const std::string& CTCP, const std::string& Reply);

// Sound requests, played from the sound folder only (SessionSound.cpp).
void FSockSound(TServerForm& session, const std::string& Nick, const std::string& Address,
                const std::string& Channel, const std::string& FileName);

} // namespace kelrin
