/*
 * Answers what a line's context asks about a session's windows: which window of a name is a
 * conversation, whether text for a name may be sent there, and what a window's nick list holds.
 * Only channel, query and DCC chat windows count as conversations.
 */
#include "interpreter/WindowFacts.h"

#include "base/AsciiCase.h"
#include "session/TServerForm.h"
#include "ui/NickList.h"
#include "ui/TChildForm.h"

namespace kelrin {

namespace {

bool isConversation(TWindowKind kind) {
    return kind == TWindowKind::wtChannel || kind == TWindowKind::wtQuery ||
           kind == TWindowKind::wtDCCChat;
}

} // namespace

TChildForm* ContextWindow(const TServerForm& session, std::string_view name) {
    TChildForm* window = session.FindWindow(name);
    return window && isConversation(window->Kind()) ? window : nullptr;
}

bool TalksTo(const TServerForm& session, std::string_view name) {
    if (name.empty())
        return false;
    if (const TChildForm* window = session.FindWindow(name))
        return isConversation(window->Kind());
    // With no window of that name, any name but the session's network counts as a conversation. A
    // nick with no query window yet gives true, while the network name, compared ignoring case,
    // gives false.
    return !equalsIgnoreCase(name, session.Data().Network);
}

std::optional<std::string> SelectedNick(const TChildForm* window) {
    if (!window)
        return std::nullopt;
    const NickList& nicks = window->Nicks();
    const std::vector<std::size_t> selected = nicks.Selected();
    if (selected.empty())
        return std::nullopt;
    return nicks.At(selected.front()).Item.Nick;
}

std::size_t MemberCount(const TChildForm* window) {
    return window ? window->Nicks().Count() : 0;
}

} // namespace kelrin
