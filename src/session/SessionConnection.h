#pragma once

#include <string>
#include <vector>

namespace kelrin {

class TServerForm;
struct Certificate;

// Connecting, logging in and losing the connection.
void FSockPreConnection(TServerForm& session);
void FSockTlsStart(TServerForm& session);
void FSockTlsCertificate(TServerForm& session, const Certificate& leaf);
void FSockConnect(TServerForm& session);
void FSockLoggedIn(TServerForm& session, const std::string& ServerName,
                   const std::string& NickName);
void FSockDisConnect(TServerForm& session);

// The end of the MOTD (376), or its absence (422): what login completion does.
void FSockMOTDEnd(TServerForm& session, const std::string& Content);
void LoginCompletion(TServerForm& session);

// Runs each line of a profile list (PreConnect, AutoExec, Disconnect) through the
// interpreter for the server window.
void RunProfileLines(TServerForm& session, const std::vector<std::string>& lines);

} // namespace kelrin
