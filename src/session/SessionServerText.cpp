// Server messages, errors, PING and PONG, WALLOPS, MOTD and statistics lines, raw lines.
#include "session/SessionServerText.h"

#include "base/AsciiCase.h"
#include "base/WordSplitter.h"
#include "config/ConnectionSettings.h"
#include "config/IniFile.h"
#include "display/CustomConsole.h"
#include "platform/Reactor.h"
#include "session/HighlightText.h"
#include "session/TServerForm.h"
#include "ui/OwnText.h"
#include "ui/ServerMainWindow.h"
#include "ui/TChildForm.h"

namespace kelrin {

namespace {

// Compared against the whole server message, so any added text prevents the match.
constexpr std::string_view kAllNicksInUse = "All NickNames in Use";
constexpr std::string_view kQuotePass = "/QUOTE PASS";
constexpr std::string_view kQuotePassHint = "to continue to connect you must type /QUOTE PASS";

// The next numbered nick of the profile, or the end of the connection when they are used
// up. The counter belongs to the connection, so every connection has all its nicks.
void tryNextNick(TServerForm& session) {
    // With NickCount 3 and a counter of 2, Nick2 is sent and the counter becomes 3. After Nick3 it
    // becomes 4, which is above 3, so the next call disconnects. A missing key sends its own name,
    // such as "Nick2".
    const IniFile profile(session.Profile());
    const int nickCount = profile.readInteger("Main", "NickCount", 0);
    int& counter = session.Data().ExtraNickCounter;
    if (nickCount < counter) {
        session.FSock().Disconnect();
        return;
    }
    const std::string key = "Nick" + std::to_string(counter);
    session.FSock().SendLine("NICK " + profile.readString("Main", key, key), false);
    ++counter;
}

// The text after "/QUOTE PASS" and the one character (the space) after it.
void answerPassRequest(TServerForm& session, const std::string& text) {
    session.ShowStatus(text);
    session.ShowStatus("(Attempting to do this for you...)");
    // Called only when the text contains the hint, so find succeeds. For "... /QUOTE PASS 1234",
    // code is "1234"; if nothing follows, an empty PASS is sent.
    const std::size_t at = text.find(kQuotePass) + kQuotePass.size() + 1;
    const std::string code = at < text.size() ? text.substr(at) : std::string();
    session.FSock().SendChecked("PASS", {{ParamKind::Word, code}}, true);
}

void showPingPong(TServerForm& session) {
    // The time comes from the loop's clock, shown as hours and minutes.
    if (!session.Settings().Output.HidePING)
        session.Show(5, NamedColor::clPrivMsg,
                     "[Ping/Pong] " + session.Services().Loop.now().format("hh:nn"));
}

} // namespace

// The modules run on the next turn of the loop, outside the protocol engine's handling of
// the line: a module may let the loop run, and the session may close meanwhile.
void FSockCallBack(TServerForm& session, const std::string& Text, bool& DoHalt) {
    WordSplitter words;
    words.FirstWord(Text);
    // The second word of the line (the command) selects the registered modules.
    const std::vector<std::string>* modules = session.Callbacks().Find(words.NextWord());
    if (!modules)
        return;
    // Setting DoHalt tells the caller the line is taken over; it is set only when a module list
    // exists.
    DoHalt = true;
    session.Services().Loop.post(
        [alive = session.Token(), &session, called = *modules, line = Text] {
            for (const std::string& module : called) {
                // The check runs before each module, because an earlier module may have closed the
                // session or removed the handler.
                if (!alive.alive() || !session.ScriptEvent)
                    return;
                session.ScriptEvent(module, line);
            }
        });
}

void FSockRaw(TServerForm& session, const std::string& Text) {
    // Every raw line reaches the debug hook, including the quiet ones filtered below.
    if (session.DebugLine)
        session.DebugLine(Text);
    ServerMainWindow& main = session.Services().Main;
    // These are substring matches anywhere in the line, so any line that merely contains "303" or
    // "PING" is also quiet.
    for (std::string_view quiet : {"PING", "PONG", "303", "322"}) {
        if (Text.find(quiet) != std::string::npos)
            return;
    }
    // Activity is flagged only while the application is inactive.
    if (!main.ApplicationActive())
        main.NotifyActivity(true);
}

void FSockSend(TServerForm& session, const std::string& Data) {
    // Only WHISPER lines are echoed: the second word names the window and the third the target.
    if (!startsWithIgnoreCase(Data, "WHISPER"))
        return;
    WordSplitter words;
    words.FirstWord(Data);
    TChildForm* window = session.FindWindow(words.NextWord());
    if (!window)
        return;
    const std::string target(words.NextWord());
    const std::string text =
        HighlightOwnText(stripColon(words.RestText()), session.Settings().Highlight);
    window->Console().AddFg(session.Color(NamedColor::clMyText),
                            "<" + session.MyNick() + " [" + target + "]> " + text);
}

void FSockServerMsg(TServerForm& session, const std::string& Text) {
    // Only Gone stops here; the built-in handling below still runs for other results.
    if (session.FireEvent("ON SNOTICE", {{}, {}, {}, Text}) == EventResult::Gone)
        return;
    if (Text == kAllNicksInUse) {
        tryNextNick(session);
    } else if (Text.starts_with("Closing Link")) {
        session.ShowStatus(Text);
        // The status line is shown before the disconnect.
        session.FSock().Disconnect();
    } else if (Text.starts_with("QUIT:")) {
        session.ShowStatus(Text);
    } else if (Text.find(kQuotePassHint) != std::string::npos) {
        answerPassRequest(session, Text);
    } else {
        // The colon is stripped only for the default case; the cases above show the text as it
        // came.
        session.ShowStatus(stripColon(Text));
    }
}

void FSockServerError(TServerForm& session, const std::string& ErrorMsg) {
    // Any result other than Continue suppresses the error line.
    if (session.FireEvent("ON ERROR", {{}, {}, {}, ErrorMsg}) != EventResult::Continue)
        return;
    const OutputSettings& output = session.Settings().Output;
    if (!output.HideErrors)
        session.ShowUnder(output.ActiveErrors, 13, NamedColor::clError, ErrorMsg);
}

void FSockPing(TServerForm& session, const std::string&) {
    showPingPong(session);
}

void FSockCommand(TServerForm& session, const std::string& Command, const std::string& Nick,
                  const std::string& Address, const std::string& Content) {
    // A PONG shows the same ping/pong line as PING. Commands other than PONG and WALLOPS are
    // ignored.
    if (Command == "PONG") {
        showPingPong(session);
        return;
    }
    if (Command != "WALLOPS")
        return;
    const std::string text(stripColon(Content));
    if (session.FireEvent("ON WALLOPS", {Nick, Address, {}, text}) != EventResult::Continue)
        return;
    const IniFile profile(session.Profile());
    // WALLOPS is shown only when the profile's "mw" value is exactly "1"; the profile is read on
    // each message.
    if (profile.readString("Main", "mw") == "1")
        session.Show(5, NamedColor::clMedia, "[WALLOPS]: " + text);
}

void FSockMOTD(TServerForm& session, const std::string& Content) {
    // A hidden MOTD still shows when it was asked for, since MOTDRequested overrides HideMOTD.
    if (session.Settings().Output.HideMOTD && !session.Data().MOTDRequested)
        return;
    session.Console().AddFg(session.Color(NamedColor::clOutputFg), stripColon(Content));
}

void FSockInfo(TServerForm& session, const std::string& Info) {
    const std::string text(stripColon(Info));
    // Info lines go to the session's console with incoming highlighting applied.
    session.Console().AddFg(session.Color(NamedColor::clOutputFg),
                            HighlightIncoming(session, text));
}

} // namespace kelrin
