/*
 * Implements the mask lists and the two edits the rest of the program makes through them. Add and
 * Remove find entries by case-insensitive containment, and Matches tests an address against every
 * mask with WildMatch. The free functions pick the session's list of a kind, edit it and report
 * the outcome in the server window.
 */
#include "session/UserList.h"

#include "base/AsciiCase.h"
#include "base/WildMatch.h"
#include "session/TServerForm.h"

#include <algorithm>

namespace kelrin {

// Only containment of the new mask in an existing entry is tested. With *!*@a.example listed,
// adding a.example is refused, but *!*@*.example is still added beside it.
bool UserList::Add(const std::string& mask) {
    const bool listed = std::any_of(m_masks.begin(), m_masks.end(), [&](const std::string& entry) {
        return containsIgnoreCase(entry, mask);
    });
    if (!listed)
        m_masks.push_back(mask);
    return !listed;
}

// The entry is moved out before erase, so the returned string outlives its slot in the vector.
std::optional<std::string> UserList::Remove(std::string_view text) {
    const auto found = std::find_if(m_masks.begin(), m_masks.end(), [&](const std::string& entry) {
        return containsIgnoreCase(entry, text);
    });
    if (found == m_masks.end())
        return std::nullopt;
    std::string removed = std::move(*found);
    m_masks.erase(found);
    return removed;
}

// An empty list matches no address.
bool UserList::Matches(std::string_view address) const {
    return std::any_of(m_masks.begin(), m_masks.end(),
                       [&](const std::string& mask) { return WildMatch(mask, address); });
}

void AddToUserList(TServerForm& session, UserListKind kind, const std::string& mask) {
    UserList& list = session.UserLists(kind);
    // The name is copied into a string so that it can be joined with + in the messages below.
    const std::string name(list.Name());
    if (list.Add(mask))
        session.ShowStatus("Added " + mask + " to " + name);
    else
        session.ShowStatus(mask + " is already in the " + name);
}

void RemoveFromUserList(TServerForm& session, UserListKind kind, std::string_view text) {
    if (text.empty())
        return;
    UserList& list = session.UserLists(kind);
    const std::string name(list.Name());
    if (list.Remove(text))
        session.ShowStatus(std::string(text) + " has been removed from the " + name);
    else
        session.Show(13, NamedColor::clError, std::string(text) + " not found in " + name);
    // The separator follows both outcomes.
    session.ShowSeparator();
}

} // namespace kelrin
