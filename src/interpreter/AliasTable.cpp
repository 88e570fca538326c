/*
 * Parses alias-file text into entries kept in file order, plus an index from each name, without
 * regard to case, to that name's first entry. aliasFileText writes entries back as one "name:body"
 * line each.
 */
#include "interpreter/AliasTable.h"

namespace kelrin {

AliasTable AliasTable::parse(std::string_view text) {
    AliasTable table;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Moves past the newline, or to the end when the last line has none, so the loop always
        // ends.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        std::size_t colon = line.find(':');
        if (colon == std::string_view::npos)
            continue;
        table.m_entries.push_back(
            {std::string(line.substr(0, colon)), std::string(line.substr(colon + 1))});
        // try_emplace leaves an existing key alone, so a later entry with the same name stays in
        // entries but find still returns the first one.
        table.m_first.try_emplace(table.m_entries.back().name, table.m_entries.size() - 1);
    }
    return table;
}

const AliasEntry* AliasTable::find(std::string_view name) const {
    auto found = m_first.find(name);
    return found == m_first.end() ? nullptr : &m_entries[found->second];
}

std::string aliasFileText(const std::vector<AliasEntry>& entries) {
    std::string text;
    for (const AliasEntry& entry : entries)
        text.append(entry.name).append(1, ':').append(entry.body).append(1, '\n');
    return text;
}

} // namespace kelrin
