// The server window's tool bar: connecting, disconnecting, recent servers, the Server menu
// and the favourite channels.
#include "display/FormatTemplate.h"
#include "session/TServerForm.h"
#include "ui/IrcLink.h"
#include "ui/ServerMainWindow.h"

#include <algorithm>

namespace kelrin {

// The Connect button also cancels: in any state but disconnected it drops the socket and reports
// an abort.
void TServerForm::ConnectClick() {
    // Set on every press, so the next TLS handshake shows its certificate again.
    m_data.ShowCertificate = true;
    if (m_sock.State() != TSessionState::ssDisconnected) {
        m_sock.Disconnect();
        ShowError("Connection aborted");
        return;
    }
    // What the last connection learned is reset before a new one starts.
    m_data.Announced = {};
    m_data.MOTDRequested = false;
    m_data.IRCXServer = false;
    // Only Disconnect is turned on here, so the attempt can be stopped before FSockConnect sets
    // the rest.
    ServerButtons buttons = m_buttons;
    buttons.Disconnect = true;
    SetButtons(buttons);
    m_sock.Connect();
    ShowStatus(Format(TFormat::ServerConnect, {m_sock.Host, std::to_string(m_sock.Port)}));
    ShowStatus(Format(TFormat::ServerConnect2, {m_sock.LocalHostName(), m_sock.LocalIP()}));
}

void TServerForm::DisconnectClick() {
    m_sock.AbortConnect = true;
    // Before login the socket is just dropped; once logged in, QUIT with the configured message is
    // sent instead.
    if (m_sock.State() < TSessionState::ssLoggedIn)
        m_sock.Disconnect();
    else
        m_sock.Quit(m_settings.Main.QuitMsg);
}

void TServerForm::AddRecentServer(const std::string& host) {
    // Repeats are kept, unlike in AddRecentChannel, so each connection that reaches FSockConnect
    // adds its host again.
    m_recentServers.push_back(host);
    m_view.setRecentServers(m_recentServers);
}

// Drops any connection, retargets the socket, names the log after the host and connects, without
// announcing anything.
void TServerForm::connectTo(const std::string& host, int port) {
    if (m_sock.State() != TSessionState::ssDisconnected)
        m_sock.Disconnect();
    m_sock.Host = host;
    m_sock.Port = port;
    m_log.SetName(host);
    m_sock.Connect();
}

// The caption is "host:ports"; its menu accelerator mark is not part of the host.
void TServerForm::RecentServerClick(const std::string& caption) {
    std::string text = caption;
    if (const std::size_t mark = text.find('&'); mark != std::string::npos)
        text.erase(mark, 1);
    // Example: "&host:7000,7001" becomes "host:7000,7001", host "host" and port text "7000" for
    // ServerPort; with no colon or no port text the port is 6667. Only the first '&' is removed.
    const std::size_t colon = std::min(text.find(':'), text.size());
    const std::string host = text.substr(0, colon);
    const std::string rest = colon < text.size() ? text.substr(colon + 1) : std::string();
    const std::string portText = rest.substr(0, rest.find(','));
    const int port = portText.empty() ? 6667 : ServerPort(portText);
    connectTo(host, port);
    announceConnecting(host, port);
    m_services.Main.SetStatusText("Connecting...");
}

// What starts connecting may already show lines of its own (the PreConnect section).
void TServerForm::ConnectTo(const std::string& host, int port, bool tls) {
    if (m_sock.State() != TSessionState::ssDisconnected)
        m_sock.Disconnect();
    m_sock.InterceptEnabled = tls;
    announceConnecting(host, port);
    connectTo(host, port);
}

void TServerForm::announceConnecting(const std::string& host, int port) {
    ShowStatus("Connecting to " + host + " on port " + std::to_string(port));
    ShowStatus("Host is " + m_sock.LocalHostName() + " (" + m_sock.LocalIP() + ")");
}

void TServerForm::ServerListClick() {
    if (m_sock.State() != TSessionState::ssDisconnected)
        return;
    const std::optional<ServerWindowRequest> request =
        m_services.Main.AskServerConnection(m_profile);
    if (!request)
        return;
    const ServerIdentity& identity = request->Identity;
    // The dialog's identity goes to the socket before connecting, so registration uses it.
    m_sock.UserInfo = {identity.Nick, identity.AlternateNick, identity.Password, identity.RealName,
                       identity.UserName};
    connectTo(request->Host, request->Port);
}

// Announces and connects to the socket's current host and port, without dropping a connection
// first or renaming the log.
void TServerForm::StartConnecting() {
    ShowStatus("Connecting to " + m_sock.Host + " on port " + std::to_string(m_sock.Port));
    ShowStatus(FormatTemplate("Local host is %s (%s)", {m_sock.LocalHostName(), m_sock.LocalIP()}));
    m_sock.Connect();
}

void TServerForm::ServerMenuClick(std::size_t item) {
    // An index past the menu's entries sends nothing.
    if (item < kServerMenu.size())
        m_sock.SendLine(std::string(kServerMenu[item].Line), false);
}

void TServerForm::FavoriteClick(const std::string& channel) {
    // Joins in any state but disconnected, registering included.
    if (m_sock.State() != TSessionState::ssDisconnected)
        m_sock.Join(channel);
}

void TServerForm::AddRecentChannel(const std::string& channel) {
    // Names are compared exactly, so channels differing only in case are both listed.
    if (std::find(m_recentChannels.begin(), m_recentChannels.end(), channel) !=
        m_recentChannels.end())
        return;
    m_recentChannels.push_back(channel);
    m_view.setRecentChannels(m_recentChannels);
}

} // namespace kelrin
