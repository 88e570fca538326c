// Messages to channels and queries.
#include "session/SessionMessages.h"

#include "display/CustomConsole.h"
#include "display/Links.h"
#include "session/HighlightText.h"
#include "session/TServerForm.h"
#include "ui/TChildForm.h"
#include "ui/WindowKind.h"

namespace kelrin {

namespace {

// Handled events come first: a halting entry suppresses the line.
bool offered(TServerForm& session, const EventValues& values, bool own, bool toChannel) {
    if (!session.FireEvent("ON ANY", values))
        return false;
    if (!own && !toChannel && !session.FireEvent("ON INCOMING", values))
        return false;
    return own || session.FireEvent("ON TEXT", values);
}

} // namespace

void FSockPrivMsg(TServerForm& session, const std::string& Nick, const std::string& Address,
                  const std::string& Dest, const std::string& Content) {
    const bool own = Nick == session.FSock().CurrentNick();
    const bool toChannel = isChannelName(Dest);
    if (!offered(session, {Nick, Address, Dest, Content}, own, toChannel))
        return;
    const TSettings& settings = session.Settings();
    const std::string text =
        settings.Highlight.Enabled
            ? MarkLinks(HighlightText(Content, settings.Highlight), settings.Hyperlinks.Handler)
            : MarkLinks(Content, settings.Hyperlinks.Handler);
    if (toChannel) {
        const std::string& sender = Nick.empty() ? Dest : Nick;
        if (TChildForm* window = session.ChildWindow(Dest, {}, true))
            window->Console().AddFg(session.Color(NamedColor::clOutputFg),
                                    "<" + sender + "> " + text);
        return;
    }
    TChildForm* query = session.ChildWindow(Nick, Address, true);
    if (!query)
        return;
    query->SetCaption(Nick + " [" + Address + "]");
    query->Console().AddFg(session.Color(NamedColor::clOutputFg), "<" + Nick + "> " + text);
}

} // namespace kelrin
