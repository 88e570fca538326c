#pragma once

#include "base/AtomicFile.h"

#include <string>
#include <string_view>
#include <vector>

namespace kelrin {

struct TSettings;

// The nicks a session tells the user about when they come on or go off IRC: each listed once,
// found without regard to case. Entries are masks too, for the nick list's notify mark.
class NotifyList {
public:
    void Load(const std::vector<std::string>& nicks);
    // False, and nothing added, when the nick is listed.
    bool Add(std::string_view nick);
    // False when the nick is not listed.
    bool Remove(std::string_view nick);
    bool Contains(std::string_view nick) const;
    bool Matches(std::string_view nick) const;
    const std::vector<std::string>& Entries() const { return m_entries; }

    // ISON queries the user typed whose replies are to be shown, not taken as a poll.
    int ManualQueries() const { return m_manualQueries; }
    void AddManualQuery() { ++m_manualQueries; }

private:
    std::vector<std::string> m_entries;
    int m_manualQueries = 0;
};

// The Notify section's list in the profile the settings came from, written at once and kept
// sorted without regard to case, each nick once; the settings follow the file.
FileResult StoreNotifyNick(TSettings& settings, std::string_view nick);
FileResult UnstoreNotifyNick(TSettings& settings, std::string_view nick);

} // namespace kelrin
