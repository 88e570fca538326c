// What the main window opens when it is first shown: the command line's link or chat file,
// else the profiles of autoconn.ini, else the connection dialog.
#include "config/AutoConnectList.h"
#include "config/IniFile.h"
#include "platform/Reactor.h"
#include "session/TServerForm.h"
#include "shell/TMainForm.h"
#include "ui/ChatFile.h"
#include "ui/IrcLink.h"

namespace kelrin {

void TMainForm::FirstShow(const std::string& argument) {
    if (m_firstShown)
        return;
    m_firstShown = true;
    if (argument.empty())
        openAutoConnect();
    else if (argument.find("irc://") != std::string::npos ||
             argument.find("ircs://") != std::string::npos)
        openLink(argument);
    else
        openChatFile(argument);
}

// An empty list, like a missing one, leaves the choice to the connection dialog.
void TMainForm::openAutoConnect() {
    AutoConnectList list;
    list.load(AutoConnectList::path(m_services.Dirs));
    if (list.profiles.empty()) {
        m_connectionTimer->start();
        return;
    }
    for (const std::string& profile : list.profiles)
        OpenProfile(m_services.Dirs.resolve(profile));
}

// irc://host[:port]/channel, or ircs:// for TLS, whose port is 6697 unless the link names one.
void TMainForm::openLink(const std::string& argument) {
    const bool tls = argument.find("ircs://") != std::string::npos;
    const std::size_t start = argument.find("://") + 3;
    const std::string_view rest = std::string_view(argument).substr(start);
    IrcLink link = ParseIrcLink(rest);
    if (link.Host.empty())
        return;
    if (tls && rest.substr(0, rest.find('/')).find(':') == std::string_view::npos)
        link.Port = 6697;
    bool connect = false;
    TServerFormParams params = profileParams(m_profile, connect);
    params.Host = link.Host;
    params.Port = link.Port;
    params.Channel = link.Channel;
    params.Tls = tls;
    params.Network.clear();
    OpenServerWindow(params, true);
}

// A missing chat file opens nothing; one that names no server opens the profile's.
void TMainForm::openChatFile(const std::string& argument) {
    const std::optional<ChatFile> chat = ChatFile::Read(argument);
    if (!chat)
        return;
    if (!chat->Title.empty())
        m_view.setCaption(chat->Title);
    bool connect = false;
    TServerFormParams params = profileParams(m_profile, connect);
    if (!chat->Server.empty()) {
        params.Host = chat->Server;
        params.Port = chat->Port;
        params.Tls = false;
        params.Network.clear();
    }
    params.Channel = chat->Channel;
    OpenServerWindow(params, true);
}

void TMainForm::askConnection() {
    if (IniFile(m_profile).readString("Main", "ShowDialog", "1") == "1")
        NewServerConnection();
}

void TMainForm::NewServerConnection() {
    if (m_closing)
        return;
    if (const std::optional<ServerWindowRequest> request = AskServerConnection(m_profile))
        OpenServerWindow(*request);
}

} // namespace kelrin
