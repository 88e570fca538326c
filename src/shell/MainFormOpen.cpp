// Opening server, chat and link windows, and the balloon hints.
#include "config/ConnectionSettings.h"
#include "config/IniFile.h"
#include "config/ProfileOptions.h"
#include "config/ServerList.h"
#include "config/TSettings.h"
#include "config/WindowPos.h"
#include "platform/Reactor.h"
#include "session/TServerForm.h"
#include "shell/TMainForm.h"
#include "ui/DesktopShell.h"
#include "ui/TChildForm.h"
#include "ui/UrlCatcher.h"
#include "ui/WindowKind.h"

#include <charconv>

namespace kelrin {

namespace {

// Reads the leading number of a port list: from_chars stops at the first non-digit, so "6667,6697"
// gives 6667 and "6660-6669" gives 6660. Text with no leading digits, or a number outside
// 1..65535, gives 6667.
int firstPort(std::string_view ports) {
    int port = 0;
    const auto [end, error] = std::from_chars(ports.data(), ports.data() + ports.size(), port);
    if (error != std::errc() || end == ports.data() || port < 1 || port > 65535)
        return 6667;
    return port;
}

// Unlike firstPort, this has no range check, accepts a leading minus and ignores trailing text:
// "12pt" gives 12, and "pt" gives the fallback.
int numberOr(std::string_view text, int fallback) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end != text.data() ? value : fallback;
}

// Fonts/Application: "name,size,colour".
TFontSpec applicationFont(std::string_view text) {
    // Missing or unreadable fields keep the TFontSpec defaults. "Name" sets only the name, and
    // "Name,9" also sets the size. With "Name,x,255", the size stays at its default while the
    // colour is still read.
    TFontSpec font;
    const std::size_t first = text.find(',');
    font.Name = text.substr(0, first);
    if (first == std::string_view::npos)
        return font;
    const std::string_view rest = text.substr(first + 1);
    const std::size_t second = rest.find(',');
    font.Size = numberOr(rest.substr(0, second), font.Size);
    if (second != std::string_view::npos)
        font.Color = numberOr(rest.substr(second + 1), font.Color);
    return font;
}

} // namespace

// The profile's server and port are joined as host:port and parsed as one server-list entry, so
// the TLS flag and the port list come from the same parse; only the first port is kept. connect
// receives the profile's Autoconnect switch.
TServerFormParams TMainForm::profileParams(const std::filesystem::path& profile,
                                           bool& connect) const {
    IdentitySettings identity;
    identity.load(IniFile(profile));
    TServerFormParams params;
    params.Profile = profile;
    const ServerEntry entry = parseServerEntry(identity.Server + ":" + identity.Port);
    params.Host = entry.host;
    params.Tls = entry.tls;
    params.Port = firstPort(entry.ports);
    params.User = {identity.Nick1, identity.Nick2, identity.Pass, identity.RealName,
                   identity.Email};
    params.Network = identity.Network;
    connect = identity.Autoconnect;
    return params;
}

void TMainForm::OpenProfile(const std::filesystem::path& profile) {
    std::error_code error;
    // A path that is not a regular file, including one whose check fails (error is filled rather
    // than thrown), falls back to the current profile's path.
    const std::filesystem::path file = std::filesystem::is_regular_file(profile, error)
                                           ? profile
                                           : ProfilePath(m_services.Dirs, m_profile);
    rememberProfile(m_services.Dirs, file);
    // The profile's application font is applied before its window is created.
    m_view.setApplicationFont(applicationFont(
        IniFile(file).readString("Fonts", "Application", TSettings::defaultApplicationFont)));
    bool connect = false;
    const TServerFormParams params = profileParams(file, connect);
    OpenServerWindow(params, connect);
}

TServerForm& TMainForm::OpenServerWindow(const TServerFormParams& params, bool connect) {
    // The created window is kept in m_servers, and the session is reached through it, then
    // registered in the window table under its caption.
    m_servers.push_back(m_services.Servers.CreateServerWindow(m_session, params));
    TServerForm& session = m_servers.back()->Session();
    m_windows.AddServer(session, session.Caption());
    session.Show();
    session.Activate();
    refreshLists();
    applyDefaultGeometry(session);
    if (connect)
        session.StartConnecting();
    applyDefaultGeometry(session);
    return session;
}

// The profile gives the defaults, and the dialog's server, TLS, channel and identity override
// them. Network is cleared so that the label is taken from the server's name at login.
void TMainForm::OpenServerWindow(const ServerWindowRequest& request) {
    bool connect = false;
    TServerFormParams params =
        profileParams(request.Profile.empty() ? m_profile : request.Profile, connect);
    params.Host = request.Host;
    params.Port = request.Port;
    params.Tls = request.Tls;
    params.Channel = request.Channel;
    const ServerIdentity& identity = request.Identity;
    params.User = {identity.Nick, identity.AlternateNick, identity.Password, identity.RealName,
                   identity.UserName};
    params.Network.clear();
    OpenServerWindow(params, request.Connect);
}

TChildForm* TMainForm::OpenDCCChatWindow(TServerForm& server, const std::string& nick) {
    // Refused while the main window is closing. The frame is kept in m_chats, the list
    // OpenDCCChats counts per server.
    if (m_closing)
        return nullptr;
    m_chats.push_back(m_services.Windows.CreateChildWindow(server, server.ChildServices(), nick,
                                                           TWindowKind::wtDCCChat));
    TChildForm& chat = m_chats.back()->Form();
    // The label reads "DCC nick", and the caption "DCC-nick" is the name the window table lists it
    // under.
    chat.SetLabel("DCC " + nick);
    chat.SetCaption("DCC-" + nick);
    m_windows.AddChild(server, chat, TWindowKind::wtDCCChat, chat.Caption());
    refreshLists();
    chat.Show();
    applyDefaultGeometry(chat);
    return &chat;
}

void TMainForm::OpenLink(std::string_view text) {
    TServerForm* server = ActiveServer();
    // A channel name is joined through the active server, with a trailing colon dropped first:
    // "#chan:" joins #chan. Without an active server nothing happens, and the text is not opened
    // as a URL.
    if (isChannelName(text)) {
        std::string channel(text);
        if (channel.ends_with(':'))
            channel.pop_back();
        if (server)
            server->FSock().Join(channel);
        return;
    }
    // The hyperlink settings come from the active session, else from the current profile file. A
    // Handler below 2 also hands the URL to the catcher when one exists.
    HyperlinkSettings links;
    if (server)
        links = server->Settings().Hyperlinks;
    else
        links.load(IniFile(m_profile));
    m_services.Shell.OpenUrl(std::string(text));
    if (links.Handler < 2 && m_services.Urls)
        m_services.Urls->AddUrl(std::string(text));
}

void TMainForm::ShowBalloon(const std::string& title, const std::string& text) {
    // As with links, the active session's settings are used before the profile file. BalloonTime
    // is converted from seconds to milliseconds, so 5 becomes 5000.
    MiscSettings misc;
    if (TServerForm* server = ActiveServer())
        misc = server->Settings().Misc;
    else
        misc.load(IniFile(m_profile));
    const WindowGeometry& screen = m_view.geometry();
    m_view.showBalloon({title, text,
                        BalloonPoint(misc.BalloonPos, misc.BalloonCustomX, misc.BalloonCustomY,
                                     screen.screenWidth(), screen.screenHeight()),
                        misc.BalloonTime * 1000});
}

std::optional<ServerWindowRequest>
TMainForm::AskServerConnection(const std::filesystem::path& profile) {
    // The dialog is given Problem as its check. A cancel, or a choice that still has a problem,
    // yields nothing; otherwise Accept turns the choice into a request.
    const std::optional<ConnectionChoice> choice =
        m_view.askConnection(ConnectionDialog::Proposal(profile), &ConnectionDialog::Problem);
    if (!choice || !ConnectionDialog::Problem(*choice).empty())
        return std::nullopt;
    return ConnectionDialog::Accept(m_services.Dirs, profile, *choice);
}

} // namespace kelrin
