#include "session/AddressList.h"

#include "base/AsciiCase.h"

namespace kelrin {

void AddressList::NoteAddress(std::string_view nick, std::string_view address, std::int64_t tick) {
    Entry& entry = m_entries[toLowerAscii(nick)];
    entry.nick.assign(nick);
    entry.address.assign(address);
    entry.tick = tick;
}

std::optional<std::string> AddressList::Find(std::string_view nick) const {
    const auto found = m_entries.find(toLowerAscii(nick));
    if (found == m_entries.end())
        return std::nullopt;
    return found->second.address;
}

void AddressList::Remove(std::string_view nick) {
    m_entries.erase(toLowerAscii(nick));
}

TClones AddressList::CountClones(std::string_view address) const {
    TClones clones;
    for (const auto& [key, entry] : m_entries) {
        if (entry.address == address) {
            ++clones.Count;
            clones.Nick = entry.nick;
        }
    }
    return clones;
}

void AddressList::Maintain(const std::unordered_set<std::string>& inChannels, std::int64_t tick) {
    for (auto entry = m_entries.begin(); entry != m_entries.end();) {
        if (inChannels.contains(entry->first)) {
            entry->second.tick = tick;
            ++entry;
        } else if (tick - entry->second.tick >= kExpiryMs) {
            entry = m_entries.erase(entry);
        } else {
            ++entry;
        }
    }
}

} // namespace kelrin
