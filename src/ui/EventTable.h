#pragma once

#include <string>
#include <string_view>

namespace kelrin {

// The four values an event carries; absent ones are empty.
struct EventValues {
    std::string Nick;
    std::string Address;
    std::string Window;
    std::string Text;
};

// The user's events file, as the rest of the program offers happenings to it.
class EventTable {
public:
    virtual ~EventTable() = default;
    // False when an entry that halts ran: the caller then skips its default handling.
    virtual bool FireEvent(std::string_view event, const EventValues& values) = 0;
};

} // namespace kelrin
