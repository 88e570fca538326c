// Notices to the user and to channels.
#include "base/WordSplitter.h"
#include "display/CustomConsole.h"
#include "display/Links.h"
#include "session/ChanOpsText.h"
#include "session/HighlightText.h"
#include "session/SessionMessages.h"
#include "session/TServerForm.h"
#include "ui/TChildForm.h"
#include "ui/WindowKind.h"

namespace kelrin {

namespace {

// The nick alone matches masks such as "bob*"; the address the session knows for it lets
// "*!*@host", the form the ignore commands add, match as well.
bool ignoredSender(TServerForm& session, const std::string& nick, const std::string& address) {
    return session.UserLists(UserListKind::Ignore).Matches(nick) ||
           (!address.empty() && session.IsIgnored(nick, address));
}

std::string noticeLine(const std::string& from, std::string_view text) {
    return "[" + from + "]: " + std::string(text) + " ";
}

// "#c :message": shown in that channel's window when there is one.
bool showInChannel(TServerForm& session, const std::string& from, std::string_view text) {
    const std::string_view body = stripColon(text);
    const std::size_t split = body.find(" :");
    if (split == std::string_view::npos)
        return false;
    const std::string_view channel = body.substr(0, split);
    TChildForm* window = isChannelName(channel) ? session.FindWindow(channel) : nullptr;
    if (!window)
        return false;
    session.ShowIn(*window, 5, NamedColor::clNotice,
                   noticeLine(from, HighlightIncoming(session, body.substr(split + 2))));
    return true;
}

// A note whose channel has no window is shown as any other notice rather than lost.
bool showChanOps(TServerForm& session, const std::string& from, std::string_view text) {
    const std::optional<ChanOpsText> note = ParseChanOps(text);
    TChildForm* window = note ? session.FindWindow(note->Channel) : nullptr;
    if (!window)
        return false;
    session.ShowIn(*window, 5, NamedColor::clOpnotice,
                   "(" + from + ") -CHANOPS- " + HighlightIncoming(session, note->Message));
    return true;
}

void showElsewhere(TServerForm& session, const std::string& from, std::string_view text) {
    const TSettings& settings = session.Settings();
    const std::string marked = HighlightIncoming(session, text);
    TCustomConsole* active = settings.Output.ActiveNotice ? session.ActiveConsole() : nullptr;
    if (active)
        active->AddFg(session.Color(NamedColor::clNotice), noticeLine(from, marked));
    else
        session.Show(5, NamedColor::clNotice,
                     noticeLine(from, MarkLinks(marked, settings.Hyperlinks.Handler)));
}

} // namespace

void FSockNotice(TServerForm& session, const std::string& From, const std::string& Dest,
                 const std::string& Text) {
    const std::string address = session.Addresses().Find(From).value_or(std::string());
    if (ignoredSender(session, From, address)) {
        (void)session.FireEvent("ON IGNORE", {From, address, {}, Text});
        return;
    }
    // Whatever ON ANY says the notice goes on, unless an entry's prompt closed the session.
    if (session.FireEvent("ON ANY", {From, {}, Dest, {}}) == EventResult::Gone || Text.empty() ||
        session.FireEvent("ON NOTICE", {From, {}, {}, Text}) != EventResult::Continue)
        return;
    if (TChildForm* query = session.FindWindow(From)) {
        session.ShowIn(*query, 5, NamedColor::clNotice, HighlightIncoming(session, Text));
        return;
    }
    if (!showChanOps(session, From, Text) && !showInChannel(session, From, Text))
        showElsewhere(session, From, Text);
}

} // namespace kelrin
