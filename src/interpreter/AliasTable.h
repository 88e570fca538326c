#pragma once

#include "base/HashIgnoreCase.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kelrin {

// One line of the alias file: the name before its first ":" and the body after it.
struct AliasEntry {
    std::string name;
    std::string body; // lines joined with 0xFF, each followed by one

    bool operator==(const AliasEntry&) const = default;
};

// The entries of an alias file in file order, found by name without regard to case; of two
// entries with one name the first counts.
class AliasTable {
public:
    AliasTable() = default;
    // Lines end with LF or CR LF; a line without ":" names nothing and is left out.
    static AliasTable parse(std::string_view text);

    const std::vector<AliasEntry>& entries() const { return m_entries; }
    // The first entry of that name, or nullptr.
    const AliasEntry* find(std::string_view name) const;

private:
    std::vector<AliasEntry> m_entries;
    std::unordered_map<std::string, std::size_t, HashIgnoreCase, EqualIgnoreCase> m_first;
};

// The file form of entries, one per line.
std::string aliasFileText(const std::vector<AliasEntry>& entries);

} // namespace kelrin
