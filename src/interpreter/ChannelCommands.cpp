// The channel commands: leaving and rejoining, kicks, invitations, topics, bans, operator
// status and name lists.
#include "base/AsciiCase.h"
#include "interpreter/CommandWords.h"
#include "interpreter/Commands.h"
#include "interpreter/TInterpreter.h"
#include "session/TServerForm.h"
#include "ui/TChildForm.h"

#include <algorithm>
#include <charconv>

namespace kelrin::commands {

namespace {

constexpr int kDefaultBanSeconds = 60;

// "-u" then the seconds, written without a space; a missing or unreadable number is 60.
int banSeconds(std::string_view option) {
    // substr(2) skips "-u". For example, "-u30" gives 30, while "-u" and "-ux" give the default of
    // 60.
    const std::string_view digits = option.substr(2);
    int seconds = kDefaultBanSeconds;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), seconds);
    if (error != std::errc() || end != digits.data() + digits.size())
        return kDefaultBanSeconds;
    return seconds;
}

} // namespace

void part(TInterpreter&, TVarInfo& info, const CommandText& params) {
    // With no parameters, PART leaves the line's audience with the part message from settings;
    // with no audience, nothing is sent.
    if (params.empty()) {
        if (!info.Audience.empty())
            info.Connection.Part(info.Audience, info.Session.Settings().Main.PartMsg);
        return;
    }
    // Otherwise the first word is the channel, and everything after it is passed on unchanged as
    // the reason.
    CommandWords words(params.text());
    const std::string channel = words.Next();
    info.Connection.Part(channel, std::string(words.Rest()));
}

void hop(TInterpreter&, TVarInfo& info, const CommandText&) {
    // Needs a window. Keep-open is set before the part so the window survives until the rejoin
    // that follows.
    if (!info.Window)
        return;
    info.Window->SetKeepOpenWhenParted(true);
    info.Connection.Part(info.Audience, "");
    info.Connection.Join(info.Audience);
}

void kick(TInterpreter&, TVarInfo& info, const CommandText& params) {
    CommandWords words(params.text());
    const std::string channel = words.Next();
    const std::string nick = words.Next();
    // The reason goes after ":" as the last parameter, so it may contain spaces; with no reason
    // text, the fixed reason is sent.
    const std::string reason = words.Rest().empty() ? "Kung Fu Kick" : std::string(words.Rest());
    info.Connection.SendLine("KICK " + channel + " " + nick + " :" + reason, false);
}

void invite(TInterpreter&, TVarInfo& info, const CommandText& params) {
    CommandWords words(params.text());
    const std::string nick = words.Next();
    // Whatever follows the nick, with its end spaces trimmed, is sent as the trailing parameter.
    info.Connection.SendLine("INVITE " + nick + " :" + std::string(Trimmed(words.Rest())), true);
}

// A first word that is no channel name is the start of the text for the line's channel.
void topic(TInterpreter&, TVarInfo& info, const CommandText& params) {
    CommandWords words(params.text());
    std::string channel = info.Audience;
    // The test is made on the whole parameter text. When it passes, the first word is the channel
    // and the rest is the topic text. Empty text asks for the topic instead of setting it.
    if (isChannelName(params.text()))
        channel = words.Next();
    const std::string text(words.Rest());
    if (text.empty())
        info.Connection.GetTopic(channel);
    else
        info.Connection.SetTopic(channel, text);
}

void ban(TInterpreter& interpreter, TVarInfo& info, const CommandText& params) {
    CommandWords words(params.text());
    // Only a leading "-u", in either case, makes the ban temporary. That option is then the first
    // word, so the channel, nick and mask type come after it.
    const bool temporary = startsWithIgnoreCase(params.text(), "-u");
    const int seconds = temporary ? banSeconds(words.Next()) : 0;
    const std::string channel = words.Next();
    const std::string nick = words.Next();
    const int type = MaskTypeOf(words.Next());
    // The line's audience and nick are replaced by the ban target, so later use of info on this
    // line sees them.
    info.Audience = channel;
    info.Nick = nick;
    TServerForm& session = info.Session;
    // The token is taken before MaskOfNick because the address lookup may ask the server, and the
    // session may close meanwhile. In that case no +b is sent and no temporary ban is recorded.
    const LifetimeGuard::Token alive = session.Token();
    const std::string mask = MaskOfNick(session, nick, type);
    if (!alive.alive())
        return;
    info.Connection.SendLine("MODE " + channel + " +b " + mask, false);
    if (temporary)
        interpreter.TempBans().Add({seconds, mask, channel, nick});
}

void unban(TInterpreter&, TVarInfo& info, const CommandText& params) {
    CommandWords words(params.text());
    const std::string channel = words.Next();
    const std::string nick = words.Next();
    const int type = MaskTypeOf(words.Next());
    TServerForm& session = info.Session;
    const LifetimeGuard::Token alive = session.Token();
    const std::string mask = MaskOfNick(session, nick, type);
    // The same lifetime check as in ban: no -b is sent if the session closed during the lookup.
    if (alive.alive())
        info.Connection.SendLine("MODE " + channel + " -b " + mask, false);
}

// The "@" the entry shows says which way the status goes.
void toggleOps(TInterpreter&, TVarInfo& info, const CommandText&) {
    if (!info.Window)
        return;
    const NickList& nicks = info.Window->Nicks();
    const std::vector<std::size_t> selected = nicks.Selected();
    if (selected.empty())
        return;
    const NickListEntry& entry = nicks.At(selected.front());
    // Only the first selected nick is changed: an entry shown with "@" gets "-o", and any other
    // gets "+o".
    const char sign = entry.DisplayText().starts_with('@') ? '-' : '+';
    info.Connection.SendLine(
        "MODE " + info.Window->WindowName() + " " + sign + "o " + entry.Item.Nick, false);
}

// A channel named again is pending as after a join: its reply fills the nick list anew, or
// shows in the server window when no window has the channel.
void names(TInterpreter&, TVarInfo& info, const CommandText& params) {
    const std::string& channel = params.text();
    if (isChannelName(channel)) {
        std::vector<std::string>& pending = info.Session.Data().NamesPending;
        // Pending channels are stored upper case and only once, so "NAMES #Chan" twice leaves a
        // single "#CHAN".
        const std::string upper = toUpperAscii(channel);
        if (std::find(pending.begin(), pending.end(), upper) == pending.end())
            pending.push_back(upper);
    }
    // The NAMES line is sent even when the parameter is not a channel name; such a parameter is
    // just not marked pending.
    info.Connection.SendLine("NAMES " + channel, false);
}

} // namespace kelrin::commands
