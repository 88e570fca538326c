#pragma once

#include "events/EventsModel.h"
#include "events/ExclusionList.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kelrin {

// One happening offered to the events file. The texts must outlive the selection made for it.
struct EventOccurrence {
    std::string_view event;   // "ON TEXT"
    std::string_view window;  // the window name, may be empty
    std::string_view address; // user@host; empty counts as "*@*"
    std::string_view nick;    // empty counts as "*"
};

// Whether the user holds an operator-level status in the named window; nothing when the
// session has no window of that name.
using OperatorStatus = std::function<std::optional<bool>(std::string_view window)>;

// An entry that FireEvent is to test against the event's match fields and run on success.
struct EventCandidate {
    int level = 0; // 1 for Level1
    const EventLevel* levelData = nullptr;
    const EventEntry* entry = nullptr; // entry->fields, entry->halt
};

// The entries one event may run, produced one at a time in the order FireEvent runs them:
// levels from the highest number down, enabled ones whose masks match nick!address or
// nick!*@address; in each, the entries whose kind matches "*" + the event name. On the way it
// applies the exclusion list (a level any of whose masks matches an excluded text is left
// for the rest of its entries), the "@" flag and the "=" flag, and skips kinds that are not
// exactly a known event name. Nothing is produced when [Levels] Enabled is off.
//
// The selection holds the model it was given, so the file may be read again while entries
// run; a change of the file counts from the next event.
class EventSelection {
public:
    EventSelection(std::shared_ptr<const EventsModel> model, EventOccurrence occurrence,
                   OperatorStatus operatorStatus = {});

    std::optional<EventCandidate> next();
    const ExclusionList& exclusions() const { return m_exclusions; }

private:
    bool levelApplies(const EventLevel& level);
    bool maskMatches(const std::string& mask);
    void nextLevel();
    bool operatorSkips(const EventEntry& entry) const;
    void exclude(const EventLevel& level);

    std::shared_ptr<const EventsModel> m_model;
    EventOccurrence m_occurrence;
    OperatorStatus m_operatorStatus;
    const EventsModel::EventIndex* m_index = nullptr;
    std::string m_fullAddress; // nick!address, made when a level first needs it
    std::string m_anyUser;     // nick!*@address
    // Levels often share masks ("*!*@*"): each is matched once per event.
    std::vector<std::pair<std::string_view, bool>> m_maskResults;
    std::size_t m_level = 0; // one past the level being read
    std::size_t m_position = 0;
    bool m_levelChecked = false;
    std::size_t m_exclusionsChecked = 0;
    ExclusionList m_exclusions;
};

} // namespace kelrin
