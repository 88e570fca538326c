#pragma once

#include "ui/EventCommand.h"

#include <string_view>

namespace kelrin {

// The command interpreter of a server session, as windows use it.
class CommandRunner {
public:
    virtual ~CommandRunner() = default;
    // Runs a command line for a window (empty: the server window). Evaluate expands
    // identifiers and splits at " |".
    virtual void Execute(std::string_view window, std::string_view line, bool evaluate) = 0;
    // Runs a line for the main window's active window, identifiers expanded.
    virtual void ExecuteInActiveWindow(std::string_view line) = 0;
    // Runs a popup or operator-button command: $1.. are the words of params, put in as text.
    virtual void ExecuteWithParams(std::string_view params, std::string_view window,
                                   std::string_view text) = 0;
    // Runs an event entry's command with the event's values; false when it did not run (a
    // required parameter was missing or a prompt was cancelled).
    virtual bool ExecuteEvent(const EventCommand& command) = 0;
};

} // namespace kelrin
