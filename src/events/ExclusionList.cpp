/*
 * Keeps the texts sorted without regard to case, so add finds a duplicate by binary search, and
 * tests masks as wildcard patterns.
 */
#include "events/ExclusionList.h"

#include "base/AsciiCase.h"
#include "base/WildMatch.h"

#include <algorithm>

namespace kelrin {

void ExclusionList::add(std::string text) {
    auto at = std::lower_bound(m_texts.begin(), m_texts.end(), text, LessIgnoreCase());
    // Example: with "ON TEXT:*" stored, adding "on text:*" lands on it and is dropped.
    if (at == m_texts.end() || !equalsIgnoreCase(*at, text))
        m_texts.insert(at, std::move(text));
}

bool ExclusionList::excludes(const std::vector<std::string>& masks) const {
    for (const std::string& mask : masks)
        for (const std::string& text : m_texts)
            if (WildMatch(mask, text))
                return true;
    return false;
}

} // namespace kelrin
