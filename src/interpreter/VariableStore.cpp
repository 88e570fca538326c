/*
 * Keeps, for each name, the distinct values defined for it in order, and serves the last one or
 * every name=value line.
 */
#include "interpreter/VariableStore.h"

#include <algorithm>

namespace kelrin {

void VariableStore::Define(std::string_view name, std::string_view value) {
    // operator[] creates the entry for a new name.
    std::vector<std::string>& values = m_values[toLowerAscii(name)];
    const bool known = std::any_of(values.begin(), values.end(), [&](const std::string& held) {
        // Example: defining x as a, b, then A keeps [a, b], so Value gives b, not A.
        return equalsIgnoreCase(held, value);
    });
    if (!known)
        values.emplace_back(value);
}

void VariableStore::Undefine(std::string_view name) {
    const auto found = m_values.find(name);
    if (found != m_values.end())
        m_values.erase(found);
}

std::string VariableStore::Value(std::string_view name) const {
    const auto found = m_values.find(name);
    return found == m_values.end() || found->second.empty() ? std::string() : found->second.back();
}

std::vector<std::string> VariableStore::Lines() const {
    std::vector<std::string> lines;
    for (const auto& [name, values] : m_values) {
        for (const std::string& value : values)
            lines.push_back(name + "=" + value);
    }
    // Whole lines are sorted, so "A=2" comes before "b=1".
    std::sort(lines.begin(), lines.end(), LessIgnoreCase());
    return lines;
}

} // namespace kelrin
