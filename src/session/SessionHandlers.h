#pragma once

namespace kelrin {

class TServerForm;

// Assigns every handled event of the session's FSock to its handler, one row per event.
// A handler of a new event is a function named FSock + the event without "On", taking the
// session first and then the event's values, declared in the Session*.h of its theme.
void RouteEvents(TServerForm& session);

} // namespace kelrin
