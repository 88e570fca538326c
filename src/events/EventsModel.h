#pragma once

#include "base/HashIgnoreCase.h"
#include "events/EventEntry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kelrin {

class IniFile;

struct EventLevel {
    std::string name;
    bool enabled = false; // name + "Enabled" in [Levels]; off when missing
    std::vector<std::string> users;
    std::vector<EventEntry> entries;
};

// The level names of [Levels], Level1 first; a missing name is empty.
std::vector<std::string> eventLevelNames(const IniFile& file);

// An events file as read: [Levels] with its switches, and each level's masks and entries.
// Levels are in file order, levels()[0] being Level1.
class EventsModel {
public:
    EventsModel() = default;
    static EventsModel read(const IniFile& file);

    // [Levels] Enabled as written, if it is.
    std::optional<bool> enabledSetting() const { return m_enabled; }
    // FireEvent runs when the key is missing.
    bool enabled() const { return m_enabled.value_or(true); }
    const std::vector<EventLevel>& levels() const { return m_levels; }

    // The entries an event reaches, worked out once per event name and kept, since the
    // model never changes.
    struct EventIndex {
        bool known = false; // the name is one FireEvent knows
        bool any = false;   // some level has an entry of a matching kind
        // Per level, the indices of entries whose kind WildMatch("*" + event, kind) accepts.
        std::vector<std::vector<std::uint32_t>> byLevel;
    };
    const EventIndex& entriesFor(std::string_view event) const;

private:
    std::optional<bool> m_enabled;
    std::vector<EventLevel> m_levels;
    // Exact names: a kind's case matters for whether its entries run.
    mutable std::unordered_map<std::string, EventIndex, HashIgnoreCase, std::equal_to<>> m_byEvent;
};

} // namespace kelrin
