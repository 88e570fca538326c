/*
 * Holds the monitored channels in a vector, in insertion order, each with a saved flag. Load marks
 * the profile's entries saved, Set adds unsaved entries or removes them, and Add replaces an
 * entry. SavedForWriting returns only the saved channels, reversed.
 */
#include "session/MonitorList.h"

#include "base/AsciiCase.h"

namespace kelrin {

void MonitorList::Load(const std::vector<std::string>& channels) {
    m_entries.clear();
    for (const std::string& channel : channels)
        m_entries.push_back({channel, true});
}

bool MonitorList::Contains(std::string_view channel) const {
    for (const Entry& entry : m_entries) {
        if (equalsIgnoreCase(entry.Channel, channel))
            return true;
    }
    return false;
}

void MonitorList::Set(std::string_view channel, bool on) {
    if (!on) {
        // Turning a channel off removes every entry of that name, saved or not.
        std::erase_if(m_entries,
                      [&](const Entry& entry) { return equalsIgnoreCase(entry.Channel, channel); });
    } else if (!Contains(channel)) {
        m_entries.push_back({std::string(channel), false});
    }
}

void MonitorList::Add(std::string_view channel, bool saved) {
    Set(channel, false);
    // Set(false) first removes any entry of the same name, so the channel ends up listed once, at
    // the end, with the given flag.
    m_entries.push_back({std::string(channel), saved});
}

std::vector<std::string> MonitorList::SavedForWriting() const {
    std::vector<std::string> saved;
    // Loading "#a" and "#b" and then calling Add("#c", true) writes "#c", "#b", "#a".
    for (auto entry = m_entries.rbegin(); entry != m_entries.rend(); ++entry) {
        if (entry->Saved)
            saved.push_back(entry->Channel);
    }
    return saved;
}

} // namespace kelrin
