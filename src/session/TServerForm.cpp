/*
 * Builds a server session from the services and parameters it is given, and tears it down. The
 * constructor loads the profile's settings first, since the console, input, engine and DCC address
 * are set up from them. The interpreter, the events and the script modules come last. The address
 * upkeep timer and the sound index clock both run off the loop's tick. The destructor marks the
 * session as destroying before anything else, so windows cannot be created while it quits, writes
 * its settings, frees windows and detaches from the console and main window.
 */
#include "session/TServerForm.h"

#include "config/Favorites.h"
#include "config/IniFile.h"
#include "config/ServerList.h"
#include "display/CustomConsole.h"
#include "display/MessageFormats.h"
#include "session/DefaultEventTable.h"
#include "session/ServerFonts.h"
#include "session/ServerWindowView.h"
#include "session/SessionHandlers.h"
#include "session/SocksFromSettings.h"
#include "ui/ChildWindowFactory.h"
#include "ui/CommandRunner.h"
#include "ui/ServerMainWindow.h"
#include "ui/TChildForm.h"

#include <algorithm>
#include <stdexcept>

namespace kelrin {

// Each entry pairs a menu caption with the server command it sends.
const std::array<ServerMenuItem, 7> TServerForm::kServerMenu = {{
    {"Get server administration info", "ADMIN"},
    {"Get message of the day (MOTD)", "MOTD"},
    {"Get server information", "INFO"},
    {"Get server links information", "LINKS"},
    {"Get server time", "TIME"},
    {"Get server version", "VERSION"},
    {"List users", "LUSERS"},
}};

TServerForm::TServerForm(const SessionServices& services, TCustomConsole& console,
                         ServerWindowView& view, InputLineView& input,
                         const TServerFormParams& params)
    : TKelrinForm(services.Main)
    , m_services(services)
    , m_childServices{services.Main,   services.Prompts, services.Shell,
                      services.Colors, services.Formats, services.Logs}
    , m_console(console)
    , m_view(view)
    , m_inputView(input)
    , m_profile(params.Profile)
    , m_settings(services.Dirs)
    , m_sock(services.Loop, services.Net)
    , m_input(input, console)
    , m_log(console, LogWindowKind::Server, services.Logs, services.Formats, services.Colors) {
    // The check runs after the members are built, so a missing interpreter throws before any
    // settings are loaded or anything is routed.
    if (!services.MakeInterpreter)
        throw std::invalid_argument("A server session needs an interpreter");
    m_settings.Load(m_profile);
    m_data.Network = params.Network;
    m_data.ChannelToJoin = params.Channel;
    m_data.Prefixes = kDefaultPrefixes;
    RouteEvents(*this);
    setUpConsole();
    setUpInput();
    setUpEngine(params);
    preparePopupFiles();
    FavoritesSettings favorites;
    favorites.load(IniFile(m_profile));
    std::vector<std::string> channels;
    for (const Favorite& favorite : favorites.Channels)
        channels.push_back(favorite.channel);
    m_view.setFavorites(channels);
    m_monitor.Load(m_settings.Monitor);
    if (m_settings.Notify.Enabled)
        m_notify.Load(m_settings.NotifyEntries);
    setUpDCCAddress();
    // The OnExecute handler set in setUpInput calls through m_interpreter, which exists only from
    // here on, so no input line may run before this point.
    m_interpreter = services.MakeInterpreter(*this);
    // Without a MakeEvents the default table is used, so FireEvent always has a table to call.
    m_events =
        services.MakeEvents ? services.MakeEvents(*this) : std::make_unique<DefaultEventTable>();
    if (services.MakeScripts)
        m_scripts = services.MakeScripts(*this);
    // Every kAddressUpkeepMs the address cache is given the lower-cased nicks of all channel
    // windows and the current tick.
    m_addressTimer = services.Loop.createTimer(
        [this] { m_addresses.Maintain(channelNicks(), m_services.Loop.tickMs()); });
    m_addressTimer->setInterval(kAddressUpkeepMs);
    // With the loop's tick as clock, the sound folders are stamped at most once per
    // SoundIndex::kLookEveryMs instead of on every request.
    m_soundFiles.setClock([&loop = services.Loop] { return loop.tickMs(); });
    m_addressTimer->start();
    m_log.SetName(m_sock.Host);
    m_log.SetNetwork(m_data.Network);
    m_log.SetOptions(LogOptionsFrom(m_settings.Logs, m_settings.folders()));
    hookConsole();
    m_data.ShowCertificate = true;
    SetCaption(m_data.Network);
    m_view.setButtons(m_buttons);
}

void TServerForm::setUpConsole() {
    const TNamedColors& colors = m_services.Colors;
    const LayoutSettings& layout = m_settings.Layout;
    m_console.SetColor(colors.Get(NamedColor::clOutputBg));
    m_console.SetLinkColor(colors.Get(NamedColor::clHyperLink));
    m_console.SetBoldColor(colors.Get(NamedColor::clBoldText));
    m_console.SetItalicColor(colors.Get(NamedColor::clItalicText));
    m_console.SetTimestampColor(colors.Get(NamedColor::clTimestamp));
    m_console.SetTimeStamps(layout.Timestamps);
    m_console.SetTimestampFormat(m_services.Formats.Get(TFormat::Timestamps));
    m_console.SetMaxBuffer(m_settings.Output.Buffer);
    m_console.SetWordWrap(layout.WordWrap);
    m_console.SetShowSmileys(layout.UseSmileys);
    m_console.SetShowGlyphs(layout.UseGlyphs);
    m_console.SetUseHyperLinks(layout.UseHyperLinks);
    // Fonts come from the profile, with the console's current font passed along for
    // LoadServerFonts to use.
    const ServerFonts fonts = LoadServerFonts(IniFile(m_profile), m_console.Font());
    m_console.SetFont(TFontKind::Main, fonts.Console);
    m_view.setInputFont(fonts.Input);
    loadBackground();
}

// A stored style that is not one of the two pictures leaves the console without one.
void TServerForm::loadBackground() {
    const LayoutSettings& layout = m_settings.Layout;
    if (layout.ServerBGImage.empty())
        return;
    const std::filesystem::path file = m_settings.folders().resolve(layout.ServerBGImage);
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return;
    const int style = layout.ServerBGStyle;
    // Only styles from 1 up to bsTiled are used; 0, a negative value or a larger number leaves the
    // console without a picture.
    if (style <= 0 || style > static_cast<int>(TBackgroundStyle::bsTiled))
        return;
    // The style is set only when the view accepted the picture file.
    if (m_view.setBackgroundPicture(file))
        m_console.SetBackgroundStyle(static_cast<TBackgroundStyle>(style));
}

void TServerForm::setUpInput() {
    const TNamedColors& colors = m_services.Colors;
    m_view.setColors({colors.Get(NamedColor::clInputBG), colors.Get(NamedColor::clInputFG),
                      colors.Get(NamedColor::clNickListBG), colors.Get(NamedColor::clNickListFG)});
    // The input line is 21 high plus the user's adjustment, which may be negative.
    m_view.setInputHeight(21 + m_settings.Misc.EditHeightAdjust);
    m_input.OnEnter = [this](const std::string& text) { m_input.RunCommands(text); };
    // OnInput returns false when an ON INPUT entry did not let the line continue.
    m_input.OnInput = [this](const std::string& line) {
        return FireEvent("ON INPUT", {{}, m_data.DCCAddress, {}, line}) == EventResult::Continue;
    };
    m_input.OnExecute = [this](const std::string& line) {
        m_interpreter->Execute({}, line, false);
    };
    // Completion returns the first listed channel that starts with the word, ignoring case. The
    // visitor returns false once one is found, which stops ForEachListedChannel.
    m_input.OnComplete = [this](std::string_view word) -> std::optional<std::string> {
        std::optional<std::string> found;
        ForEachListedChannel([&](std::string_view channel) {
            if (startsWithIgnoreCase(channel, word))
                found = std::string(channel);
            return !found;
        });
        return found;
    };
}

void TServerForm::setUpEngine(const TServerFormParams& params) {
    m_sock.Host = params.Host;
    m_sock.Port = params.Port;
    m_sock.UserInfo = params.User;
    m_sock.ServerQueue = params.FallbackServers;
    m_sock.PortQueue = params.Ports;
    m_sock.ExtraNicks = params.ExtraNicks;
    m_sock.InterceptEnabled = params.Tls;
    const CTCPSettings& ctcp = m_settings.CTCP;
    m_sock.CTCPInfo = {ctcp.Finger, ctcp.Version, ctcp.UserInfo, ctcp.ClientInfo};
    // The flood interval is kept at 1 or more, even when the setting is zero or negative.
    m_sock.SetFloodInterval(std::max(1, m_settings.Flood.Interval));
    m_sock.ConnectAttempts = m_settings.Identity.ConnectAttempts;
    m_sock.SocksInfo = SocksFromSettings(m_settings.Socks);
}

void TServerForm::setUpDCCAddress() {
    // Method 0 takes the local address and 2 takes the configured address. Any other value leaves
    // DCCAddress as it was.
    switch (m_settings.DCC.LookupMethod) {
    case 0:
        m_data.DCCAddress = m_sock.LocalIP();
        break;
    case 2:
        m_data.DCCAddress = m_settings.DCC.IP;
        break;
    default:
        break;
    }
}

TServerForm::~TServerForm() {
    // Set first so that ChildWindow and OpenWindow return null for the whole teardown, including
    // calls made while quitting.
    m_destroying = true;
    // A module still running stops at its next step and touches nothing of this any more.
    m_scripts.reset();
    // QUIT is sent only when the engine is not already disconnected.
    if (m_sock.State() != TSessionState::ssDisconnected)
        m_sock.Quit(m_settings.Main.QuitMsg);
    writeClosingSettings();
    // The timer goes before the windows, so its callback, which walks them through channelNicks,
    // cannot run against a half-cleared table.
    m_addressTimer.reset();
    m_windows.clear();
    // Frames still waiting for ChildClosed's posted clear are freed here; the posted task finds
    // its token dead and does nothing.
    m_closed.clear();
    // The console is only referenced, not owned, so its handlers are cleared before the session is
    // gone.
    m_console.OnChange = nullptr;
    m_console.OnLinkClick = nullptr;
    m_console.OnDblClick = nullptr;
    mainWindow().WindowClosed(*this);
}

void TServerForm::SetButtons(const ServerButtons& buttons) {
    m_buttons = buttons;
    m_view.setButtons(buttons);
}

void TServerForm::SetCaption(const std::string& caption) {
    m_caption = caption;
    m_view.setCaption(caption);
}

std::string TServerForm::MyNick() const {
    // Once connected, the engine's current nick is reported, which may differ from the configured
    // one.
    return m_sock.State() != TSessionState::ssDisconnected ? m_sock.CurrentNick()
                                                           : m_sock.UserInfo.Nick;
}

ServerIdentity TServerForm::Identity() const {
    const TUser& user = m_sock.UserInfo;
    return {user.Nick, user.AltNick, user.UserName, user.Email, user.Password};
}

EventResult TServerForm::FireEvent(std::string_view event, const EventValues& values) {
    return m_events->FireEvent(event, values);
}

std::string TServerForm::NetworkOf(std::string_view serverName) const {
    return kelrin::NetworkOf(m_settings.folders(), serverName);
}

void TServerForm::PartChannel(const std::string& channel, const std::string& message) {
    m_sock.Part(channel, message);
}

void TServerForm::ForEachListedChannel(const std::function<bool(std::string_view)>& visit) const {
    for (const std::string& channel : m_data.ListedChannels) {
        if (!visit(channel))
            return;
    }
}

bool TServerForm::IsMonitored(std::string_view channel) const {
    return m_monitor.Contains(channel);
}

void TServerForm::SetMonitored(std::string_view channel, bool on) {
    m_monitor.Set(channel, on);
}

bool TServerForm::IsIgnored(std::string_view nick, std::string_view address) const {
    // Ignore entries are matched against "nick!address", for example "bob!u@host".
    return m_ignoreList.Matches(std::string(nick) + "!" + std::string(address));
}

// The list holds the entries only while notify is on.
bool TServerForm::IsOnNotifyList(std::string_view nick) const {
    return m_settings.Notify.Enabled && m_notify.Matches(nick);
}

UserList& TServerForm::UserLists(UserListKind kind) {
    // UserListKind::Ignore, and any value not listed, both give the ignore list.
    switch (kind) {
    case UserListKind::AutoOp:
        return m_autoOpList;
    case UserListKind::Protect:
        return m_protectList;
    case UserListKind::Ignore:
        break;
    }
    return m_ignoreList;
}

void TServerForm::hideWindow() {
    m_view.hideWindow();
}

} // namespace kelrin
