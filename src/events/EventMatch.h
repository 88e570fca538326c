#pragma once

#include "events/EventCatalogue.h"
#include "ui/WindowKind.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace kelrin {

// The event's window as its entries' window patterns see it.
struct EventWindow {
    std::string_view name;
    std::optional<TWindowKind> kind; // the session's window of that name, when there is one
};

// What an entry's match fields are tested against.
struct EventSubject {
    std::string_view text;
    std::string_view file; // the file name FL patterns test
    EventWindow window;
};

// How many times an entry runs for one event: once for each pattern of its list that
// matches, once when it has no list and its fields match, none when a field fails.
// fields are the entry's match fields, as many as the event has.
std::size_t countEventMatches(const EventKind& kind, std::span<const std::string_view> fields,
                              const EventSubject& subject);

} // namespace kelrin
