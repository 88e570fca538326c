#pragma once

#include "ui/EventCommand.h"
#include "ui/EventTable.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace kelrin {

// The match fields an entry of an event has between its kind and its command.
enum class EventFieldsKind {
    None,         // the command follows the kind
    Text,         // T: a pattern for the event's text
    Windows,      // WL: ";"-separated window patterns, one run for each that matches
    TextWindows,  // T:WL
    AnyWindows,   // X:WL, the first field present but not tested
    CountWindows, // P:WL, P for the text up to its first ":"
    Channels,     // CL: ";"-separated patterns for the channel, one run for each that matches
    Numerics,     // NL: ";"-separated items: all digits, the number; else found in the text
    TextWindow,   // T:W, one window pattern
    Files,        // FL: ";"-separated patterns for the file name, one run for each that matches
    FilesWindows, // FL:WL, the file patterns, then one run for each window pattern that matches
};

std::size_t fieldCount(EventFieldsKind kind);
// Whether the first match field is a pattern for the event's text (T or P).
bool firstFieldIsText(EventFieldsKind kind);

// Deep enough for prompts that wait while the same event comes again, shallow enough that an
// entry raising its own event at once ends soon.
constexpr int kMostNestedRuns = 4;

// One event that entries can be written for: what they test, where they run, the event's
// own identifiers. Every event the program fires has its row here, and only here.
struct EventKind {
    std::string_view name;
    EventFieldsKind fields = EventFieldsKind::None;
    EventPlace place = EventPlace::Active;
    // The event's own identifiers ("victim", "topic" ...), taken from its values.
    void (*identifiers)(const EventValues& values, EventCommand& command) = nullptr;
    // Which of the producer's parts (EventValues::Parts) is the file name FL patterns test.
    std::size_t filePart = 0;
    bool fillParams = true; // the text fills $1.. ; otherwise they stay as written
    // Neither a cancelled prompt (it answers nothing) nor the halt suffix applies.
    bool alwaysRuns = false;
    // "#" is any channel window and "?" any query window, and every pattern matches when the
    // session has no window of the event's name (a private message names the own nick).
    bool windowsByKind = false;
    // How many runs of the event may be open at once, counting the ones an entry's command
    // raises again before it returns (and those of other events' prompts).
    int nesting = kMostNestedRuns;
};

// The start of a new entry of the event as the editor inserts it: the kind and a pattern
// for each match field that lets everything through ("ON TEXT:*:#:").
std::string entryTemplate(const EventKind& kind);

// The event of that exact name; nullptr for any other name (another case included).
const EventKind* findEventKind(std::string_view name);
// Every event, sorted by name.
std::span<const EventKind> eventKinds();

} // namespace kelrin
