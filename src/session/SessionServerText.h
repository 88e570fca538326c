#pragma once

#include <string>

namespace kelrin {

class TServerForm;

// Texts from the server and the raw traffic: server messages and errors, PING and PONG,
// WALLOPS, MOTD and statistics lines, and the callback routing of every received line.
void FSockCallBack(TServerForm& session, const std::string& Text, bool& DoHalt);
void FSockRaw(TServerForm& session, const std::string& Text);
void FSockSend(TServerForm& session, const std::string& Data);
void FSockServerMsg(TServerForm& session, const std::string& Text);
void FSockServerError(TServerForm& session, const std::string& ErrorMsg);
void FSockPing(TServerForm& session, const std::string& Data);
void FSockCommand(TServerForm& session, const std::string& Command, const std::string& Nick,
                  const std::string& Address, const std::string& Content);
void FSockMOTD(TServerForm& session, const std::string& Content);
void FSockInfo(TServerForm& session, const std::string& Info);

} // namespace kelrin
