/*
 * Keeps the nick-to-address table with two intrusive doubly linked lists threaded through the
 * map's values. One list per address group holds the clones in the order they joined. A second
 * list runs over all entries by last refresh, oldest first. Entries and group pairs are
 * unordered_map nodes, which do not move on rehash, so the raw pointers between them stay valid
 * and relinking costs constant time. erase unlinks an entry from both lists before the map node
 * goes.
 */
#include "session/AddressList.h"

#include <algorithm>

namespace kelrin {

// Capacity is at least 1, so when a new nick pushes the size past it, m_oldest is an older entry
// and not null.
AddressList::AddressList(std::size_t capacity)
    : m_capacity(std::max<std::size_t>(1, capacity)) {}

void AddressList::NoteAddress(std::string_view nick, std::string_view address, std::int64_t tick) {
    auto [found, added] = m_entries.try_emplace(std::string(nick));
    if (added) {
        // The new entry's nick views the map's own key, whose storage lives as long as the node.
        found->second.nick = found->first;
        // The new entry is not linked on the age list yet, so the evicted oldest is never the one
        // just added.
        if (m_entries.size() > m_capacity)
            erase(m_entries.find(m_oldest->nick));
    } else {
        // Every call unlinks here and relinks as newest at the end, so any note moves the entry to
        // the young end.
        unlinkAge(found->second);
        if (found->first != nick) {
            // The nick keeps the spelling last seen.
            auto node = m_entries.extract(found);
            node.key() = nick;
            found = m_entries.insert(std::move(node)).position;
            found->second.nick = found->first;
        }
    }
    Entry& entry = found->second;
    // With the same address, the entry keeps its place among the clones. With a new address, it
    // leaves the old group, which may vanish, before joining the new group at its end.
    if (!entry.group || entry.group->first != address) {
        if (entry.group)
            leave(entry);
        join(entry, address);
    }
    entry.tick = tick;
    linkNewest(entry);
}

std::optional<std::string> AddressList::Find(std::string_view nick) const {
    const auto found = m_entries.find(nick);
    if (found == m_entries.end())
        return std::nullopt;
    return found->second.group->first;
}

void AddressList::Remove(std::string_view nick) {
    const auto found = m_entries.find(nick);
    if (found != m_entries.end())
        erase(found);
}

TClones AddressList::CountClones(std::string_view address) const {
    const auto found = m_groups.find(address);
    if (found == m_groups.end())
        return {};
    return {found->second.count, std::string(found->second.first->nick)};
}

void AddressList::Maintain(const std::unordered_set<std::string>& inChannels, std::int64_t tick) {
    for (const std::string& nick : inChannels) {
        const auto found = m_entries.find(nick);
        if (found == m_entries.end())
            continue;
        unlinkAge(found->second);
        found->second.tick = tick;
        linkNewest(found->second);
    }
    // Stops at the first entry still young enough, relying on the age list being in refresh order.
    // At tick 300000, an entry refreshed at 180000 goes and one refreshed at 180001 stays.
    while (m_oldest && tick - m_oldest->tick >= kExpiryMs)
        erase(m_entries.find(m_oldest->nick));
}

void AddressList::join(Entry& entry, std::string_view address) {
    auto group = m_groups.find(address);
    if (group == m_groups.end())
        group = m_groups.try_emplace(std::string(address)).first;
    Group& clones = group->second;
    entry.group = &*group;
    entry.prevClone = clones.last;
    entry.nextClone = nullptr;
    (clones.last ? clones.last->nextClone : clones.first) = &entry;
    clones.last = &entry;
    ++clones.count;
}

void AddressList::leave(Entry& entry) {
    Group& clones = entry.group->second;
    (entry.prevClone ? entry.prevClone->nextClone : clones.first) = entry.nextClone;
    (entry.nextClone ? entry.nextClone->prevClone : clones.last) = entry.prevClone;
    // When the last clone leaves, the group is erased.
    if (--clones.count == 0)
        m_groups.erase(m_groups.find(std::string_view(entry.group->first)));
    entry.group = nullptr;
}

void AddressList::unlinkAge(Entry& entry) {
    (entry.older ? entry.older->newer : m_oldest) = entry.newer;
    (entry.newer ? entry.newer->older : m_newest) = entry.older;
    entry.older = entry.newer = nullptr;
}

void AddressList::linkNewest(Entry& entry) {
    entry.older = m_newest;
    entry.newer = nullptr;
    (m_newest ? m_newest->newer : m_oldest) = &entry;
    m_newest = &entry;
}

void AddressList::erase(Entries::iterator entry) {
    leave(entry->second);
    unlinkAge(entry->second);
    m_entries.erase(entry);
}

} // namespace kelrin
