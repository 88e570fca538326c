/*
 * Keeps each word's module names in a vector sorted without regard to case, inside a map that also
 * ignores case, so registrations come out ordered by word and by module. Add keeps the order by
 * inserting at the lower bound. Remove drops a word once it has no modules left.
 */
#include "session/CallbackTable.h"

#include <algorithm>

namespace kelrin {

void CallbackTable::Add(std::string_view word, std::string_view module) {
    std::vector<std::string>& modules = m_words[std::string(word)];
    // The lower bound is the only place the name could already be, so one comparison finds a
    // duplicate: "Foo" after "foo" is not added.
    const auto at = std::lower_bound(modules.begin(), modules.end(), module, LessIgnoreCase());
    if (at == modules.end() || !equalsIgnoreCase(*at, module))
        modules.insert(at, std::string(module));
}

void CallbackTable::Remove(std::string_view word, std::string_view module) {
    const auto found = m_words.find(word);
    if (found == m_words.end())
        return;
    // Removes every match regardless of case.
    std::erase_if(found->second,
                  [&](const std::string& name) { return equalsIgnoreCase(name, module); });
    if (found->second.empty())
        m_words.erase(found);
}

void CallbackTable::RemoveWord(std::string_view word) {
    if (const auto found = m_words.find(word); found != m_words.end())
        m_words.erase(found);
}

const std::vector<std::string>* CallbackTable::Find(std::string_view word) const {
    const auto found = m_words.find(word);
    return found == m_words.end() ? nullptr : &found->second;
}

} // namespace kelrin
