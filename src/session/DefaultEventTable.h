#pragma once

#include "ui/EventTable.h"

namespace kelrin {

// The events file of a session before the event engine is there: no entry, so nothing halts.
class DefaultEventTable : public EventTable {
public:
    EventResult FireEvent(std::string_view, const EventValues&) override {
        return EventResult::Continue;
    }
};

} // namespace kelrin
