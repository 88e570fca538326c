#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelrin {

// The four values an event carries; absent ones are empty.
struct EventValues {
    std::string Nick;
    std::string Address;
    std::string Window;
    std::string Text;
    // The parts a joined text was made of, handed separately so that a part holding the
    // joining text (a topic with " ENDOFOLDTOPIC ", a key with ";") cannot shift the rest:
    // the event's own identifiers are read from them.
    std::vector<std::string> Parts = {};
};

// What became of a happening offered to the events file.
enum class [[nodiscard]] EventResult{
    Continue, // no halting entry ran: the caller goes on with its default handling
    Halted,   // an entry with the halt suffix ran: the caller skips its default handling
    Gone,     // an entry's prompt let the session be closed: the caller touches nothing of it
};

// The user's events file, as the rest of the program offers happenings to it.
class EventTable {
public:
    virtual ~EventTable() = default;
    virtual EventResult FireEvent(std::string_view event, const EventValues& values) = 0;
    // Offers a CTCP request (by its upper-case name; the values: the sender, the window and
    // the request's arguments as the text) to the file's CTCP entries. Halted: the session
    // then sends no automatic reply. Without a file, none halts.
    virtual EventResult FireCTCPEvent(std::string_view name, const EventValues& values);
};

inline EventResult EventTable::FireCTCPEvent(std::string_view, const EventValues&) {
    return EventResult::Continue;
}

} // namespace kelrin
