/*
 * Holds a fixed table of event kinds sorted by name. Each kind records the shape of its fields,
 * where it runs, and an optional function that turns the EventValues of one occurrence into named
 * identifiers on an EventCommand. findEventKind binary-searches the table for an exact name, and
 * eventKinds exposes all of it. fieldCount and firstFieldIsText describe a fields kind, and
 * entryTemplate builds a sample entry text from a kind. The static_assert checks at compile time
 * the ordering that the search depends on.
 */
#include "events/EventCatalogue.h"

#include <algorithm>
#include <array>

namespace kelrin {

namespace {

using F = EventFieldsKind;
using P = EventPlace;

// Skips one space at a time, so two spaces in a row yield an empty word between them; e.g. word("a
// b c", 1) is "b", and word("a b", 2) is empty.
std::string_view word(std::string_view text, std::size_t index) {
    for (; index > 0; --index) {
        const std::size_t space = text.find(' ');
        text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
    }
    return text.substr(0, text.find(' '));
}

// The producer hands the parts of a joined text separately, so a part that holds the
// joining text itself (a topic with " ENDOFOLDTOPIC ", a key with ";") cannot shift the rest.
std::string_view part(const EventValues& values, std::size_t index) {
    // A part the producer did not supply reads as empty instead of failing.
    return index < values.Parts.size() ? std::string_view(values.Parts[index]) : std::string_view();
}

// Identifiers are appended in the order the helpers add them.
void add(EventCommand& command, std::string_view name, std::string_view value) {
    command.Identifiers.emplace_back(name, value);
}

void addParts(const EventValues& values, EventCommand& command,
              std::initializer_list<std::string_view> names) {
    // Names pair with parts by position, so missing parts give empty values and extra parts are
    // ignored; e.g. topicChange with one part sets lasttopic to it and topic to empty.
    std::size_t index = 0;
    for (std::string_view name : names)
        add(command, name, part(values, index++));
}

void clones(const EventValues& values, EventCommand& command) {
    // Keeps only the host after the first '@'; e.g. "n!u@h" gives "*!*@h", and an address without
    // '@' gives "*!*@".
    const std::size_t at = values.Address.find('@');
    add(command, "clonemask",
        "*!*@" + (at == std::string::npos ? std::string() : values.Address.substr(at + 1)));
}

void firstWordVictim(const EventValues& values, EventCommand& command) {
    // A kick's victim is the first word of the text, while textVictim takes the whole text.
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
    // A text of "old new" gives oldnick "old" and newnick "new".
    add(command, "oldnick", word(values.Text, 0));
    add(command, "newnick", word(values.Text, 1));
}

void modeChange(const EventValues& values, EventCommand& command) {
    addParts(values, command, {"lastmode", "lastkey", "lastlimit", "key", "limit"});
}

void topicChange(const EventValues& values, EventCommand& command) {
    addParts(values, command, {"lasttopic", "topic"});
}

void dnsResult(const EventValues& values, EventCommand& command) {
    addParts(values, command, {"ipname", "ipaddress"});
}

void transferDone(const EventValues& values, EventCommand& command) {
    addParts(values, command, {"fullfilename", "filename", "filesize", "rate"});
}

void receiveFailed(const EventValues& values, EventCommand& command) {
    addParts(values, command,
             {"fullfilename", "filename", "filesize", "rate", "received", "percent"});
}

// What a send counts as sent is what the peer acknowledged, so $send and $ack are one value.
void sendFailed(const EventValues& values, EventCommand& command) {
    // Parts 0 to 5 fill these six names in order, and part 4 is read again for ack.
    addParts(values, command, {"fullfilename", "filename", "filesize", "rate", "send", "percent"});
    add(command, "ack", part(values, 4));
}

void soundFile(const EventValues& values, EventCommand& command) {
    // Only the first part is used; the file name is the sound's name.
    add(command, "filename", part(values, 0));
}

// Every event, sorted by name. Where a row names identifiers taken from parts, its producer
// hands those parts in EventValues::Parts in the order the function reads them. ON NICK
// entries have a window list and run in the channel, as ON PART's do; ON PARTED is the
// user's own part, ON SERVERMODE a channel mode change made by a server, ON WALLOPS a
// WALLOPS message.
constexpr std::array<EventKind, 55> kEventKinds = {{
    {.name = "ON ACTION", .fields = F::TextWindows, .place = P::Window},
    {.name = "ON ANY"},
    {.name = "ON BAN", .fields = F::AnyWindows, .place = P::Window, .identifiers = banMask},
    {.name = "ON CHAT", .fields = F::Text},
    {.name = "ON CHATCLOSE"},
    {.name = "ON CHATOPEN"},
    {.name = "ON CLONES", .fields = F::CountWindows, .place = P::Window, .identifiers = clones},
    {.name = "ON CONNECT"},
    {.name = "ON CTCPFLOOD", .place = P::Server},
    {.name = "ON CTCPREPLY", .fields = F::TextWindows, .place = P::Window},
    {.name = "ON CTCPREQUEST", .fields = F::TextWindows, .place = P::Window},
    {.name = "ON DCCDONE",
     .fields = F::Files,
     .place = P::Server,
     .identifiers = transferDone,
     .filePart = 1},
    {.name = "ON DCCFAIL",
     .fields = F::Files,
     .place = P::Server,
     .identifiers = receiveFailed,
     .filePart = 1},
    {.name = "ON DCCSENDFAIL",
     .fields = F::Files,
     .place = P::Server,
     .identifiers = sendFailed,
     .filePart = 1},
    {.name = "ON DCCSENT",
     .fields = F::Files,
     .place = P::Server,
     .identifiers = transferDone,
     .filePart = 1},
    {.name = "ON DEOP", .fields = F::AnyWindows, .place = P::Window, .identifiers = textVictim},
    {.name = "ON DEOPED", .fields = F::Windows, .place = P::Window},
    {.name = "ON DISCONNECT"},
    {.name = "ON DNS", .identifiers = dnsResult, .fillParams = false},
    {.name = "ON ERROR", .fields = F::Text, .nesting = 1},
    {.name = "ON FSERVGET", .place = P::Server},
    {.name = "ON FSERVMAXGET", .place = P::Server},
    {.name = "ON FSERVTEXT", .fields = F::Text, .place = P::Server},
    {.name = "ON FSERVUSERERR", .fields = F::Text, .place = P::Server},
    {.name = "ON IGNORE"},
    {.name = "ON INCOMING"},
    {.name = "ON INPUT", .fields = F::TextWindow, .place = P::Window},
    {.name = "ON INVITE", .fields = F::Channels},
    {.name = "ON JOIN", .fields = F::Windows, .place = P::Window},
    {.name = "ON JOINED", .fields = F::Windows, .place = P::Window},
    {.name = "ON KICK",
     .fields = F::AnyWindows,
     .place = P::Window,
     .identifiers = firstWordVictim},
    {.name = "ON KICKED", .fields = F::TextWindows},
    {.name = "ON MODE",
     .fields = F::Windows,
     .place = P::Window,
     .identifiers = modeChange,
     .alwaysRuns = true},
    {.name = "ON NICK", .fields = F::Windows, .place = P::Window, .identifiers = nickChange},
    {.name = "ON NOSOUND", .fields = F::FilesWindows, .place = P::Window, .identifiers = soundFile},
    {.name = "ON NOTICE", .fields = F::TextWindows, .place = P::Window},
    {.name = "ON NOTIFY"},
    {.name = "ON NOTIFYOFF"},
    {.name = "ON NUMERIC", .fields = F::Numerics},
    {.name = "ON OP", .fields = F::AnyWindows, .place = P::Window, .identifiers = opNick},
    {.name = "ON OPED", .fields = F::Windows, .place = P::Window},
    {.name = "ON PART", .fields = F::Windows, .place = P::Window},
    {.name = "ON PARTED", .fields = F::Windows, .place = P::Window},
    {.name = "ON PRECONNECTION", .nesting = 1},
    {.name = "ON QUIT"},
    {.name = "ON SERVERDEOP",
     .fields = F::AnyWindows,
     .place = P::Window,
     .identifiers = textVictim},
    {.name = "ON SERVERDEOPED", .fields = F::Windows, .place = P::Window},
    {.name = "ON SERVERMODE", .fields = F::Windows, .place = P::Window},
    {.name = "ON SERVEROP", .fields = F::AnyWindows, .place = P::Window, .identifiers = opNick},
    {.name = "ON SERVEROPED", .fields = F::Windows, .place = P::Window},
    {.name = "ON SNOTICE", .fields = F::Text, .nesting = 1},
    {.name = "ON SOUND", .fields = F::FilesWindows, .place = P::Window, .identifiers = soundFile},
    {.name = "ON TEXT", .fields = F::TextWindows, .place = P::Window, .windowsByKind = true},
    {.name = "ON TOPIC", .fields = F::Windows, .place = P::Window, .identifiers = topicChange},
    {.name = "ON WALLOPS", .fields = F::Text},
}};

// findEventKind's lower_bound relies on this order, so an entry added out of name order stops
// compilation here.
static_assert(std::is_sorted(kEventKinds.begin(), kEventKinds.end(),
                             [](const EventKind& a, const EventKind& b) {
                                 return a.name < b.name;
                             }));

} // namespace

// Matches the number of fields entryTemplate writes for each kind.
std::size_t fieldCount(EventFieldsKind kind) {
    switch (kind) {
    case F::None:
        return 0;
    case F::Text:
    case F::Windows:
    case F::Channels:
    case F::Numerics:
    case F::Files:
        return 1;
    case F::TextWindows:
    case F::AnyWindows:
    case F::CountWindows:
    case F::TextWindow:
    case F::FilesWindows:
        return 2;
    }
    // Reached only for a value outside the listed enumerators.
    return 0;
}

// Text, TextWindows, CountWindows and TextWindow start with a text field; AnyWindows, Files and
// FilesWindows do not.
bool firstFieldIsText(EventFieldsKind kind) {
    return kind == F::Text || kind == F::TextWindows || kind == F::CountWindows ||
           kind == F::TextWindow;
}

// Each field adds a colon and a pattern, then one closing colon follows; e.g. ON CLONES gives "ON
// CLONES:2:#:", ON INPUT gives "ON INPUT:*:*:" and ON ANY gives "ON ANY:".
std::string entryTemplate(const EventKind& kind) {
    std::string text(kind.name);
    const auto field = [&text](std::string_view pattern) {
        text += ':';
        text += pattern;
    };
    switch (kind.fields) {
    case F::None:
        break;
    case F::Text:
    case F::Files:
        field("*");
        break;
    case F::Windows:
    case F::Channels:
        field("#");
        break;
    case F::Numerics:
        field("001");
        break;
    case F::TextWindows:
    case F::AnyWindows:
    case F::TextWindow:
    case F::FilesWindows:
        field("*");
        field(kind.fields == F::TextWindow ? "*" : "#");
        break;
    case F::CountWindows:
        field("2");
        field("#");
        break;
    }
    return text + ':';
}

const EventKind* findEventKind(std::string_view name) {
    // lower_bound finds the first name not below the key, and the equality test then rejects
    // anything but an exact match, such as a prefix or different case.
    const auto found = std::lower_bound(
        kEventKinds.begin(), kEventKinds.end(), name,
        [](const EventKind& kind, std::string_view key) { return kind.name < key; });
    return found != kEventKinds.end() && found->name == name ? &*found : nullptr;
}

// The span views the static table and stays valid for the whole program.
std::span<const EventKind> eventKinds() {
    return kEventKinds;
}

} // namespace kelrin
