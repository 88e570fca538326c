/*
 * Reads an events file into an EventsModel and works out, per event name, which entries each level
 * might run. read stores [Levels] Enabled only when the key is present, then reads one EventLevel
 * per name from eventLevelNames, in Level1 order. entriesFor fills m_byEvent lazily from a const
 * model, which is why the map is mutable. Returned references stay valid because unordered_map
 * elements do not move on insertion.
 */
#include "events/EventsModel.h"

#include "base/WildMatch.h"
#include "config/IniFile.h"
#include "events/EventCatalogue.h"

#include <algorithm>

namespace kelrin {

namespace {

constexpr std::string_view kLevels = "Levels";

EventLevel readLevel(const IniFile& file, std::string name) {
    EventLevel level;
    level.name = std::move(name);
    // A nameless level would read the global switch and the lines before the first section.
    if (level.name.empty())
        return level;
    // Example: level "Ops" takes its switch from OpsEnabled in [Levels], and its masks and entries
    // from its own section [Ops].
    level.enabled = file.readBool(kLevels, level.name + "Enabled", false);
    level.users = file.readList(level.name, "User");
    for (const std::string& text : file.readList(level.name, "Event"))
        level.entries.push_back(EventEntry::parse(text));
    return level;
}

} // namespace

// Names past the last one present are left out, so a damaged Count costs nothing per event.
std::vector<std::string> eventLevelNames(const IniFile& file) {
    // Example: Count=5 with only Level1 and Level3 present gives three names, the second empty.
    // Level4 and Level5 are cut off.
    int count = std::clamp(file.readInteger(kLevels, "Count", 0), 0, IniFile::maxListLength);
    std::vector<std::string> names;
    std::size_t present = 0;
    for (int n = 1; n <= count; ++n) {
        std::string key = "Level" + std::to_string(n);
        names.push_back(file.readString(kLevels, key));
        if (file.hasKey(kLevels, key))
            present = names.size();
    }
    names.resize(present);
    return names;
}

EventsModel EventsModel::read(const IniFile& file) {
    EventsModel model;
    // Only a present key is stored, so enabledSetting can tell a missing key from false.
    if (file.hasKey(kLevels, "Enabled"))
        model.m_enabled = file.readBool(kLevels, "Enabled", true);
    for (std::string& name : eventLevelNames(file))
        model.m_levels.push_back(readLevel(file, std::move(name)));
    return model;
}

const EventsModel::EventIndex& EventsModel::entriesFor(std::string_view event) const {
    auto found = m_byEvent.find(event);
    if (found != m_byEvent.end())
        return found->second;
    EventIndex index;
    index.known = findEventKind(event) != nullptr;
    index.byLevel.resize(m_levels.size());
    // Example: event "ON TEXT" gives the pattern "*ON TEXT", which accepts a kind ending in it
    // such as "ON TEXT" itself.
    std::string pattern = "*" + std::string(event);
    for (std::size_t l = 0; l < m_levels.size(); ++l) {
        const std::vector<EventEntry>& entries = m_levels[l].entries;
        for (std::size_t e = 0; e < entries.size(); ++e)
            if (!entries[e].comment && WildMatch(pattern, entries[e].kind))
                index.byLevel[l].push_back(static_cast<std::uint32_t>(e));
        index.any = index.any || !index.byLevel[l].empty();
    }
    return m_byEvent.emplace(std::string(event), std::move(index)).first->second;
}

} // namespace kelrin
