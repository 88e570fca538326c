// Login completion: the end of the MOTD, or the server's word that it has none.
#include "config/ConnectionSettings.h"
#include "config/IniFile.h"
#include "session/SessionConnection.h"
#include "session/TServerForm.h"

namespace kelrin {

namespace {

// The flags are read in the fixed order i, w, s; with all three off the string stays "+", and with
// only mi and ms on it becomes "+is".
std::string initialModes(const ConnectionSettings& main) {
    std::string modes = "+";
    if (main.mi)
        modes += 'i';
    if (main.mw)
        modes += 'w';
    if (main.ms)
        modes += 's';
    return modes;
}

// The profile is read and written in place: the connection dialog owns these keys.
void rememberServer(TServerForm& session) {
    // A fresh IniFile over the profile path changes only the Server and Network keys on disk; a
    // failed write is reported, and login completion carries on.
    IniFile profile(session.Profile());
    const std::string& server = session.FSock().ServerName();
    profile.writeString("Main", "Server", server);
    profile.writeString("Main", "Network", session.NetworkOf(server));
    if (const FileResult written = profile.UpdateFile(); !written)
        session.ShowError("Cannot write " + session.Profile().string() + ": " + written.error);
}

// LookupMethod 1 defers the address to the reply of a WHO on the user's own nick, marked by
// WhoLookupPending. 0 takes the socket's local IP and 2 the configured IP; any other value leaves
// both the address and the override untouched.
void setDCCAddress(TServerForm& session) {
    TZeZI& sock = session.FSock();
    SessionData& data = session.Data();
    const DCCSettings& dcc = session.Settings().DCC;
    if (dcc.LookupMethod == 1) {
        data.WhoLookupPending = true;
        sock.SendChecked("WHO", {{ParamKind::Nick, sock.CurrentNick()}}, false);
        return;
    }
    if (dcc.LookupMethod == 0)
        data.DCCAddress = sock.LocalIP();
    else if (dcc.LookupMethod == 2)
        data.DCCAddress = dcc.IP;
    else
        return;
    sock.LocalIPOverride = data.DCCAddress;
}

} // namespace

void FSockMOTDEnd(TServerForm& session, const std::string&) {
    LoginCompletion(session);
}

// When the MOTD was asked for again after login (MOTDRequested), only its end is shown and the
// flag is cleared, so a requested MOTD never repeats the login steps below.
void LoginCompletion(TServerForm& session) {
    SessionData& data = session.Data();
    session.View().setBusyCursor(false);
    if (data.MOTDRequested) {
        session.ShowStatus("End of MOTD");
        session.ShowSeparator();
        data.MOTDRequested = false;
        return;
    }
    const TSettings& settings = session.Settings();
    if (!settings.Output.HideMOTD) {
        session.ShowStatus("End of MOTD");
        session.ShowSeparator();
    }
    data.OfflineNoticesQuiet = true;
    ConnectionSettings main;
    // The initial user modes come from the profile file as it stands at this moment.
    main.load(IniFile(session.Profile()));
    session.FSock().SendChecked(
        "MODE",
        {{ParamKind::Nick, session.FSock().CurrentNick()}, {ParamKind::Word, initialModes(main)}},
        false);
    if (settings.Identity.DefLastServer)
        rememberServer(session);
    setDCCAddress(session);
    RunProfileLines(session, settings.AutoExec);
}

} // namespace kelrin
