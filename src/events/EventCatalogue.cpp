#include "events/EventCatalogue.h"

#include <algorithm>
#include <array>

namespace kelrin {

namespace {

using F = EventFieldsKind;
using P = EventPlace;

std::string_view word(std::string_view text, std::size_t index) {
    for (; index > 0; --index) {
        const std::size_t space = text.find(' ');
        text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
    }
    return text.substr(0, text.find(' '));
}

void add(EventCommand& command, std::string_view name, std::string_view value) {
    command.Identifiers.emplace_back(name, value);
}

void clones(const EventValues& values, EventCommand& command) {
    const std::size_t at = values.Address.find('@');
    add(command, "clonemask",
        "*!*@" + (at == std::string::npos ? std::string() : values.Address.substr(at + 1)));
}

void firstWordVictim(const EventValues& values, EventCommand& command) {
    add(command, "victim", word(values.Text, 0));
}

void textVictim(const EventValues& values, EventCommand& command) {
    add(command, "victim", values.Text);
}

void opNick(const EventValues& values, EventCommand& command) {
    add(command, "opnick", word(values.Text, 0));
}

void banMask(const EventValues& values, EventCommand& command) {
    add(command, "banmask", values.Text);
}

void nickChange(const EventValues& values, EventCommand& command) {
    add(command, "oldnick", word(values.Text, 0));
    add(command, "newnick", word(values.Text, 1));
}

// Old modes, old key, old limit, new key, new limit.
void modeChange(const EventValues& values, EventCommand& command) {
    std::string_view text = values.Text;
    for (std::string_view name : {"lastmode", "lastkey", "lastlimit", "key", "limit"}) {
        const std::size_t semicolon = text.find(';');
        add(command, name, text.substr(0, semicolon));
        text =
            semicolon == std::string_view::npos ? std::string_view() : text.substr(semicolon + 1);
    }
}

void topicChange(const EventValues& values, EventCommand& command) {
    constexpr std::string_view kSeparator = " ENDOFOLDTOPIC ";
    const std::string_view text = values.Text;
    const std::size_t at = text.find(kSeparator);
    add(command, "lasttopic", text.substr(0, at));
    add(command, "topic",
        at == std::string_view::npos ? std::string_view() : text.substr(at + kSeparator.size()));
}

void dnsResult(const EventValues& values, EventCommand& command) {
    add(command, "ipname", word(values.Text, 0));
    add(command, "ipaddress", word(values.Text, 1));
}

// The events of the server session, its windows and its lookups, sorted by name. An ON NICK
// entry has a window list and runs in the channel, as ON PART's does.
constexpr std::array<EventKind, 39> kEventKinds = {{
    {"ON ACTION", F::TextWindows, P::Window},
    {"ON ANY", F::None, P::Active},
    {"ON BAN", F::AnyWindows, P::Window, banMask},
    {"ON CLONES", F::CountWindows, P::Window, clones},
    {"ON CONNECT", F::None, P::Active},
    {"ON CTCPFLOOD", F::None, P::Server},
    {"ON CTCPREPLY", F::TextWindows, P::Window},
    {"ON CTCPREQUEST", F::TextWindows, P::Window},
    {"ON DEOP", F::AnyWindows, P::Window, textVictim},
    {"ON DEOPED", F::Windows, P::Window},
    {"ON DISCONNECT", F::None, P::Active},
    {"ON DNS", F::None, P::Active, dnsResult, false},
    {"ON ERROR", F::Text, P::Active, nullptr, true, false, false, 1},
    {"ON IGNORE", F::None, P::Active},
    {"ON INCOMING", F::None, P::Active},
    {"ON INPUT", F::TextWindow, P::Window},
    {"ON INVITE", F::Channels, P::Active},
    {"ON JOIN", F::Windows, P::Window},
    {"ON JOINED", F::Windows, P::Window},
    {"ON KICK", F::AnyWindows, P::Window, firstWordVictim},
    {"ON KICKED", F::TextWindows, P::Active},
    {"ON MODE", F::Windows, P::Window, modeChange, true, true},
    {"ON NICK", F::Windows, P::Window, nickChange},
    {"ON NOTICE", F::TextWindows, P::Window},
    {"ON NOTIFY", F::None, P::Active},
    {"ON NOTIFYOFF", F::None, P::Active},
    {"ON NUMERIC", F::Numerics, P::Active},
    {"ON OP", F::AnyWindows, P::Window, opNick},
    {"ON OPED", F::Windows, P::Window},
    {"ON PART", F::Windows, P::Window},
    {"ON PRECONNECTION", F::None, P::Active, nullptr, true, false, false, 1},
    {"ON QUIT", F::None, P::Active},
    {"ON SERVERDEOP", F::AnyWindows, P::Window, textVictim},
    {"ON SERVERDEOPED", F::Windows, P::Window},
    {"ON SERVEROP", F::AnyWindows, P::Window, opNick},
    {"ON SERVEROPED", F::Windows, P::Window},
    {"ON SNOTICE", F::Text, P::Active, nullptr, true, false, false, 1},
    {"ON TEXT", F::TextWindows, P::Window, nullptr, true, false, true},
    {"ON TOPIC", F::Windows, P::Window, topicChange},
}};

static_assert(std::is_sorted(kEventKinds.begin(), kEventKinds.end(),
                             [](const EventKind& a, const EventKind& b) {
                                 return a.name < b.name;
                             }));

} // namespace

std::size_t fieldCount(EventFieldsKind kind) {
    switch (kind) {
    case F::None:
        return 0;
    case F::Text:
    case F::Windows:
    case F::Channels:
    case F::Numerics:
        return 1;
    case F::TextWindows:
    case F::AnyWindows:
    case F::CountWindows:
    case F::TextWindow:
        return 2;
    }
    return 0;
}

bool firstFieldIsText(EventFieldsKind kind) {
    return kind == F::Text || kind == F::TextWindows || kind == F::CountWindows ||
           kind == F::TextWindow;
}

const EventKind* findEventKind(std::string_view name) {
    const auto found = std::lower_bound(
        kEventKinds.begin(), kEventKinds.end(), name,
        [](const EventKind& kind, std::string_view key) { return kind.name < key; });
    return found != kEventKinds.end() && found->name == name ? &*found : nullptr;
}

} // namespace kelrin
