#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelrin {

// The channels whose messages and actions the main window's channel monitor echoes. Entries
// read from the profile are marked saved; only those are written back.
class MonitorList {
public:
    struct Entry {
        std::string Channel;
        bool Saved = false;
        bool operator==(const Entry&) const = default;
    };

    // The Monitor section's list, each entry saved.
    void Load(const std::vector<std::string>& channels);
    bool Contains(std::string_view channel) const;
    void Set(std::string_view channel, bool on);
    // Adds the channel, replacing an entry of the same name; a saved one is written back.
    void Add(std::string_view channel, bool saved);
    // The saved channels as the section is written: from the last entry to the first.
    std::vector<std::string> SavedForWriting() const;

private:
    std::vector<Entry> m_entries;
};

} // namespace kelrin
