// Nick changes, invitations and kills.
#include "config/IniFile.h"
#include "display/Links.h"
#include "session/SessionMembership.h"
#include "session/TServerForm.h"
#include "ui/ServerMainWindow.h"
#include "ui/TChildForm.h"

namespace kelrin {

namespace {

// The profile is read and written in place: the connection dialog owns the key.
void saveLastNick(TServerForm& session, const std::string& nick) {
    // Settings change before the file is written, so the running session keeps the nick even when
    // the write fails.
    session.Settings().Identity.Nick1 = nick;
    IniFile profile(session.Profile());
    profile.writeString("Main", "Nick1", nick);
    // A failed write only shows an error; the new nick stays in the settings.
    if (const FileResult written = profile.UpdateFile(); !written)
        session.ShowError("Cannot write " + session.Profile().string() + ": " + written.error);
}

// When offered is false the change line is not shown, but the caption, labels and server entry are
// still updated.
void ownNickChanged(TServerForm& session, bool offered) {
    const std::string nick = session.FSock().CurrentNick();
    const std::string& network = session.Data().Network;
    if (offered)
        session.Show(11, NamedColor::clNick, session.Format(TFormat::NickChanged, {nick}));
    session.SetCaption(nick + " on " + network);
    for (TChildForm* window : session.Windows())
        window->SetLabel(nick + " on " + network);
    // The entry text is the network and the nick joined by a colon.
    session.Services().Main.ServerEntryChanged(session, network + ":" + nick);
    if (session.Settings().Misc.SaveLastNick)
        saveLastNick(session, nick);
}

// Talking on in a query goes to the partner under the new nick.
void renameQuery(TServerForm& session, const std::string& oldNick, const std::string& newNick) {
    TChildForm* query = session.FindWindow(oldNick);
    if (query && query->Kind() == TWindowKind::wtQuery)
        session.RenameWindow(*query, newNick);
}

} // namespace

// Windows are found again by name after each event: what an event runs may close one.
void FSockNick(TServerForm& session, const std::string& OldNick, const std::string& Address,
               const std::string& NewNick) {
    // Gone ends everything. Any other result that is not Continue hides the lines and ON NICK, but
    // the address, caption, nick lists and query still change.
    const EventResult any = session.FireEvent("ON ANY", {OldNick, Address, {}, {}});
    if (any == EventResult::Gone)
        return;
    const bool offered = any == EventResult::Continue;
    session.NoteAddress(NewNick, Address);
    if (NewNick == session.MyNick())
        ownNickChanged(session, offered);
    // Channels are taken by the old nick before any list is renamed, and are walked from last to
    // first.
    const std::vector<std::string> channels = session.ChannelsListing(OldNick);
    for (auto channel = channels.rbegin(); channel != channels.rend(); ++channel) {
        TChildForm* window = session.FindWindow(*channel);
        // A channel whose list had no such nick gets no event and no line.
        if (!window || !window->Nicks().Rename(OldNick, NewNick) || !offered)
            continue;
        if (session.FireEvent("ON NICK", {NewNick, Address, *channel, OldNick + " " + NewNick}) ==
            EventResult::Gone)
            return;
        window = session.FindWindow(*channel);
        if (window)
            session.ShowIn(*window, 11, NamedColor::clNick,
                           session.Format(TFormat::NickChange, {OldNick, NewNick}));
    }
    // The query follows the new nick even when ON ANY suppressed the display.
    renameQuery(session, OldNick, NewNick);
}

void FSockInvite(TServerForm& session, const std::string& Nick, const std::string& Address,
                 const std::string& Channel) {
    const EventValues values{Nick, Address, Channel, {}};
    if (session.FireEvent("ON INVITE", values) != EventResult::Continue ||
        session.FireEvent("ON ANY", values) != EventResult::Continue)
        return;
    const std::string channel = MarkLinks(Channel, session.Settings().Hyperlinks.Handler);
    session.ShowStatus(session.Format(TFormat::Invite, {Nick, Address, channel}));
    session.ShowSeparator();
}

void FSockKill(TServerForm& session, const std::string& Oper, const std::string& Victium,
               const std::string& Reason) {
    session.Show(5, NamedColor::clNotice,
                 session.Format(TFormat::ServerKill, {Victium, Oper, Reason}));
    session.ShowSeparator();
}

} // namespace kelrin
