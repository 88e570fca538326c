#pragma once

#include "ui/EventCommand.h"
#include "ui/EventTable.h"

#include <cstddef>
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
    Numerics,     // NL: ";"-separated texts, each found anywhere in the text (case matters)
    TextWindow,   // T:W, one window pattern
};

std::size_t fieldCount(EventFieldsKind kind);
// Whether the first match field is a pattern for the event's text (T or P).
bool firstFieldIsText(EventFieldsKind kind);

// Deep enough for prompts that wait while the same event comes again, shallow enough that an
// entry raising its own event at once ends soon.
constexpr int kMostNestedRuns = 4;

// What an event's entries test and how they run.
struct EventKind {
    std::string_view name;
    EventFieldsKind fields = EventFieldsKind::None;
    EventPlace place = EventPlace::Active;
    // The event's own identifiers ("victim", "topic" ...), taken from its values.
    void (*identifiers)(const EventValues& values, EventCommand& command) = nullptr;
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

// The event of that exact name that entries can be written for; nullptr for any other name.
const EventKind* findEventKind(std::string_view name);

} // namespace kelrin
