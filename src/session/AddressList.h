#pragma once

#include <cstddef>
#include <cstdint>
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
class AddressList {
public:
    static constexpr std::int64_t kExpiryMs = 120000;

    void NoteAddress(std::string_view nick, std::string_view address, std::int64_t tick);
    std::optional<std::string> Find(std::string_view nick) const;
    void Remove(std::string_view nick);
    TClones CountClones(std::string_view address) const;
    std::size_t Size() const { return m_entries.size(); }

    // The minute's upkeep: entries whose nick is in a channel (lower case) are refreshed, the
    // others go once they have not been refreshed for kExpiryMs.
    void Maintain(const std::unordered_set<std::string>& inChannels, std::int64_t tick);

private:
    struct Entry {
        std::string nick;
        std::string address;
        std::int64_t tick = 0;
    };
    std::unordered_map<std::string, Entry> m_entries; // key: the nick in lower case
};

} // namespace kelrin
