#pragma once

#include <utility>

namespace kelrin {

// Calls an event when a handler is assigned; an unassigned event is skipped.
template <class Event, class... Args>
void fireEvent(const Event& event, Args&&... args) {
    if (event)
        event(std::forward<Args>(args)...);
}

} // namespace kelrin
