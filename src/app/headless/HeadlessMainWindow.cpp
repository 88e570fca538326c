#include "app/headless/HeadlessMainWindow.h"

#include "base/AsciiCase.h"
#include "session/TServerForm.h"
#include "ui/ChildWindowHost.h"
#include "ui/TChildForm.h"
#include "ui/WindowKind.h"

#include <algorithm>

namespace kelrin {

HeadlessMainWindow::HeadlessMainWindow(Reactor& reactor, TextOutput& output)
    : m_monitor(reactor, output, [] { return std::string("*monitor"); }) {}

void HeadlessMainWindow::Register(TextWindow& window) {
    m_windows.push_back(&window);
}

// The window before it in the list takes over when the active one goes.
void HeadlessMainWindow::Unregister(TextWindow& window) {
    const auto found = std::find(m_windows.begin(), m_windows.end(), &window);
    if (found == m_windows.end())
        return;
    const bool wasActive = m_active == &window;
    const auto index = found - m_windows.begin();
    m_windows.erase(found);
    if (wasActive)
        m_active = m_windows.empty() ? nullptr : m_windows[std::max<std::ptrdiff_t>(index - 1, 0)];
}

TextWindow* HeadlessMainWindow::Find(std::string_view name) const {
    for (TextWindow* window : m_windows) {
        if (equalsIgnoreCase(window->Name(), name))
            return window;
    }
    return nullptr;
}

std::string HeadlessMainWindow::ActiveName() const {
    return m_active ? m_active->Name() : std::string();
}

TextWindow* HeadlessMainWindow::windowOf(const TKelrinForm& form) const {
    for (TextWindow* window : m_windows) {
        if (&window->Form() == &form)
            return window;
    }
    return nullptr;
}

bool HeadlessMainWindow::IsActiveWindow(const TKelrinForm& window) const {
    return m_active && &m_active->Form() == &window;
}

void HeadlessMainWindow::WindowActivated(TKelrinForm& window) {
    if (TextWindow* text = windowOf(window))
        m_active = text;
}

void HeadlessMainWindow::WindowClosed(TKelrinForm& window) {
    if (TextWindow* text = windowOf(window))
        Unregister(*text);
}

TKelrinForm* HeadlessMainWindow::ActiveWindow() const {
    return m_active ? &m_active->Form() : nullptr;
}

// A channel is joined on the active window's server; there is no browser for the rest.
void HeadlessMainWindow::OpenLink(std::string_view text) {
    if (!isChannelName(text) || !m_active)
        return;
    std::string channel(text);
    if (channel.ends_with(':'))
        channel.pop_back();
    TKelrinForm& form = m_active->Form();
    if (auto* server = dynamic_cast<TServerForm*>(&form))
        server->FSock().Join(channel);
    else if (auto* child = dynamic_cast<TChildForm*>(&form))
        if (auto* session = dynamic_cast<TServerForm*>(&child->Server()))
            session->FSock().Join(channel);
}

void HeadlessMainWindow::OpenServerWindow(const ServerWindowRequest& request) {
    if (m_openServer)
        m_openServer(request);
}

} // namespace kelrin
