// The handlers of connecting, logging in and the end of a connection.
#include "session/SessionConnection.h"

#include "display/CustomConsole.h"
#include "platform/Reactor.h"
#include "session/CertificateLines.h"
#include "session/TServerForm.h"
#include "ui/CommandRunner.h"
#include "ui/ServerMainWindow.h"
#include "ui/TChildForm.h"

namespace kelrin {

// A line's prompt may let the session be closed; the lines are the session's own.
void RunProfileLines(TServerForm& session, const std::vector<std::string>& lines) {
    const LifetimeGuard::Token alive = session.Token();
    // Runs over a copy, so the settings' list may change under a line without disturbing the loop.
    for (const std::string& line : std::vector<std::string>(lines)) {
        session.Interpreter().Execute({}, line, true);
        // Stops once a line has let the session go, before the session is touched again.
        if (!alive.alive())
            return;
    }
}

void FSockPreConnection(TServerForm& session) {
    // Prefixes and mode types go back to defaults before the event, so the new server's feature
    // line starts from scratch.
    session.Data().Prefixes = kDefaultPrefixes;
    session.Data().ChannelModes = {};
    // Only Gone stops the PreConnect lines; any other result runs them.
    if (session.FireEvent("ON PRECONNECTION") == EventResult::Gone)
        return;
    RunProfileLines(session, session.Settings().PreConnect);
}

void FSockTlsStart(TServerForm& session) {
    session.Show(12, NamedColor::clNotice, "Connecting via SSL...");
}

void FSockTlsCertificate(TServerForm& session, const Certificate& leaf) {
    // Shown once per connect: ConnectClick and FSockDisConnect set the flag, and this clears it.
    if (!session.Data().ShowCertificate)
        return;
    session.Data().ShowCertificate = false;
    for (const std::string& line : CertificateLines(leaf))
        session.Show(12, NamedColor::clNotice, line);
}

// What a new connection starts with is set before ON CONNECT can stop the rest.
void FSockConnect(TServerForm& session) {
    SessionData& data = session.Data();
    session.View().setBusyCursor(false);
    data.MOTDRequested = false;
    data.IRCXServer = false;
    data.ExtraNickCounter = 2;
    data.DisconnectShown = false;
    // Any result but Continue leaves the buttons, recent servers and status as they were.
    if (session.FireEvent("ON CONNECT") != EventResult::Continue)
        return;
    ServerButtons buttons = session.Buttons();
    buttons.Connect = false;
    buttons.Disconnect = true;
    buttons.UserMode = true;
    session.SetButtons(buttons);
    session.AddRecentServer(session.FSock().Host);
    session.Services().Main.SetStatusText("Connected");
    data.ExpectedChannelCount = 0;
}

void FSockLoggedIn(TServerForm& session, const std::string& ServerName,
                   const std::string& NickName) {
    SessionData& data = session.Data();
    // A network name already known is kept across reconnects; only an empty one is set from the
    // server's name.
    if (data.Network.empty()) {
        data.Network = session.NetworkOf(ServerName);
        session.Log().SetNetwork(data.Network);
    }
    data.LoginTime = session.Services().Loop.now();
    if (session.Settings().Logs.Server)
        session.Log().StartLogging();
    ServerMainWindow& main = session.Services().Main;
    // The main window's entry names the session as network:nick.
    main.ServerEntryChanged(session, data.Network + ":" + NickName);
    session.SetCaption(session.MyNick() + " on " + data.Network);
    session.ShowStatus("You are now logged on as " + NickName);
    session.ShowSeparator();
    ServerButtons buttons = session.Buttons();
    buttons.List = true;
    session.SetButtons(buttons);
    // ISIRCX is sent and USERHOST is asked for the session's own nick, both only after login.
    session.FSock().SendLine("ISIRCX", false);
    session.FSock().SendChecked("USERHOST", {{ParamKind::Nick, session.MyNick()}}, false);
    main.RefreshNotifyPanel(session);
    // A channel waiting to be joined is joined now.
    if (!data.ChannelToJoin.empty())
        session.FSock().Join(data.ChannelToJoin);
    main.SetStatusText("Logged in");
}

namespace {

void showDisconnected(TServerForm& session, TCustomConsole& console) {
    console.AddBmp(12, session.Color(NamedColor::clStatus), "*** Disconnected ***");
    console.AddBmp(12, session.Color(NamedColor::clStatus), "-");
}

} // namespace

void FSockDisConnect(TServerForm& session) {
    // Logging stops before the checks, so it stops even when the window is being destroyed or the
    // disconnect was already shown.
    session.Log().StopLogging();
    SessionData& data = session.Data();
    // DisconnectShown keeps out a second report of the same disconnect; FSockConnect resets it.
    if (session.Destroying() || data.DisconnectShown)
        return;
    data.DisconnectShown = true;
    data.ShowCertificate = true;
    data.LoginTime.reset();
    ServerButtons buttons = session.Buttons();
    buttons.Connect = true;
    buttons.Disconnect = false;
    buttons.UserMode = false;
    session.SetButtons(buttons);
    session.Callbacks().Clear();
    // Each child window and the server console get the marker and a "-" line.
    for (TChildForm* window : session.Windows())
        showDisconnected(session, window->Console());
    showDisconnected(session, session.Console());
    // When the event leaves the session gone, the Disconnect lines, Listing and the status text
    // are left alone.
    if (session.FireEvent("ON DISCONNECT") == EventResult::Gone)
        return;
    RunProfileLines(session, session.Settings().Disconnect);
    data.Listing = false;
    session.Services().Main.SetStatusText("Disconnected");
}

} // namespace kelrin
