#pragma once

#include "base/HashIgnoreCase.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace kelrin {

// How many entries share an address, and one of their nicks.
struct TClones {
    std::size_t Count = 0;
    std::string Nick;
    bool operator==(const TClones&) const = default;
};

// The address list: nick -> (user@host, tick of the last refresh). Nicks compare without
// regard to ASCII case, as servers compare them.
//
// Every operation costs the same however many entries there are: entries sharing an address
// are counted in one group per address, and entries are kept in the order of their last
// refresh, so the stale and, past the capacity, the least recently seen go from one end. A
// server that sends endless nick changes of strangers fills the list to its capacity, never
// beyond.
class AddressList {
public:
    static constexpr std::int64_t kExpiryMs = 120000;
    static constexpr std::size_t kDefaultCapacity = 100000;

    explicit AddressList(std::size_t capacity = kDefaultCapacity);
    AddressList(const AddressList&) = delete;
    AddressList& operator=(const AddressList&) = delete;

    void NoteAddress(std::string_view nick, std::string_view address, std::int64_t tick);
    std::optional<std::string> Find(std::string_view nick) const;
    void Remove(std::string_view nick);
    // The first of the nicks is the one known longest.
    TClones CountClones(std::string_view address) const;
    std::size_t Size() const { return m_entries.size(); }
    std::size_t Capacity() const { return m_capacity; }

    // The minute's upkeep: entries whose nick is in a channel (lower case) are refreshed, the
    // others go once they have not been refreshed for kExpiryMs.
    void Maintain(const std::unordered_set<std::string>& inChannels, std::int64_t tick);

private:
    struct Entry;
    struct Group {
        std::size_t count = 0;
        Entry* first = nullptr; // the clones, in the order they came
        Entry* last = nullptr;
    };
    struct ExactHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    using Groups = std::unordered_map<std::string, Group, ExactHash, std::equal_to<>>;
    struct Entry {
        std::string_view nick; // the map's key
        Groups::value_type* group = nullptr;
        std::int64_t tick = 0;
        Entry* older = nullptr; // by last refresh
        Entry* newer = nullptr;
        Entry* prevClone = nullptr;
        Entry* nextClone = nullptr;
    };
    using Entries = std::unordered_map<std::string, Entry, HashIgnoreCase, EqualIgnoreCase>;

    void join(Entry& entry, std::string_view address);
    void leave(Entry& entry);
    void unlinkAge(Entry& entry);
    void linkNewest(Entry& entry);
    void erase(Entries::iterator entry);

    std::size_t m_capacity;
    Entries m_entries;
    Groups m_groups;
    Entry* m_oldest = nullptr;
    Entry* m_newest = nullptr;
};

} // namespace kelrin
