// The message commands: text and CTCP to users and channels, notes to a channel's operators,
// raw lines, modes, away and DCC chat text. Text shown as said is cut where the connection
// cuts it, at its first line break.
#include "base/AsciiCase.h"
#include "display/CustomConsole.h"
#include "display/Links.h"
#include "interpreter/CommandWords.h"
#include "interpreter/Commands.h"
#include "interpreter/TInterpreter.h"
#include "session/TServerForm.h"
#include "ui/ServerMainWindow.h"
#include "ui/TChildForm.h"

namespace kelrin::commands {

namespace {

// opMsg shows this either in the channel window or as a session error, depending on the
// ActiveErrors setting.
constexpr std::string_view kNotAnOp = "You're not an op";

// For example, nick "ann" and text "hi" give "<ann> hi", or "> hi" when HideOwnNick is set.
std::string ownLine(TServerForm& session, const std::string& nick, const std::string& text) {
    return session.Settings().Layout.HideOwnNick ? "> " + text : "<" + nick + "> " + text;
}

// The channel's operators and owners but the user, as one target list.
std::string operatorsOf(const TChildForm& window, const std::string& myNick) {
    // The first match goes in bare and later ones get a leading ",". For example, ops a and b give
    // "a,b".
    std::string recipients;
    window.Nicks().ForEach([&](const NickListEntry& entry) {
        const TNickItem& item = entry.Item;
        // Owners count even without the Op flag. The user's own nick is skipped, compared without
        // case, so the note is not sent back to the sender.
        if ((item.Has(NickStatus::Op) || item.Has(NickStatus::Owner)) &&
            !equalsIgnoreCase(item.Nick, myNick))
            recipients += (recipients.empty() ? "" : ",") + item.Nick;
    });
    return recipients;
}

} // namespace

// The echo goes where the text went when that window is open, else where the line ran.
void msg(TInterpreter&, TVarInfo& info, const CommandText& params) {
    CommandWords words(FirstLine(params.text()));
    const std::string target = words.Next();
    const std::string text(words.Rest());
    TServerForm& session = info.Session;
    // The target becomes the line's audience before anything is sent, even when it is empty.
    info.Audience = target;
    info.Connection.Say(target, text);
    // An open target window gets the own-text echo. With no current window, the session shows
    // "*target* text". A non-channel target shows "*target* text" in the current window. A channel
    // that is not open gets the own-text echo in the current window. For example, "/msg bob hi"
    // from #x with no bob window shows "*bob* hi" in #x.
    if (TChildForm* window = session.FindWindow(target))
        return session.ShowIn(*window, 0, NamedColor::clMyText,
                              ownLine(session, info.MyNick, text));
    const std::string elsewhere = "*" + target + "* " + text;
    if (!info.Window)
        return session.Show(0, NamedColor::clPrivMsg, elsewhere);
    if (!isChannelName(target))
        return session.ShowIn(*info.Window, 0, NamedColor::clPrivMsg, elsewhere);
    session.ShowIn(*info.Window, 0, NamedColor::clMyText, ownLine(session, info.MyNick, text));
}

void notice(TInterpreter&, TVarInfo& info, const CommandText& params) {
    CommandWords words(FirstLine(params.text()));
    const std::string target = words.Next();
    const std::string text(words.Rest());
    info.Audience = target;
    // An empty target sends and shows nothing, though Audience is already set to it.
    if (target.empty())
        return;
    TServerForm& session = info.Session;
    info.Connection.Notice(target, text);
    // The ActiveNotice setting decides where ShowUnder puts the echo.
    session.ShowUnder(session.Settings().Output.ActiveNotice, 0, NamedColor::clNotice,
                      "[" + target + "]: " + text);
}

void me(TInterpreter&, TVarInfo& info, const CommandText& params) {
    // The window's name is the ACTION target, so without a window nothing is shown or sent. The
    // echo appears before sending, with links marked by the configured handler.
    if (!info.Window)
        return;
    TServerForm& session = info.Session;
    const std::string text(FirstLine(params.text()));
    session.ShowIn(*info.Window, 1, NamedColor::clAction,
                   MarkLinks(info.MyNick + " " + text, session.Settings().Hyperlinks.Handler));
    info.Connection.SendCTCP(info.Window->WindowName(), "ACTION", text);
}

// A window without a name would be no one's.
void query(TInterpreter&, TVarInfo& info, const CommandText& params) {
    const std::string_view all = FirstLine(params.text());
    // Leading spaces are skipped, so "/query   bob hi" still finds bob. A line of only spaces
    // gives npos, and min turns that into an empty view and an empty nick.
    CommandWords words(all.substr(std::min(all.find_first_not_of(' '), all.size())));
    const std::string nick = words.Next();
    const std::string text(words.Rest());
    if (nick.empty())
        return;
    TServerForm& session = info.Session;
    // OpenQuery may return null. Then nothing is sent, and text is sent only when there is some.
    if (TChildForm* open = session.FindWindow(nick))
        open->BringToFront();
    TChildForm* window = session.OpenQuery(nick);
    if (!window || text.empty())
        return;
    info.Connection.Say(nick, text);
    session.ShowIn(*window, 0, NamedColor::clMyText, "<" + info.MyNick + "> " + text);
}

void ctcp(TInterpreter&, TVarInfo& info, const CommandText& params) {
    CommandWords words(FirstLine(params.text()));
    const std::string target = words.Next();
    const std::string command = words.Next();
    std::string text(words.Rest());
    // A PING with no text, matched in any case, carries the current Unix seconds as its argument.
    if (text.empty() && equalsIgnoreCase(command, "PING"))
        text = std::to_string(info.Session.Services().Loop.now().unixSeconds());
    info.Connection.SendCTCP(target, command, text);
}

void ctcpReply(TInterpreter&, TVarInfo& info, const CommandText& params) {
    CommandWords words(FirstLine(params.text()));
    const std::string target = words.Next();
    const std::string command = words.Next();
    const std::string text(words.Rest());
    // The session shows the echo "[command target]: text" before the reply goes out.
    info.Session.Show(0, NamedColor::clCtcp, "[" + command + " " + target + "]: " + text);
    info.Connection.SendCTCPReply(target, command, text);
}

void opMsg(TInterpreter&, TVarInfo& info, const CommandText& params) {
    if (!info.Window)
        return;
    TServerForm& session = info.Session;
    TChildForm& window = *info.Window;
    const TOwnStatus& own = window.OwnStatus();
    // Only an op or owner in this window may send. ActiveErrors chooses whether the refusal shows
    // in the channel or as a session error.
    if (!own.Op && !own.Owner) {
        if (session.Settings().Output.ActiveErrors)
            return session.ShowIn(window, 13, NamedColor::clError, kNotAnOp);
        return session.ShowError(kNotAnOp);
    }
    CommandWords words(FirstLine(params.text()));
    const std::string channel = words.Next();
    const std::string text(words.Rest());
    // The channel is the first typed word, not the window's name. For example, "/opmsg #x hello"
    // with ops a and b sends "PRIVMSG a,b :-CHANOPS- #x:hello".
    info.Connection.SendLine("PRIVMSG " + operatorsOf(window, info.MyNick) + " :-CHANOPS- " +
                                 channel + ":" + text,
                             false);
    session.ShowIn(window, 12, NamedColor::clMedia, "-CHANOPS- " + text);
}

void opNotice(TInterpreter&, TVarInfo& info, const CommandText& params) {
    if (!info.Window)
        return;
    // Unlike opMsg, no op or owner check is made here.
    CommandWords words(FirstLine(params.text()));
    const std::string channel = words.Next();
    const std::string text(words.Rest());
    info.Connection.SendLine("NOTICE " + operatorsOf(*info.Window, info.MyNick) + " :-CHANOPS- " +
                                 channel + ":" + text,
                             true);
    info.Session.ShowIn(*info.Window, 5, NamedColor::clMedia,
                        "(" + info.MyNick + ") -CHANOPS- " + text);
}

void quote(TInterpreter&, TVarInfo& info, const CommandText& params) {
    // The whole parameter text goes out as typed, with no cut at a line break and no echo.
    info.Connection.SendLine(params.text(), false);
}

void mode(TInterpreter&, TVarInfo& info, const CommandText& params) {
    info.Connection.SendLine("MODE " + params.text(), false);
}

void gag(TInterpreter&, TVarInfo& info, const CommandText& params) {
    // Only the first word is used. For example, "/gag bob x" sends "MODE bob +z".
    info.Connection.SendLine("MODE " + CommandWords(params.text()).Next() + " +z", false);
}

void away(TInterpreter&, TVarInfo& info, const CommandText& params) {
    const std::string& message = params.text();
    // The message is stored before sending. An empty message marks the user back and clears the
    // stored text.
    info.Session.Data().AwayMessage = message;
    if (message.empty())
        info.Connection.SetBack();
    else
        info.Connection.SetAway(message);
}

// A chat of any connection: the main window lists them all.
void dccMsg(TInterpreter&, TVarInfo& info, const CommandText& params) {
    // The nick comes from the full text, and only the chat text is cut at its first line break.
    // The two errors tell apart a missing window and a window that is not a DCC chat.
    CommandWords words(params.text());
    const std::string nick = words.Next();
    const std::string text(FirstLine(words.Rest()));
    if (nick.empty() || text.empty())
        return;
    TServerForm& session = info.Session;
    TChildForm* window = session.Services().Main.FindChildWindow(nick);
    if (!window)
        return session.ShowError("DCCMSG: No DCC established with " + nick);
    if (window->Kind() != TWindowKind::wtDCCChat)
        return session.ShowError("DCCMSG (2): No DCC established with " + nick);
    window->SendChat(text);
}

} // namespace kelrin::commands
