// Messages and actions to channels and queries.
#include "session/SessionMessages.h"

#include "base/AsciiCase.h"
#include "display/CustomConsole.h"
#include "display/Links.h"
#include "session/ChanOpsText.h"
#include "session/HighlightText.h"
#include "session/MessageAlerts.h"
#include "session/TServerForm.h"
#include "ui/ServerMainWindow.h"
#include "ui/TChildForm.h"
#include "ui/WindowKind.h"

#include <optional>

namespace kelrin {

namespace {

// A relay whose channel lines carry their own look.
constexpr std::string_view kRelayNick = "REzivaDiz";
// This is the name under which a message window is opened when DedicatedMessage is on and none
// exists yet.
constexpr std::string_view kMessagesWindow = "Messages";

// Says how one channel line is shown: its glyph, its colour, whether "<nick> " goes before it, and
// the marked text.
struct ChannelLine {
    int Glyph = 0;
    NamedColor Color = NamedColor::clOutputFg;
    bool WithNick = true;
    std::string Message;
};

// Handled events come first: a halting entry suppresses the line.
bool offered(TServerForm& session, const EventValues& values, bool own, bool toChannel) {
    // ON ANY fires for every message, ON INCOMING only for private messages from others, and ON
    // TEXT for all but the user's own; the first result that is not Continue stops the chain and
    // the line.
    if (session.FireEvent("ON ANY", values) != EventResult::Continue)
        return false;
    if (!own && !toChannel && session.FireEvent("ON INCOMING", values) != EventResult::Continue)
        return false;
    return own || session.FireEvent("ON TEXT", values) == EventResult::Continue;
}

// Highlighting runs first, then link marking with the configured handler.
std::string marked(TServerForm& session, std::string_view text) {
    return MarkLinks(HighlightIncoming(session, text), session.Settings().Hyperlinks.Handler);
}

// The relay's colour code and the character after it say how its line looks; any other
// character means nothing is shown.
std::optional<ChannelLine> relayLook(char kind) {
    // For example "\x036hello" from the relay shows "hello" with glyph 1 in the action colour and
    // no nick; code 3 gives glyph 12 in the join colour, and 7 gives glyph 11 in the nick colour.
    switch (kind) {
    case '6':
        return ChannelLine{1, NamedColor::clAction, false, {}};
    case '3':
        return ChannelLine{12, NamedColor::clJoin, false, {}};
    case '7':
        return ChannelLine{11, NamedColor::clNick, false, {}};
    default:
        return std::nullopt;
    }
}

std::optional<ChannelLine> channelLine(TServerForm& session, const std::string& sender,
                                       std::string_view message) {
    // Any sender but the relay, or a relay line that starts with neither '+' nor the colour code,
    // is shown as an ordinary "<nick> text" line.
    if (sender != kRelayNick || !(message.starts_with('+') || message.starts_with('\x03')))
        return ChannelLine{0, NamedColor::clOutputFg, true, marked(session, message)};
    // A relay line starting with '+' drops the '+' and is shown without the nick.
    if (message.starts_with('+'))
        return ChannelLine{0, NamedColor::clOutputFg, false, marked(session, message.substr(1))};
    // A lone colour code reads '\0', which matches no case and hides the line; otherwise substr(2)
    // skips the code and its kind character.
    std::optional<ChannelLine> line = relayLook(message.size() > 1 ? message[1] : '\0');
    if (line)
        line->Message = marked(session, message.substr(2));
    return line;
}

// A CHANOPS note opens the named channel's window, shows there with glyph 12 in the media colour,
// and is echoed to the monitor.
void showChanOps(TServerForm& session, const std::string& nick, const ChanOpsText& note) {
    TChildForm* window = session.ChildWindow(note.Channel, {}, true);
    if (!window)
        return;
    const std::string line = "CHANOPS: <" + nick + "> " + marked(session, note.Message);
    session.ShowIn(*window, 12, NamedColor::clMedia, line);
    EchoToMonitor(session, note.Channel, line, line);
}

void showInChannel(TServerForm& session, const std::string& sender, const std::string& channel,
                   std::string_view content) {
    TChildForm* window = session.ChildWindow(channel, {}, true);
    if (!window)
        return;
    // A null line is a relay line of unknown kind; it is dropped even though the window has
    // already been made.
    const std::optional<ChannelLine> line = channelLine(session, sender, content);
    if (!line)
        return;
    // The monitor always gets the form with the nick, even when the window shows the line without
    // it.
    const std::string said = "<" + sender + "> " + line->Message;
    session.ShowIn(*window, line->Glyph, line->Color, line->WithNick ? said : line->Message);
    EchoToMonitor(session, channel, said, said);
    BeepWhenInactive(session, *window);
}

// The first window of message kind is used; one is opened only when none exists, and a null result
// means nothing is shown.
TChildForm* messageWindow(TServerForm& session) {
    for (TChildForm* window : session.Windows()) {
        if (window->Kind() == TWindowKind::wtMessage)
            return window;
    }
    return session.OpenWindow(std::string(kMessagesWindow), TWindowKind::wtMessage);
}

// What the user was typing there stays: only an empty input line is prefilled.
void showInMessages(TServerForm& session, const std::string& line) {
    TChildForm* window = messageWindow(session);
    if (!window)
        return;
    window->Console().AddFg(session.Color(NamedColor::clOutputFg), line);
    if (window->InputText().empty())
        window->SetInputText("/msg ");
    BeepWhenInactive(session, *window);
}

void showInQuery(TServerForm& session, const std::string& nick, const std::string& address,
                 const std::string& dest, const std::string& line) {
    TChildForm* query = session.ChildWindow(nick, address, true);
    if (!query)
        return;
    // The caption is set on every message, so it carries the sender's latest address.
    query->SetCaption(nick + " [" + address + "]");
    query->Console().AddFg(session.Color(NamedColor::clOutputFg), line);
    EchoToMonitor(session, dest, line, line);
    BeepWhenInactive(session, *query);
}

// DedicatedMessage wins over ActivePrivMsg; with both off, the line goes to a query window named
// after the sender.
void showPrivate(TServerForm& session, const std::string& nick, const std::string& address,
                 const std::string& dest, std::string_view content) {
    const OutputSettings& output = session.Settings().Output;
    const std::string message = marked(session, content);
    if (output.DedicatedMessage)
        showInMessages(session, "<" + nick + "> " + message);
    else if (output.ActivePrivMsg)
        session.ShowUnder(true, 0, NamedColor::clPrivMsg, "* [" + nick + "]: " + message);
    else
        showInQuery(session, nick, address, dest, "<" + nick + "> " + message);
}

} // namespace

void FSockPrivMsg(TServerForm& session, const std::string& Nick, const std::string& Address,
                  const std::string& Dest, const std::string& Content) {
    const bool own = Nick == session.FSock().CurrentNick();
    const EventValues values{Nick, Address, Dest, Content};
    // An ignored sender only fires ON IGNORE and nothing is shown; the user's own lines are never
    // checked against the ignore list.
    if (!own && session.IsIgnored(Nick, Address)) {
        (void)session.FireEvent("ON IGNORE", values);
        return;
    }
    // For a channel message with an empty sender, the channel's name is shown in place of the
    // nick.
    const bool toChannel = isChannelName(Dest);
    if (!offered(session, values, own, toChannel))
        return;
    // Told apart on the text as it came: marking it first would hide its first word.
    if (const std::optional<ChanOpsText> note = ParseChanOps(Content))
        showChanOps(session, Nick, *note);
    else if (toChannel)
        showInChannel(session, Nick.empty() ? Dest : Nick, Dest, Content);
    else
        showPrivate(session, Nick, Address, Dest, Content);
}

// The window is made before the events, which may close it, so it is found again after them.
void FSockAction(TServerForm& session, const std::string& Nick, const std::string& Address,
                 const std::string& Channel, const std::string& Content) {
    // Ignored senders are dropped before any window is made or any event is fired.
    if (session.IsIgnored(Nick, Address))
        return;
    // An action sent to the user's own nick goes to a query window for the sender, which is given
    // their address; any other goes to the channel window, which gets no address.
    const bool toMe = equalsIgnoreCase(Channel, session.FSock().CurrentNick());
    const std::string target = toMe ? Nick : Channel;
    session.ChildWindow(target, toMe ? Address : std::string(), true);
    const EventValues values{Nick, Address, Channel, Content};
    if (session.FireEvent("ON ANY", values) != EventResult::Continue)
        return;
    const std::string text = marked(session, Content);
    // The action line is shown before ON ACTION fires, so halting ON ACTION only keeps the line
    // off the channel monitor.
    if (TChildForm* window = session.FindWindow(target))
        session.ShowIn(*window, 1, NamedColor::clAction,
                       session.Format(TFormat::ChannelAction, {Nick, text}));
    if (session.FireEvent("ON ACTION", values) != EventResult::Continue)
        return;
    // The channel monitor gets "*channel* nick text" only for channel targets that the session
    // monitors.
    if (isChannelName(Channel) && session.Monitor().Contains(Channel))
        session.Services().Main.ChannelMonitor().AddFg(session.Color(NamedColor::clAction),
                                                       "*" + Channel + "* " + Nick + " " + text);
}

} // namespace kelrin
