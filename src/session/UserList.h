#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelrin {

class TServerForm;

// The session's lists of address masks that the list commands edit.
enum class UserListKind { Ignore, AutoOp, Protect };

// One of those lists over the settings that hold it, so an edit is saved with the settings.
// The commands find entries by containment without regard to case; users are matched with
// WildMatch.
class UserList {
public:
    UserList(std::vector<std::string>& masks, std::string_view name)
        : m_masks(masks)
        , m_name(name) {}

    // What the list's messages call it: "ignore list", "AutoOp list", "Protect list".
    std::string_view Name() const { return m_name; }
    const std::vector<std::string>& Masks() const { return m_masks; }

    // Appends the mask; false, and nothing added, when an entry contains it already.
    bool Add(const std::string& mask);
    // Removes the first entry that contains the text; the entry removed, or nothing.
    std::optional<std::string> Remove(std::string_view text);
    // Whether nick!user@host matches an entry.
    bool Matches(std::string_view address) const;

private:
    std::vector<std::string>& m_masks;
    std::string_view m_name;
};

// The operations every part of the program edits a list with, reporting in the server
// window as the list commands do: "Added MASK to L" or "MASK is already in the L".
void AddToUserList(TServerForm& session, UserListKind kind, const std::string& mask);
// "MASK has been removed from the L" or the error "MASK not found in L", then a separator.
// An empty text removes nothing, since every entry contains it.
void RemoveFromUserList(TServerForm& session, UserListKind kind, std::string_view text);

} // namespace kelrin
