// Channel modes (324 and MODE on a channel) and the user's own modes.
#include "base/AsciiCase.h"
#include "base/WordSplitter.h"
#include "session/SessionMembership.h"
#include "session/TServerForm.h"
#include "ui/TChildForm.h"

#include <algorithm>
#include <charconv>

namespace kelrin {

namespace {

// Who set a change, as its events name them.
struct Setter {
    // Checked by opEvents and offerServerMode: an empty nick selects the SERVER events and makes
    // Server the first event value.
    std::string Nick;    // empty for a server
    std::string Address; // "*@*" when the line had none
    // Filled from the raw Address argument before the "*@*" substitution, so it can be empty.
    std::string Server;
};

// The parameters a change gave for a key and a limit.
struct KeyAndLimit {
    // Filled only by added k and l steps, so both stay empty when the change set no key or limit;
    // ON MODE gets them as text.
    std::string Key;
    std::string Limit;
};

// The whole text must parse as an int, or the result is 0: "50" gives 50, while "50x", "" or an
// out-of-range number give 0, so +l with a bad parameter sets no limit.
int limitOf(std::string_view text) {
    int limit = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), limit);
    return error == std::errc() && end == text.data() + text.size() ? limit : 0;
}

// True when anything follows the letters: "+l 50" has parameters, "+nt" has none. FSockChannelMode
// uses this to choose the letters-only path.
bool hasParameters(std::string_view modes) {
    WordSplitter words;
    words.FirstWord(modes);
    return !words.RestText().empty();
}

// Removing a key clears it and removing a limit sets 0. Only an added step writes its parameter
// into given, so given holds just what was newly set. Letters other than k and l are ignored.
void applyKeyOrLimit(TChildForm& window, const ModeStep& step, KeyAndLimit& given) {
    if (step.Letter == 'k') {
        window.SetKey(step.Adding ? step.Parameter : std::string());
        if (step.Adding)
            given.Key = step.Parameter;
    } else if (step.Letter == 'l') {
        window.SetLimit(step.Adding ? limitOf(step.Parameter) : 0);
        if (step.Adding)
            given.Limit = step.Parameter;
    }
}

// "+nt-k" alone: the letters; a key or limit taken off goes with them.
void applyLetters(TChildForm& window, const std::string& modes, const ChannelModeTypes& types) {
    // The window takes all the letters at once. The loop then applies only removals, so in this
    // path an added k or l changes no stored key or limit.
    window.ApplyMode(modes);
    KeyAndLimit ignored;
    for (const ModeStep& step : WalkModes(modes, types)) {
        if (!step.Adding)
            applyKeyOrLimit(window, step, ignored);
    }
}

// The letters that are settings of the channel, not statuses of members or list entries,
// as a change of the mode string.
std::string settingsChange(const std::vector<ModeStep>& steps, const ChannelModeTypes& types) {
    // With o as a status and b as a list mode, the steps of "+ob-k nick mask" give "-k".
    std::string change;
    for (const ModeStep& step : steps) {
        if (!types.IsStatus(step.Letter) && !types.IsList(step.Letter))
            change.append(1, step.Adding ? '+' : '-').append(1, step.Letter);
    }
    return change;
}

std::string protectedText(const TServerForm& session, const TChildForm& window,
                          const std::string& nick) {
    // The session's address record wins, then the nick list entry; with neither, the mask is
    // "bob!*@*".
    std::string address = session.Addresses().Find(nick).value_or(std::string());
    if (const NickListEntry* entry = window.Nicks().Find(nick); address.empty() && entry)
        address = entry->Item.Address;
    return nick + "!" + (address.empty() ? "*@*" : address);
}

void protect(TServerForm& session, const TChildForm& window, const std::string& nick) {
    const TOwnStatus& own = window.OwnStatus();
    // Only a user who is op or owner in this channel, with protection on, re-ops anyone.
    if (!(own.Op || own.Owner) || !session.Settings().Protect.Enabled)
        return;
    const std::string text = protectedText(session, window, nick);
    if (session.UserLists(UserListKind::Protect).Matches(text))
        session.FSock().SendChecked("MODE",
                                    {{ParamKind::Channel, window.WindowName()},
                                     {ParamKind::Word, "+o"},
                                     {ParamKind::Nick, nick}},
                                    false);
}

// Gone when an entry closed the session.
EventResult opEvents(TServerForm& session, const TChildForm& window, const ModeStep& step,
                     const Setter& setter) {
    // The comparison ignores ASCII case, so "Bob" and "bob" both count as the user.
    const bool onMe = equalsIgnoreCase(step.Parameter, session.MyNick());
    const bool byServer = setter.Nick.empty();
    // A server taking op from the user gives "ON SERVERDEOPED"; a user giving op to someone else
    // gives "ON OP".
    const std::string event = std::string("ON ") + (byServer ? "SERVER" : "") +
                              (step.Adding ? "" : "DE") + "OP" + (onMe ? "ED" : "");
    const std::string channel = window.WindowName();
    const EventResult result =
        session.FireEvent(event, {byServer ? setter.Server : setter.Nick, setter.Address, channel,
                                  onMe ? std::string() : step.Parameter});
    if (result == EventResult::Gone)
        return result;
    // An entry may have closed the window.
    const TChildForm* still = session.FindWindow(channel);
    // Only -o on someone else leads to protection, and only while the window is still open; -q
    // fires the same events but never re-ops.
    if (still && step.Letter == 'o' && !step.Adding && !onMe)
        protect(session, *still, step.Parameter);
    return result;
}

// Gone when an entry closed the session.
EventResult statusChange(TServerForm& session, TChildForm& window, const ModeStep& step,
                         const Setter& setter) {
    const NickStatus status = NickStatusOfMode(step.Letter);
    window.Nicks().SetStatus(step.Parameter, status, step.Adding, session.Data().Prefixes);
    // Only o and q fire events; any other status letter only updates the nick list.
    if (step.Letter == 'o' || step.Letter == 'q')
        return opEvents(session, window, step, setter);
    return EventResult::Continue;
}

// A change a server made, whatever its letters; the server name stands as the nick.
EventResult offerServerMode(TServerForm& session, const Setter& setter, const std::string& channel,
                            const std::string& modes) {
    // A user's change is Continue here, so callers go on as if the server event had run.
    if (!setter.Nick.empty())
        return EventResult::Continue;
    return session.FireEvent("ON SERVERMODE", {setter.Server, setter.Address, channel, modes});
}

} // namespace

void FSockChanModeIs(TServerForm& session, const std::string& Channel, const std::string& Modes) {
    TChildForm* window = session.FindWindow(Channel);
    if (!window) {
        session.ShowStatus(session.Format(TFormat::ChannelModeIs, {Channel, Modes}));
        return;
    }
    WordSplitter words;
    // The stored mode string is the first word with its colon removed; keys and limits come from
    // walking the whole reply.
    const std::string modeString(stripColon(words.FirstWord(Modes)));
    KeyAndLimit given;
    for (const ModeStep& step : WalkModes(Modes, session.Data().ChannelModes))
        applyKeyOrLimit(*window, step, given);
    // A bare "+" still lets key and limit be applied, but the stored mode string is kept.
    if (modeString == "+")
        return;
    window->SetModeString(modeString);
    if (!session.Settings().Output.HideModes)
        session.ShowIn(*window, 7, NamedColor::clMode,
                       session.Format(TFormat::ChannelModeIs, {Channel, modeString}));
}

void FSockUserMode(TServerForm& session, const std::string& Modes) {
    session.Show(7, NamedColor::clMode, "User mode is modified " + Modes);
    session.ShowSeparator();
    // New letters go to the front and removed ones are erased. With mine "w", "+i-w" gives "iw"
    // and then "i".
    std::string& mine = session.Data().UserModes;
    bool adding = true;
    // Only the first word counts; any parameters after it are ignored.
    for (const char letter : WordSplitter().FirstWord(Modes)) {
        if (letter == '+' || letter == '-')
            adding = letter == '+';
        else if (!adding)
            std::erase(mine, letter);
        else if (mine.find(letter) == std::string::npos)
            mine.insert(mine.begin(), letter);
    }
}

// Events may close the window: each step finds it again.
void FSockChannelMode(TServerForm& session, const std::string& Nick, const std::string& Address,
                      const std::string& Channel, const std::string& Modes) {
    TChildForm* window = session.FindWindow(Channel);
    if (!window)
        return;
    const Setter setter{Nick, Address.empty() ? "*@*" : Address, Address};
    // These are captured before any step changes the window, so ON MODE can report the state as it
    // was before.
    const std::string oldModes = window->ModeString();
    const std::string oldKey = window->Key();
    const int oldLimit = window->Limit();
    if (!session.Settings().Output.HideModes)
        session.ShowIn(*window, 7, NamedColor::clMode,
                       session.Format(TFormat::ChannelModeChanged,
                                      {Nick.empty() ? Address : Nick, Modes, {}}));
    const ChannelModeTypes& types = session.Data().ChannelModes;
    // Without parameters there are no member or list steps, and ON MODE never fires; the server
    // event's result is ignored.
    if (!hasParameters(Modes)) {
        applyLetters(*window, Modes, types);
        (void)offerServerMode(session, setter, Channel, Modes);
        return;
    }
    const std::vector<ModeStep> steps = WalkModes(Modes, types);
    // All setting letters are applied in one call before the walk, so statuses and bans never
    // reach ApplyMode.
    if (const std::string change = settingsChange(steps, types); !change.empty())
        window->ApplyMode(change);
    KeyAndLimit given;
    bool memberChange = false;
    for (const ModeStep& step : steps) {
        window = session.FindWindow(Channel);
        if (!window)
            return;
        // Any ban or status letter marks the change as touching members, and ON MODE is then
        // skipped.
        memberChange = memberChange || step.Letter == 'b' || types.IsStatus(step.Letter);
        EventResult result = EventResult::Continue;
        if (types.IsStatus(step.Letter))
            result = statusChange(session, *window, step, setter);
        else if (step.Letter == 'b')
            result = session.FireEvent("ON BAN", {Nick, setter.Address, Channel, step.Parameter});
        else
            applyKeyOrLimit(*window, step, given);
        if (result == EventResult::Gone)
            return;
    }
    // A server's change that no entry ended with Gone still reaches ON MODE. Changes made by the
    // user, or touching members, never do.
    if (offerServerMode(session, setter, Channel, Modes) == EventResult::Gone ||
        Nick == session.MyNick() || memberChange)
        return;
    // The old modes "+nt", no old key, limit 0 and a new key "pw" give "+nt;;0;pw;".
    const std::vector<std::string> parts{oldModes, oldKey, std::to_string(oldLimit), given.Key,
                                         given.Limit};
    (void)session.FireEvent(
        "ON MODE",
        {Nick, Address, Channel,
         parts[0] + ";" + parts[1] + ";" + parts[2] + ";" + parts[3] + ";" + parts[4], parts});
}

} // namespace kelrin
