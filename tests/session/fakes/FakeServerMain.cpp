/*
 * Holds the fake main window's calls that log a window by its name, and its child-window lookup,
 * which searches server windows first and DCC chats second.
 */
#include "FakeServerMain.h"

#include "base/AsciiCase.h"
#include "session/TServerForm.h"
#include "ui/TChildForm.h"

namespace kelrin::test {

void FakeServerMain::ChildWindowAdded(TKelrinForm&, TChildForm& window) {
    calls.push_back("Added " + window.WindowName());
}

TChildForm* FakeServerMain::FindChildWindow(std::string_view name) const {
    for (TKelrinForm* form : serverWindows) {
        if (auto* server = dynamic_cast<TServerForm*>(form))
            if (TChildForm* window = server->FindWindow(name))
                return window;
    }
    // Chats match by name regardless of ASCII case, and only when no server window owns a window
    // of that name.
    for (TChildForm* chat : chats) {
        if (equalsIgnoreCase(chat->WindowName(), name))
            return chat;
    }
    return nullptr;
}

void FakeServerMain::MaximizeWindow(TKelrinForm& window) {
    calls.push_back("Maximize " + nameOf(window));
}

void FakeServerMain::DetachWindow(TKelrinForm& window, bool detached) {
    calls.push_back((detached ? "Detach " : "Attach ") + nameOf(window));
}

std::string FakeServerMain::nameOf(const TKelrinForm& window) {
    const auto* child = dynamic_cast<const TChildForm*>(&window);
    // Any form that is not a child window logs as "server".
    return child ? child->WindowName() : "server";
}

} // namespace kelrin::test
