#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kelrin {

class TChildForm;
class TServerForm;

// What a line's context reads from the window it runs for.

// The channel, query or chat window of that name in the session, or nullptr.
TChildForm* ContextWindow(const TServerForm& session, std::string_view name);
// Whether text run for that window name may be said to it: a conversation (a channel or a
// nick), not the server window (which a line run in the active window names by the
// network), the message window or an output window, whatever their names.
bool TalksTo(const TServerForm& session, std::string_view name);
// The first nick selected in the window's nick list, without its status symbol; nothing
// when there is no window or no selection.
std::optional<std::string> SelectedNick(const TChildForm* window);
std::size_t MemberCount(const TChildForm* window);

} // namespace kelrin
