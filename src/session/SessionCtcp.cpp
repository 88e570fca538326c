// CTCP requests and replies.
#include "session/SessionCtcp.h"

#include "base/AsciiCase.h"
#include "base/WildMatch.h"
#include "base/WordSplitter.h"
#include "display/CustomConsole.h"
#include "session/TServerForm.h"
#include "session/UserList.h"
#include "ui/TChildForm.h"

#include <charconv>
#include <optional>

namespace kelrin {

namespace {

constexpr const char* kTimeReply = "ddd mmm d h:nn:ss yyyy";

// In the active window when ActiveCTCP is on and one can show it, else in the server window.
void showCtcpLine(TServerForm& session, std::string_view text) {
    TCustomConsole* active =
        session.Settings().Output.ActiveCTCP ? session.ActiveConsole() : nullptr;
    if (!active) {
        session.Show(9, NamedColor::clCtcp, text);
        session.ShowSeparator();
        return;
    }
    active->AddFg(session.Color(NamedColor::clCtcp), text);
    active->AddFg(session.Color(NamedColor::clOutputFg), "-");
}

void showRequest(TServerForm& session, std::string_view name, const std::string& From,
                 const std::string& Address) {
    showCtcpLine(session, "[CTCP " + std::string(name) + "] " + From + " (" + Address + ")");
}

std::string hostOf(const std::string& address) {
    const std::size_t at = address.find('@');
    return at == std::string::npos ? address : address.substr(at + 1);
}

// False when the request is dropped. The flood is ignored through the list's own operation,
// so the host, which the sender chose, is never read as a command line, and with its mask
// characters escaped, so a host of "*" ignores that host rather than everyone.
bool passesFloodGuard(TServerForm& session, const std::string& From, const std::string& Address) {
    const FloodSettings& flood = session.Settings().Flood;
    if (!flood.CTCPFloodEnable)
        return true;
    const Reactor& loop = session.Services().Loop;
    const std::int64_t tick = loop.tickMs();
    if (session.CtcpFlood().Check(From, loop.now().unixSeconds(), tick, flood.CFMaxFlood,
                                  flood.CFMaxTime) == CtcpFloodGuard::Verdict::Pass)
        return true;
    if (session.FireEvent("ON CTCPFLOOD", {From, Address, {}, {}}) != EventResult::Continue)
        return false;
    AddToUserList(session, UserListKind::Ignore, "*!*@" + escapeWild(hostOf(Address)));
    session.ShowError("Ignoring CTCP flood from " + From + " (" + Address + ")");
    session.CtcpFlood().Flag(From, tick);
    return false;
}

std::optional<std::string> replyText(TServerForm& session, std::string_view name,
                                     const std::string& Request) {
    const TReplies& info = session.FSock().CTCPInfo;
    if (name == "FINGER")
        return info.Finger;
    if (name == "USERINFO")
        return info.UserInfo;
    if (name == "CLIENTINFO")
        return info.ClientInfo;
    if (name == "PING" || name == "ERROR")
        return Request;
    if (name == "TIME")
        return session.Services().Loop.now().format(kTimeReply);
    return std::nullopt;
}

void nudge(TServerForm& session, const std::string& From, const std::string& Address) {
    TChildForm* query = session.FindWindow(From);
    if (!query || query->Kind() != TWindowKind::wtQuery)
        return;
    showRequest(session, "NUDGE", From, Address);
    if (session.Settings().DCC.AllowNudges)
        query->Shake();
}

// The sender's nick and the echoed text are the sender's to choose: a reply that would carry
// another target, a line end or a CTCP mark of theirs is not sent.
void sendReply(TServerForm& session, const std::string& From, const std::string& name,
               const std::string& text) {
    if (text.find('\x01') != std::string::npos)
        return;
    session.SendAutomatic("NOTICE", {{ParamKind::Nick, From},
                                     {ParamKind::Text, '\x01' + name + ' ' + text + '\x01'}});
}

void answer(TServerForm& session, const std::string& name, const std::string& From,
            const std::string& Address, const std::string& Request) {
    if (name == "NUDGE")
        return nudge(session, From, Address);
    if (name == "ACTION")
        return;
    if (name == "VERSION") {
        sendReply(session, From, name, session.FSock().CTCPInfo.Version);
        return showRequest(session, name, From, Address);
    }
    showRequest(session, name, From, Address);
    if (const std::optional<std::string> text = replyText(session, name, Request))
        sendReply(session, From, name, *text);
}

// A first word that is not a whole number (or whose lag would not fit) has no lag.
std::optional<std::int64_t> pingLag(std::int64_t now, std::string_view stamp) {
    std::int64_t sent = 0;
    const auto [end, error] = std::from_chars(stamp.data(), stamp.data() + stamp.size(), sent);
    std::int64_t lag = 0;
    if (stamp.empty() || error != std::errc() || end != stamp.data() + stamp.size() ||
        __builtin_sub_overflow(now, sent, &lag))
        return std::nullopt;
    return lag;
}

// Once for each window whose nick list holds the sender, else once without a window.
bool offerReply(TServerForm& session, const std::string& From, const std::string& Address,
                const std::string& text) {
    const std::vector<std::string> windows = session.ChannelsListing(From);
    if (windows.empty())
        return session.FireEvent("ON CTCPREPLY", {From, Address, {}, text}) ==
               EventResult::Continue;
    for (const std::string& window : windows) {
        if (session.FireEvent("ON CTCPREPLY", {From, Address, window, text}) !=
            EventResult::Continue)
            return false;
    }
    return true;
}

} // namespace

bool PassesCtcpGuards(TServerForm& session, const std::string& From, const std::string& Address) {
    return !session.IsIgnored(From, Address) && passesFloodGuard(session, From, Address);
}

void FSockCTCPRequest(TServerForm& session, const std::string& From, const std::string& Address,
                      const std::string& CTCP, const std::string& Request) {
    if (!PassesCtcpGuards(session, From, Address))
        return;
    const std::string name = toUpperAscii(CTCP);
    if (session.FireEvent("ON CTCPREQUEST", {From, Address, {}, name + " " + Request}) !=
            EventResult::Continue ||
        session.Events().FireCTCPEvent(name, {From, Address, {}, Request}) != EventResult::Continue)
        return;
    answer(session, name, From, Address, Request);
}

// A PING reply whose first word is not a number is shown nowhere.
void FSockCTCPReply(TServerForm& session, const std::string& From, const std::string& Address,
                    const std::string& CTCP, const std::string& Reply) {
    if (CTCP == "DCC" || !offerReply(session, From, Address, CTCP + " " + Reply))
        return;
    std::string lag;
    std::string text = Reply;
    if (CTCP == "PING") {
        WordSplitter words;
        const std::string_view stamp = words.FirstWord(Reply);
        const std::optional<std::int64_t> seconds =
            pingLag(session.Services().Loop.now().unixSeconds(), stamp);
        if (!seconds)
            return;
        lag = std::to_string(*seconds) + " Second(s)";
        text = words.RestText();
    }
    showCtcpLine(session, "[" + From + " " + CTCP + " Reply]: " + lag + " " + text);
}

} // namespace kelrin
