#pragma once

#include <string>
#include <utility>
#include <vector>

namespace kelrin {

// Where the command of an event entry runs: in the event's window (the server window when
// it has none), in the server window, or in the main window's active window.
enum class EventPlace { Window, Server, Active };

// The command line of an events file entry with what the event carried. The values came
// from the network: they fill "$1".."$9", "$$1".."$$9", "*1".."*9" and the named identifiers
// as text that is never read as identifiers nor split into commands.
struct EventCommand {
    std::string Line;   // as the entry writes it
    std::string Window; // the event's window, the context of its identifiers; may be empty
    EventPlace Place = EventPlace::Window;
    std::string Text;       // fills the positional parameters
    bool FillParams = true; // false: they stay as written
    // Identifiers of the event by name without "$", read before all others: "nick" and
    // "address" of the sender, and the event's own ("victim", "banmask", "topic" ...).
    std::vector<std::pair<std::string, std::string>> Identifiers;
    bool CancelAnswersNothing = false; // a cancelled prompt is an empty answer, not a halt
};

} // namespace kelrin
