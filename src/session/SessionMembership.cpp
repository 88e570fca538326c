// Channel membership: joins, parts, kicks and quits.
#include "session/SessionMembership.h"

#include "base/AsciiCase.h"
#include "base/WordSplitter.h"
#include "session/TServerForm.h"
#include "ui/TChildForm.h"

namespace kelrin {

namespace {

// This is the user's own status in the window; auto-op is attempted only when it holds.
bool holdsOps(const TChildForm& window) {
    return window.OwnStatus().Op || window.OwnStatus().Owner;
}

// False when the nick is listed already.
bool addMember(TServerForm& session, TChildForm& window, const std::string& nick,
               const std::string& address) {
    // Add returns null for a nick that is already listed; the ignore and notify flags are taken as
    // they stand at join time.
    return window.Nicks().Add(nick, address, session.IsIgnored(nick, address),
                              session.IsOnNotifyList(nick)) != nullptr;
}

void showJoin(TServerForm& session, TChildForm& window, const std::string& nick,
              const std::string& address, const std::string& channel) {
    const TSettings& settings = session.Settings();
    if (settings.Output.HideJoins)
        return;
    // ShowFullAddress adds the joiner's address to the line; with HideJoins on, nothing is shown
    // at all.
    const std::string line =
        settings.Misc.ShowFullAddress
            ? session.Format(TFormat::JoinChannelFull, {nick, address, channel})
            : session.Format(TFormat::JoinChannel, {nick, channel});
    session.ShowIn(window, 2, NamedColor::clJoin, line);
}

// The MODE with only the channel asks the server for the channel's current modes; a window that
// cannot be had ends the join here, after the channel has been recorded as recent.
void ownJoin(TServerForm& session, const std::string& Address, const std::string& Channel) {
    session.Data().JoinFromList = false;
    session.AddRecentChannel(Channel);
    session.FSock().SendChecked("MODE", {{ParamKind::Channel, Channel}}, false);
    TChildForm* window = session.ChildWindow(Channel, {}, true);
    if (!window)
        return;
    // A window kept open when it was left is the channel's again.
    window->SetKeepOpenWhenParted(false);
    window->SetParted(false);
    // Only a new entry prints the joined line, so a repeated join for a channel where the user is
    // already listed shows nothing.
    if (addMember(session, *window, session.FSock().CurrentNick(), Address))
        session.ShowIn(*window, 2, NamedColor::clJoin,
                       session.Format(TFormat::JoinedChannel, {Channel}));
    (void)session.FireEvent("ON JOINED", {{}, Address, Channel, {}});
}

// +o is sent only when the user holds ops there, auto-op is enabled and the joiner's nick!address,
// such as "bob!b@host", matches the auto-op list.
void autoOp(TServerForm& session, const TChildForm& window, const std::string& nick,
            const std::string& address) {
    if (holdsOps(window) && session.Settings().AutoOp.Enabled &&
        session.UserLists(UserListKind::AutoOp).Matches(nick + "!" + address))
        session.FSock().SendChecked("MODE",
                                    {{ParamKind::Channel, window.WindowName()},
                                     {ParamKind::Word, "+o"},
                                     {ParamKind::Nick, nick}},
                                    false);
}

} // namespace

void FSockJoin(TServerForm& session, const std::string& Nick, const std::string& Address,
               const std::string& Channel) {
    // Own joins queue the upper-cased channel so that the name lines that follow are expected.
    const bool own = Nick == session.FSock().CurrentNick();
    if (own)
        session.Data().NamesPending.push_back(toUpperAscii(Channel));
    session.NoteAddress(Nick, Address);
    // Gone stops everything. Any other result that is not Continue still adds the member to an
    // existing window but shows nothing and fires no later event.
    const EventResult any = Nick == session.MyNick()
                                ? EventResult::Continue
                                : session.FireEvent("ON ANY", {Nick, Address, Channel, {}});
    if (any == EventResult::Gone)
        return;
    const bool offered = any == EventResult::Continue;
    if (own) {
        ownJoin(session, Address, Channel);
        return;
    }
    // When no window results, the join of another nick is dropped without a trace.
    TChildForm* window = session.ChildWindow(Channel, {}, offered);
    if (!window)
        return;
    window->SetKeepOpenWhenParted(false);
    const bool added = addMember(session, *window, Nick, Address);
    if (!offered)
        return;
    if (added)
        showJoin(session, *window, Nick, Address, Channel);
    // ON CLONES gets the count and a nick as "count:nick", for example "2:bob"; only Gone from it
    // stops the join here.
    const TClones clones = session.CountClones(Address);
    if (clones.Count > 1 && session.FireEvent("ON CLONES", {Nick, Address, Channel,
                                                            std::to_string(clones.Count) + ":" +
                                                                clones.Nick}) == EventResult::Gone)
        return;
    // Auto-op runs only when ON JOIN lets the join continue.
    if (session.FireEvent("ON JOIN", {Nick, Address, Channel, {}}) != EventResult::Continue)
        return;
    // An entry may have closed the window.
    if (const TChildForm* joined = session.FindWindow(Channel))
        autoOp(session, *joined, Nick, Address);
}

void FSockPart(TServerForm& session, const std::string& Nick, const std::string& Address,
               const std::string& Channel, const std::string& PartMsg) {
    TChildForm* window = session.FindWindow(Channel);
    // Another nick's part removes it from the list even with HideParts on, and ON PART fires
    // whether or not a window exists; its result is not used.
    if (Nick != session.MyNick()) {
        if (window) {
            window->Nicks().Remove(Nick);
            if (!session.Settings().Output.HideParts)
                session.ShowIn(*window, 3, NamedColor::clPart,
                               session.Format(TFormat::PartChannel, {Nick, Channel, PartMsg}));
        }
        (void)session.FireEvent("ON PART", {Nick, Address, Channel, PartMsg});
        return;
    }
    // The user's own part is shown in the server window before ON PARTED; any result but Gone goes
    // on to mark the window parted.
    session.Show(3, NamedColor::clPart, "Parted " + Channel + " ");
    if (session.FireEvent("ON PARTED", {Nick, Address, Channel, PartMsg}) == EventResult::Gone)
        return;
    // Looked up again because ON PARTED may have closed the window.
    window = session.FindWindow(Channel);
    if (!window)
        return;
    window->SetParted(true);
    // Until the channel is joined again nobody is known to be in it.
    if (window->KeepOpenWhenParted())
        window->Nicks().Clear();
    else
        window->Close();
}

// Another nick's kick removes them from the list before any event, so the list stays right even
// when the display is halted; the kick line is shown only when both ON ANY and ON KICK continue.
void FSockKick(TServerForm& session, const std::string& Nick, const std::string& Address,
               const std::string& Channel, const std::string& Person, const std::string& Reason) {
    const EventResult any = session.FireEvent("ON ANY", {Nick, Address, Channel, {}});
    if (any == EventResult::Gone)
        return;
    const bool offered = any == EventResult::Continue;
    const std::string reason(stripColon(Reason));
    // A kick with no kicker nick is shown as coming from ChanServ.
    const std::string kicker = Nick.empty() ? "ChanServ" : Nick;
    TChildForm* window = session.FindWindow(Channel);
    if (!window)
        return;
    // Compared ignoring ASCII case, so a kick of "ME" while the nick is "me" counts as the user's
    // own.
    if (!equalsIgnoreCase(Person, session.MyNick())) {
        window->Nicks().Remove(Person);
        if (!offered ||
            session.FireEvent("ON KICK", {kicker, Address, Channel, Person + " " + reason}) !=
                EventResult::Continue)
            return;
        if (TChildForm* shown = session.FindWindow(Channel))
            session.ShowIn(*shown, 8, NamedColor::clKick,
                           session.Format(TFormat::KickFromChannel, {Person, kicker, reason}));
        return;
    }
    // The user's own kick marks the window parted and closes it before ON KICKED, so a halting
    // event still leaves the channel closed; auto-rejoin needs both events to continue.
    window->SetParted(true);
    window->Close();
    if (!offered ||
        session.FireEvent("ON KICKED", {kicker, Address, Channel, reason}) != EventResult::Continue)
        return;
    session.Show(8, NamedColor::clKick,
                 session.Format(TFormat::KickedFromChannel, {kicker, Channel, reason}));
    if (session.Settings().Misc.AutoRejoin)
        session.FSock().Join(Channel);
}

// Windows are found again by name after each event: what an event runs may close one.
void FSockQuit(TServerForm& session, const std::string& Nick, const std::string& Address,
               const std::string& QuitMsg) {
    // The listing names the channels whose lists hold the nick; a channel whose window is gone, or
    // that no longer lists the nick, is skipped, and Gone from ON QUIT stops the channels still
    // left.
    for (const std::string& channel : session.ChannelsListing(Nick)) {
        TChildForm* window = session.FindWindow(channel);
        if (!window || !window->Nicks().Remove(Nick))
            continue;
        if (!session.Settings().Output.HideQuits)
            session.ShowIn(*window, 4, NamedColor::clQuit,
                           session.Format(TFormat::QuitChannel, {Nick, QuitMsg}));
        if (session.FireEvent("ON QUIT", {Nick, Address, channel, QuitMsg}) == EventResult::Gone)
            return;
    }
}

} // namespace kelrin
