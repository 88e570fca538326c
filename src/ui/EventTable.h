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
    // Offers a CTCP request (by its upper-case name; the values: the sender, the window and
    // the request's arguments as the text) to the file's CTCP entries. False when an entry
    // that halts ran: the session then sends no automatic reply. Without a file, none halts.
    virtual bool FireCTCPEvent(std::string_view name, const EventValues& values);
};

inline bool EventTable::FireCTCPEvent(std::string_view, const EventValues&) {
    return true;
}

} // namespace kelrin
