/*
 * Keeps built-in command handlers by name, matched without regard to case, along with their names
 * in the order they were added.
 */
#include "interpreter/TProcList.h"

#include "base/AsciiCase.h"

#include <stdexcept>

namespace kelrin {

void TProcList::Add(std::string_view name, TCommandHandler handler) {
    std::string upper = toUpperAscii(name);
    // Thrown before any change, so a duplicate leaves the table as it was.
    if (m_handlers.contains(upper))
        throw std::logic_error(upper + " already defined");
    m_handlers.emplace(upper, std::move(handler));
    m_names.push_back(std::move(upper));
}

const TCommandHandler* TProcList::Find(std::string_view name) const {
    const auto found = m_handlers.find(name);
    return found == m_handlers.end() ? nullptr : &found->second;
}

} // namespace kelrin
