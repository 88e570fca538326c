#include "interpreter/WindowFacts.h"

#include "session/TServerForm.h"
#include "ui/NickList.h"
#include "ui/TChildForm.h"

namespace kelrin {

TChildForm* ContextWindow(const TServerForm& session, std::string_view name) {
    TChildForm* window = session.FindWindow(name);
    if (!window)
        return nullptr;
    const TWindowKind kind = window->Kind();
    const bool talks = kind == TWindowKind::wtChannel || kind == TWindowKind::wtQuery ||
                       kind == TWindowKind::wtDCCChat;
    return talks ? window : nullptr;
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
