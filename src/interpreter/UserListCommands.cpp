// The commands that keep the session's lists: the ignore, auto-op and protect masks, the
// notify list and the channels of the channel monitor.
#include "base/AsciiCase.h"
#include "interpreter/CommandWords.h"
#include "interpreter/Commands.h"
#include "interpreter/TInterpreter.h"
#include "session/NotifyList.h"
#include "session/TServerForm.h"

namespace kelrin::commands {

namespace {

bool isOption(std::string_view text, char letter) {
    return text.size() >= 2 && text[0] == '-' && toLowerAscii(text[1]) == letter;
}

// -d and a mask removes; any other option does nothing; a word with "@" is a mask, any
// other a nick whose address makes the mask.
void editUserList(TVarInfo& info, const CommandText& params, UserListKind kind) {
    const std::string_view text = FirstLine(params.text());
    TServerForm& session = info.Session;
    if (isOption(text, 'd'))
        return RemoveFromUserList(session, kind, Trimmed(text.substr(2)));
    if (text.empty() || text.front() == '-')
        return;
    CommandWords words(text);
    std::string mask = words.Next();
    if (mask.find('@') == std::string::npos) {
        info.Nick = mask;
        const LifetimeGuard::Token alive = session.Token();
        mask = MaskOfNick(session, mask, MaskTypeOf(words.Next()));
        if (!alive.alive())
            return;
    }
    AddToUserList(session, kind, mask);
}

void showNotify(TServerForm& session, const std::string& text) {
    session.Show(14, NamedColor::clNotify, text);
}

void reportFailure(TServerForm& session, const FileResult& result) {
    if (!result)
        session.ShowError(result.error);
}

void addNotify(TServerForm& session, const std::string& nick) {
    if (session.Notify().Add(nick))
        showNotify(session, nick + " has been added to the notify list");
    else
        session.ShowError(nick + " is already on the notify list");
    reportFailure(session, StoreNotifyNick(session.Settings(), nick));
}

void removeNotify(TServerForm& session, const std::string& nick) {
    if (session.Notify().Remove(nick))
        showNotify(session, nick + " has been removed from the notify list");
    else
        session.ShowError(nick + " not found in the notify list");
    reportFailure(session, UnstoreNotifyNick(session.Settings(), nick));
}

} // namespace

void ignore(TInterpreter&, TVarInfo& info, const CommandText& params) {
    editUserList(info, params, UserListKind::Ignore);
}

void autoOp(TInterpreter&, TVarInfo& info, const CommandText& params) {
    editUserList(info, params, UserListKind::AutoOp);
}

void protect(TInterpreter&, TVarInfo& info, const CommandText& params) {
    editUserList(info, params, UserListKind::Protect);
}

// The whole text is one nick.
void notify(TInterpreter&, TVarInfo& info, const CommandText& params) {
    const std::string_view text = FirstLine(params.text());
    if (isOption(text, 'd')) {
        const std::string nick(Trimmed(text.substr(2)));
        if (!nick.empty())
            removeNotify(info.Session, nick);
        return;
    }
    if (!text.empty() && text.front() != '-')
        addNotify(info.Session, std::string(text));
}

// Adding replaces an entry of the same name, so -p makes a channel persistent.
void monitor(TInterpreter&, TVarInfo& info, const CommandText& params) {
    CommandWords words(FirstLine(params.text()));
    const std::string first = words.Next();
    const bool option = isOption(first, 'p') || isOption(first, 'r');
    const std::string channel = option ? words.Next() : first;
    if (channel.empty())
        return;
    TServerForm& session = info.Session;
    if (isOption(first, 'r')) {
        session.Monitor().Set(channel, false);
        return session.ShowStatus(channel + " on MONITOR :: Removed");
    }
    const bool persistent = isOption(first, 'p');
    session.Monitor().Add(channel, persistent);
    session.ShowStatus(
        channel + (persistent ? " on MONITOR :: Persistent" : " on MONITOR :: Non-persistent"));
}

} // namespace kelrin::commands
