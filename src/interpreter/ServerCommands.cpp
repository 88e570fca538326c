// The server and connection commands: connecting and leaving, profiles, listings, queries the
// user asked for, the WATCH list and the send queue.
#include "base/AsciiCase.h"
#include "interpreter/CommandWords.h"
#include "interpreter/Commands.h"
#include "interpreter/TInterpreter.h"
#include "session/NotifyList.h"
#include "session/TServerForm.h"
#include "ui/IrcLink.h"
#include "ui/ServerMainWindow.h"

#include <algorithm>

namespace kelrin::commands {

namespace {

struct ServerAddress {
    std::string Host;
    int Port = 6667;
    bool Tls = false;
};

// [-s] host[:port][,...] or [-s] host [port]. The option is a word of its own, so a host
// such as irc.eu-server.net asks for no TLS; what follows it is the server, or what comes
// before it when nothing follows.
ServerAddress serverAddress(std::string_view text) {
    ServerAddress address;
    for (CommandWords option(text); !option.Rest().empty();) {
        const std::string_view before = text.substr(0, text.size() - option.Rest().size());
        if (equalsIgnoreCase(option.Next(), "-s")) {
            address.Tls = true;
            text = option.Rest().empty() ? before : option.Rest();
            break;
        }
    }
    CommandWords words(text);
    const std::size_t colon = text.find(':');
    if (colon != std::string_view::npos) {
        address.Host = std::string(text.substr(0, colon));
        words = CommandWords(text.substr(colon + 1));
    } else {
        address.Host = words.Next();
    }
    const std::string_view rest = words.Rest();
    address.Port = ServerPort(rest.substr(0, std::min(rest.find_first_of(", "), rest.size())));
    return address;
}

void reportFailure(TServerForm& session, const FileResult& result) {
    if (!result)
        session.ShowError(result.error);
}

} // namespace

// Without a host there is nowhere to go, and the connection up is kept.
void server(TInterpreter&, TVarInfo& info, const CommandText& params) {
    const ServerAddress address = serverAddress(FirstLine(params.text()));
    if (!address.Host.empty())
        info.Session.ConnectTo(address.Host, address.Port, address.Tls);
}

void quit(TInterpreter&, TVarInfo& info, const CommandText& params) {
    const std::string& message = params.text();
    info.Connection.Quit(Trimmed(message).empty() ? info.Session.Settings().Main.QuitMsg : message);
}

// The main window opens the current profile for a file that is not there.
void login(TInterpreter&, TVarInfo& info, const CommandText& params) {
    info.Session.Services().Main.OpenProfile(
        info.Session.Settings().folders().resolve(FirstLine(params.text())));
}

void list(TInterpreter&, TVarInfo& info, const CommandText& params) {
    SessionData& data = info.Session.Data();
    if (data.Listing)
        return info.Session.ShowError("Channel list in progress...");
    data.ListedChannels.clear();
    info.Connection.SendLine("LIST " + params.text(), false);
}

void links(TInterpreter&, TVarInfo& info, const CommandText& params) {
    ServerMainWindow& main = info.Session.Services().Main;
    if (main.LinksWindowOpen())
        return;
    CommandWords words(params.text());
    std::string mask = words.Next();
    if (equalsIgnoreCase(mask, "-s"))
        mask = std::string(words.Rest());
    else
        main.CollectLinks();
    info.Session.ShowStatus("Loading links...");
    info.Connection.SendLine("LINKS " + mask, false);
}

void motd(TInterpreter&, TVarInfo& info, const CommandText&) {
    info.Session.Data().MOTDRequested = true;
    info.Connection.SendLine("MOTD", false);
}

void ison(TInterpreter&, TVarInfo& info, const CommandText& params) {
    info.Session.Notify().AddManualQuery();
    info.Connection.SendLine("ISON " + params.text(), false);
}

// The empty entry marks a reply to be shown rather than taken as an address.
void userhost(TInterpreter&, TVarInfo& info, const CommandText& params) {
    info.Session.Data().PendingLookups.emplace_back();
    info.Connection.SendLine("USERHOST " + params.text(), false);
}

void watch(TInterpreter&, TVarInfo& info, const CommandText& params) {
    const std::string& text = params.text();
    info.Connection.SendLine("WATCH " + text, true);
    if (!text.starts_with('+') && !text.starts_with('-'))
        return;
    TServerForm& session = info.Session;
    CommandWords words(FirstLine(text));
    while (!words.Rest().empty()) {
        const std::string word = words.Next();
        if (word.size() < 2)
            continue;
        const std::string nick = word.substr(1);
        reportFailure(session, word.front() == '+' ? StoreNotifyNick(session.Settings(), nick)
                                                   : UnstoreNotifyNick(session.Settings(), nick));
    }
}

void flush(TInterpreter&, TVarInfo& info, const CommandText&) {
    TServerForm& session = info.Session;
    if (session.Settings().Flood.Interval < 1)
        return;
    info.Connection.ClearSendQueue();
    session.Show(5, NamedColor::clNotice, "Output flood buffer has been cleared");
    session.ShowSeparator();
}

} // namespace kelrin::commands
