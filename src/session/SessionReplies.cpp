// WHO and WHOIS replies and the error numerics.
#include "session/SessionReplies.h"

#include "base/WordSplitter.h"
#include "display/ControlCodes.h"
#include "session/SessionConnection.h"
#include "session/TServerForm.h"
#include "ui/Dialogs.h"

#include <utility>

namespace kelrin {

namespace {

// The IRC numerics for a missing MOTD and for a wrong channel key.
constexpr int kNoMOTD = 422;
constexpr int kBadChannelKey = 475;

std::string bold(std::string_view text) {
    // The bold code is placed on both sides, so only the wrapped text is bold.
    return code::kBold + std::string(text) + code::kBold;
}

// Channel, user, host, server, nick and the rest, as "nick (user@host) server [rest]".
std::string whoLine(std::string_view data) {
    // The first word (the channel) is skipped. "#c bob host srv Bob H :0 real" becomes "Bob
    // (bob@host) srv [H :0 real]", with Bob in bold.
    WordSplitter words;
    words.FirstWord(data);
    const std::string_view user = words.NextWord();
    const std::string_view host = words.NextWord();
    const std::string_view server = words.NextWord();
    const std::string_view nick = words.NextWord();
    return bold(nick) + " (" + std::string(user) + "@" + std::string(host) + ") " +
           std::string(server) + " [" + std::string(words.RestText()) + "]";
}

// The session may be closed while the prompt waits for the user.
void askChannelKey(TServerForm& session) {
    // The name is copied before the prompt, so it does not depend on session data staying
    // unchanged while the dialog is up.
    const std::string channel = session.Data().SelectedListedChannel;
    if (channel.empty())
        return;
    // The token is taken before the modal prompt, and is checked after it, because the session may
    // be gone by the time the user answers.
    const LifetimeGuard::Token token = session.Token();
    const std::optional<std::string> key = session.Services().Prompts.AskText(
        "Enter password", "This channel requires a password to join (+k):", {});
    if (!key || !token.alive())
        return;
    // An empty answer rejoins without a key; a cancelled prompt sends nothing.
    if (key->empty())
        session.FSock().SendChecked("JOIN", {{ParamKind::Channel, channel}}, true);
    else
        session.FSock().SendChecked("JOIN",
                                    {{ParamKind::Channel, channel}, {ParamKind::Word, *key}}, true);
}

} // namespace

void FSockWho(TServerForm& session, const std::string& Data) {
    // A pending lookup takes the third word (the host) for the DCC address, shows nothing and
    // clears the flag, so only the first reply is used.
    if (session.Data().WhoLookupPending) {
        WordSplitter words;
        words.FirstWord(Data);
        words.NextWord();
        session.Data().WhoLookupPending = false;
        session.ResolveDCCAddress(std::string(words.NextWord()));
        return;
    }
    const bool activeWho = session.Settings().Output.ActiveWho;
    // Only lines starting with '#' are reformatted; any others are shown as they came.
    session.ShowUnder(activeWho, 12, NamedColor::clStatus,
                      Data.starts_with('#') ? whoLine(Data) : Data);
}

void FSockWhoIS(TServerForm& session, const std::string& Data) {
    WordSplitter words;
    const std::string_view nick = words.FirstWord(Data);
    session.ShowUnder(session.Settings().Output.ActiveWhois, 12, NamedColor::clStatus,
                      bold(nick) + " " + std::string(stripColon(words.RestText())));
}

void FSockError(TServerForm& session, int ErrorNumber, const std::string& Errormsg) {
    // The busy cursor is reset on every error, including ones the scripts suppress.
    session.View().setBusyCursor(false);
    const std::string text(stripColon(Errormsg));
    SessionData& data = session.Data();
    // This text only marks the server as not IRCX: no event fires and nothing is shown.
    if (text.find("ISIRCX") != std::string::npos) {
        data.IRCXServer = false;
        return;
    }
    if (session.FireEvent("ON ERROR", {{}, {}, {}, text}) != EventResult::Continue)
        return;
    const OutputSettings& output = session.Settings().Output;
    if (!output.HideErrors)
        session.ShowUnder(output.ActiveErrors, 13, NamedColor::clError, text);
    // The flag is cleared on every error that gets this far, so a later 475 from a typed join does
    // not prompt.
    const bool fromList = std::exchange(data.JoinFromList, false);
    // A missing MOTD finishes the login through LoginCompletion.
    if (ErrorNumber == kNoMOTD)
        LoginCompletion(session);
    else if (ErrorNumber == kBadChannelKey && fromList)
        askChannelKey(session);
}

} // namespace kelrin
