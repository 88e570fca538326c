#include "app/headless/HeadlessClient.h"

#include "config/ServerList.h"
#include "config/StartupFolders.h"
#include "config/TSettings.h"
#include "interpreter/TInterpreter.h"
#include "ui/IrcLink.h"

#include <charconv>

namespace kelrin {

namespace {

constexpr TColor kNameTag = 0x7F000000;

// The first port of a port list; 6667 when it names none.
int firstPort(std::string_view ports) {
    int port = 0;
    const auto [end, error] = std::from_chars(ports.data(), ports.data() + ports.size(), port);
    if (error != std::errc() || end == ports.data() || port < 1 || port > 65535)
        return 6667;
    return port;
}

std::string withoutWindowPrefix(std::string_view line, std::string_view& window) {
    const std::size_t space = line.find(' ');
    window = line.substr(1, space == std::string_view::npos ? line.size() - 1 : space - 1);
    return space == std::string_view::npos ? std::string() : std::string(line.substr(space + 1));
}

} // namespace

TNamedColors HeadlessClient::NameTags() {
    TNamedColors colors;
    for (int i = 0; i < kNamedColorCount; ++i)
        colors.Set(static_cast<NamedColor>(i), kNameTag | i);
    return colors;
}

std::string_view HeadlessClient::ColorName(TColor color) {
    const TColor index = color & 0xFF;
    if ((color & ~0xFF) != kNameTag || index >= kNamedColorCount)
        return {};
    return TNamedColors::NameOf(static_cast<NamedColor>(index));
}

HeadlessClient::HeadlessClient(Reactor& reactor, Network& network, Folders folders,
                               const HeadlessOptions& options, TextOutput::Sink sink)
    : m_reactor(reactor)
    , m_folders(std::move(folders))
    , m_options(options)
    , m_output(options.Format, std::move(sink), &HeadlessClient::ColorName)
    , m_colors(NameTags())
    , m_logs(reactor)
    , m_main(reactor, m_output)
    , m_dialogs(m_output, options.Answers, [this] { return m_main.ActiveName(); })
    , m_windows(reactor, m_main, m_output)
    , m_services{reactor,
                 network,
                 m_folders,
                 m_main,
                 m_dialogs,
                 m_dialogs,
                 m_colors,
                 m_formats,
                 m_logs,
                 m_windows,
                 InterpreterMaker(m_interpreterServices),
                 {}} {
    m_main.SetOpenServer([this](const ServerWindowRequest& request) { openRequested(request); });
}

HeadlessClient::~HeadlessClient() {
    m_servers.clear();
}

TServerFormParams HeadlessClient::profileServer(const std::filesystem::path& profile,
                                                bool& connect) const {
    TSettings settings(m_folders);
    settings.Load(profile);
    const IdentitySettings& identity = settings.Identity;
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

TextServerWindow& HeadlessClient::openServer(const TServerFormParams& params, bool connect) {
    m_servers.push_back(std::make_unique<TextServerWindow>(m_services, m_main, m_output, params));
    TServerForm& session = m_servers.back()->Session();
    session.Show();
    session.Activate();
    if (connect)
        session.StartConnecting();
    return *m_servers.back();
}

void HeadlessClient::openRequested(const ServerWindowRequest& request) {
    bool connect = false;
    TServerFormParams params = profileServer(request.Profile, connect);
    params.Host = request.Host;
    params.Port = request.Port;
    params.Channel = request.Channel;
    params.Tls = false;
    const ServerIdentity& identity = request.Identity;
    params.User = {identity.Nick, identity.AlternateNick, identity.Password, identity.RealName,
                   identity.UserName};
    params.Network.clear();
    openServer(params, request.Connect);
}

bool HeadlessClient::Start(std::string& error) {
    m_formats.LoadFormats(m_folders);
    const StartupFolders startup = resolveStartupFolders(
        m_folders, [this](const std::string& message) { m_dialogs.ShowError(message); });
    bool connect = false;
    TServerFormParams params = profileServer(startup.profile, connect);
    if (!m_options.Argument.empty()) {
        if (!m_options.Argument.starts_with("irc://")) {
            error = "Only an irc://host[:port]/channel link is taken: " + m_options.Argument;
            return false;
        }
        const IrcLink link = ParseIrcLink(std::string_view(m_options.Argument).substr(6));
        params.Host = link.Host;
        params.Port = link.Port;
        params.Channel = link.Channel;
        params.Tls = false;
        params.Network.clear();
        connect = true;
    }
    openServer(params, connect);
    return true;
}

void HeadlessClient::Typed(const std::string& line) {
    TextWindow* window = m_main.Active();
    std::string text = line;
    if (line.starts_with('@')) {
        std::string_view name;
        text = withoutWindowPrefix(line, name);
        window = m_main.Find(name);
        if (!window) {
            if (TextWindow* active = m_main.Active())
                active->Console().AddBmp(13, m_colors.Get(NamedColor::clError),
                                         "There is no window named " + std::string(name));
            return;
        }
        window->Activate();
    }
    if (window)
        window->Type(text);
}

void HeadlessClient::Shutdown() {
    for (const auto& server : m_servers)
        server->Session().Close();
    m_servers.clear();
}

} // namespace kelrin
