// The main window's lists of windows: bookkeeping, activation from the tree, the tab bar and
// the switcher, and the blinking of tabs and the tray icon.
#include "base/AsciiCase.h"
#include "platform/Reactor.h"
#include "session/TServerForm.h"
#include "shell/TMainForm.h"
#include "ui/TChildForm.h"

#include <algorithm>

namespace kelrin {

// The same sessions in the same order as ServerWindows, typed as sessions.
std::vector<TServerForm*> TMainForm::Servers() const {
    std::vector<TServerForm*> servers;
    for (const auto& frame : m_servers)
        servers.push_back(&frame->Session());
    return servers;
}

std::vector<TChildForm*> TMainForm::DCCChats() const {
    std::vector<TChildForm*> chats;
    for (const auto& frame : m_chats)
        chats.push_back(&frame->Form());
    return chats;
}

std::vector<TKelrinForm*> TMainForm::ServerWindows() const {
    std::vector<TKelrinForm*> servers;
    for (const auto& frame : m_servers)
        servers.push_back(&frame->Session());
    return servers;
}

TChildForm* TMainForm::FindChildWindow(std::string_view name) const {
    // The first entry in list order wins; server entries fail the cast and are passed over, and
    // the name is compared without regard to case.
    for (const WindowList::Entry& entry : m_windows.Entries()) {
        auto* child = dynamic_cast<TChildForm*>(entry.Window);
        if (child && equalsIgnoreCase(child->WindowName(), name))
            return child;
    }
    return nullptr;
}

void TMainForm::ArrangeWindows(WindowArrangement arrangement) {
    m_view.arrangeWindows(arrangement);
}

void TMainForm::MaximizeWindow(TKelrinForm& window) {
    m_view.maximizeWindow(window);
}

void TMainForm::DetachWindow(TKelrinForm& window, bool detached) {
    m_view.detachWindow(window, detached);
}

TServerForm* TMainForm::ActiveServer() const {
    // The active window's server comes from the window list; when there is none or it is not a
    // session, the first server window stands in, and the result is null only with no server open.
    if (m_active) {
        if (auto* server = dynamic_cast<TServerForm*>(m_windows.ServerOf(*m_active)))
            return server;
    }
    return m_servers.empty() ? nullptr : &m_servers.front()->Session();
}

bool TMainForm::IsActiveWindow(const TKelrinForm& window) const {
    return m_active == &window;
}

bool TMainForm::ActiveChildMaximized() const {
    return m_view.activeChildMaximized();
}

void TMainForm::refreshLists() {
    m_view.showWindowTree(m_windows.Tree());
    m_view.showNotifyTree(m_windows.NotifyTree());
    refreshTabs();
    m_view.selectWindow(m_active);
}

void TMainForm::refreshTabs() {
    m_view.showTabs(m_windows.Tabs(m_layout.HighlightTabs, m_blinkPhase));
}

void TMainForm::ChildWindowAdded(TKelrinForm& server, TChildForm& window) {
    m_windows.AddChild(server, window, window.Kind(), window.WindowName());
    refreshLists();
    // The window takes its stored place when it is shown, just after this.
    m_services.Loop.post([this, token = m_guard.token(), &window] {
        if (token.alive() && m_windows.Find(window))
            applyDefaultGeometry(window);
    });
}

void TMainForm::ServerEntryChanged(TKelrinForm& server, const std::string& text) {
    m_windows.Rename(server, text);
    refreshLists();
}

void TMainForm::WindowRenamed(TKelrinForm& window, const std::string& name) {
    m_windows.Rename(window, name);
    refreshLists();
}

void TMainForm::WindowActivated(TKelrinForm& window) {
    // Only the tabs are rebuilt for a new active window; the trees keep their content and just get
    // the new mark.
    m_active = &window;
    refreshTabs();
    m_view.selectWindow(&window);
    updateBlinking();
}

void TMainForm::ActivityChanged(TKelrinForm&) {
    refreshTabs();
    updateBlinking();
}

void TMainForm::WindowHidden(TKelrinForm&) {
    refreshTabs();
}

// A closing window may still be inside a call of its own or a dialog of it may be open, so a
// chat's frame is freed on a turn of the outer loop. The window listed before it takes over
// as the active one.
void TMainForm::WindowClosed(TKelrinForm& window) {
    m_switcher.Forget(window);
    // The neighbour must be looked up before Remove, while the window is still listed.
    TKelrinForm* neighbour = m_windows.Neighbour(window);
    m_windows.Remove(window);
    const auto chat = std::find_if(m_chats.begin(), m_chats.end(),
                                   [&](const auto& frame) { return &frame->Form() == &window; });
    if (chat != m_chats.end()) {
        // The frame is parked, not destroyed, and freed on a later turn of the outer loop; the
        // token skips that if the main window has gone first.
        m_closedChats.push_back(std::move(*chat));
        m_chats.erase(chat);
        m_services.Loop.postToOuterLoop([this, token = m_guard.token()] {
            if (token.alive())
                m_closedChats.clear();
        });
    }
    if (m_active == &window)
        m_active = m_closing ? nullptr : neighbour;
    refreshLists();
    updateBlinking();
}

void TMainForm::applyDefaultGeometry(TKelrinForm& window) {
    const DefWindowPosSettings& position = m_ini.DefWindowPos;
    // The stored default place is skipped while the active child is maximised.
    if (position.Active && !m_view.activeChildMaximized())
        m_view.setWindowBounds(window, position.X, position.Y, position.W, position.H);
}

void TMainForm::ActivateWindow(TKelrinForm& window) {
    if (auto* server = dynamic_cast<TServerForm*>(&window)) {
        server->Show();
        server->BringToFront();
        server->Activate();
    } else if (auto* child = dynamic_cast<TChildForm*>(&window)) {
        // A server window is always shown; a child is shown only when it is not yet shown.
        if (!child->Shown())
            child->Show();
        child->BringToFront();
        child->Activate();
    }
}

void TMainForm::WindowNodeClicked(TKelrinForm& window) {
    ActivateWindow(window);
}

// The active window's tab hides it, and shows it again.
void TMainForm::TabClicked(TKelrinForm& window) {
    // The active window's tab minimises it while it is shown; any other case activates the window,
    // a hidden child being shown first.
    if (&window == m_active && window.Shown())
        window.Minimize();
    else
        ActivateWindow(window);
}

void TMainForm::SwitcherKey() {
    // While open, each further key moves to the next item; otherwise a new list is built.
    if (m_switcher.Open()) {
        m_switcher.Next();
        m_view.showSwitcher(m_switcher);
        return;
    }
    std::vector<WindowSwitcher::Item> items;
    for (const WindowList::Entry& entry : m_windows.Entries()) {
        // The active window is left out, so the switcher offers only the others; sessions and
        // chats give their own captions instead of the list's text.
        if (entry.Window == m_active)
            continue;
        std::string caption = entry.Text;
        if (auto* server = dynamic_cast<TServerForm*>(entry.Window))
            caption = server->Caption();
        else if (auto* child = dynamic_cast<TChildForm*>(entry.Window))
            caption = child->Caption();
        items.push_back({entry.Window, caption});
    }
    // When Start refuses the list, nothing is shown.
    if (m_switcher.Start(std::move(items)))
        m_view.showSwitcher(m_switcher);
}

void TMainForm::SwitcherReleased() {
    if (!m_switcher.Open())
        return;
    // Releasing the key closes the switcher; a null pick activates nothing.
    TKelrinForm* window = m_switcher.Finish();
    m_view.hideSwitcher();
    if (window)
        ActivateWindow(*window);
}

// Tabs blink while a window has news and tabs are highlighted; the tray icon while it was
// told to. The timer runs only while something blinks.
void TMainForm::updateBlinking() {
    const bool tabs = m_layout.HighlightTabs &&
                      std::any_of(m_windows.Entries().begin(), m_windows.Entries().end(),
                                  [](const WindowList::Entry& e) { return e.Window->Activity(); });
    // Nothing blinks once closing starts. The timer is touched only when need and state differ: a
    // second window with news while the timer runs returns here.
    const bool needed = !m_closing && (tabs || m_trayBlinking);
    if (needed == m_blinkTimer->isActive())
        return;
    if (needed) {
        m_blinkTimer->start();
        return;
    }
    m_blinkTimer->stop();
    // Stopping leaves tabs unhighlighted and the tray icon lit, its normal phase.
    m_blinkPhase = false;
    refreshTabs();
    if (m_trayIcon)
        m_view.setTrayIconLit(true);
}

void TMainForm::blink() {
    m_blinkPhase = !m_blinkPhase;
    refreshTabs();
    // A true phase shows the icon dark, so the cycle starts dark on the first tick and is left lit
    // when the timer stops.
    if (m_trayBlinking)
        m_view.setTrayIconLit(!m_blinkPhase);
}

} // namespace kelrin
