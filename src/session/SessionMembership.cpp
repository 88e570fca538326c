// Channel membership: joins.
#include "session/SessionMembership.h"

#include "base/AsciiCase.h"
#include "display/CustomConsole.h"
#include "display/MessageFormats.h"
#include "session/TServerForm.h"
#include "ui/TChildForm.h"

namespace kelrin {

namespace {

void showJoin(TServerForm& session, TChildForm& window, const std::string& nick,
              const std::string& address, const std::string& channel) {
    const TSettings& settings = session.Settings();
    if (settings.Output.HideJoins)
        return;
    const std::string line =
        settings.Misc.ShowFullAddress
            ? session.Format(TFormat::JoinChannelFull, {nick, address, channel})
            : session.Format(TFormat::JoinChannel, {nick, channel});
    window.Console().AddBmp(2, session.Color(NamedColor::clJoin), line);
}

} // namespace

void FSockJoin(TServerForm& session, const std::string& Nick, const std::string& Address,
               const std::string& Channel) {
    TZeZI& sock = session.FSock();
    const bool own = Nick == sock.CurrentNick();
    if (own)
        session.Data().NamesPending.push_back(toUpperAscii(Channel));
    session.NoteAddress(Nick, Address);
    if (Nick != session.MyNick() && !session.FireEvent("ON ANY", {Nick, Address, Channel, {}}))
        return;
    if (own) {
        session.Data().JoinFromList = false;
        sock.SendLine("MODE " + Channel, false);
    }
    TChildForm* window = session.ChildWindow(Channel, {}, true);
    if (!window)
        return;
    if (!own) {
        showJoin(session, *window, Nick, Address, Channel);
        session.FireEvent("ON JOIN", {Nick, Address, Channel, {}});
        return;
    }
    window->Console().AddBmp(2, session.Color(NamedColor::clJoin),
                             session.Format(TFormat::JoinedChannel, {Channel}));
    session.FireEvent("ON JOINED", {{}, Address, Channel, {}});
}

} // namespace kelrin
