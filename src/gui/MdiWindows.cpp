/*
 * Puts each new server or child window into a sub-window of the MDI area and keeps (sub-window,
 * form) pairs to map either way; a pair is dropped when its sub-window is destroyed. The returned
 * frame owns the window's lifetime, and destroying it deletes the window and its sub-window unless
 * Qt has already done so. Detaching moves a window out of its sub-window into an always-on-top
 * top-level window, remembered in m_detached, and reattaching puts it back. The OnServerWindow and
 * OnChildWindow callbacks run after placement and before the frame is returned.
 */
#include "gui/MdiWindows.h"

#include "gui/ChildWindow.h"
#include "gui/ServerWindow.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include <algorithm>

namespace kelrin {

namespace {

// A sub-window the frame frees, and with it the window; the user may have closed it first.
template <class Window, class Base>
class SubWindowFrame : public Base {
public:
    SubWindowFrame(QMdiSubWindow* sub, Window* window)
        : m_sub(sub)
        , m_window(window) {}
    // A detached window is no longer inside its sub-window, so it goes by itself.
    ~SubWindowFrame() override {
        // Deleting the sub-window also deletes the widget still inside it, so the window is
        // deleted on its own only when its parent is no longer that sub-window. The QPointers skip
        // whatever Qt has already freed.
        if (m_window && m_window->parentWidget() != m_sub.data())
            delete m_window.data();
        if (m_sub)
            delete m_sub.data();
    }

protected:
    // Dereferenced without a check, so it is only valid while the window exists.
    Window& window() { return *m_window; }

private:
    QPointer<QMdiSubWindow> m_sub;
    QPointer<Window> m_window;
};

class ServerFrame : public SubWindowFrame<ServerWindow, ServerWindowFrame> {
public:
    // Keeps the form reference taken at construction, and Session returns it without going through
    // the window. ChildFrame does the same for Form.
    ServerFrame(QMdiSubWindow* sub, ServerWindow* window)
        : SubWindowFrame(sub, window)
        , m_form(window->form()) {}
    TServerForm& Session() override { return m_form; }

private:
    TServerForm& m_form;
};

class ChildFrame : public SubWindowFrame<ChildWindow, ChildWindowFrame> {
public:
    ChildFrame(QMdiSubWindow* sub, ChildWindow* window)
        : SubWindowFrame(sub, window)
        , m_form(window->form()) {}
    TChildForm& Form() override { return m_form; }

private:
    TChildForm& m_form;
};

} // namespace

MdiWindows::MdiWindows(Reactor& reactor, QMdiArea& area)
    : m_reactor(reactor)
    , m_area(area) {}

QMdiSubWindow* MdiWindows::place(QWidget& window, TKelrinForm& form) {
    // The sub-window's destruction triggers forget. The lambda captures sub only to compare it,
    // never to dereference it.
    QMdiSubWindow* sub = m_area.addSubWindow(&window);
    m_forms.emplace_back(sub, &form);
    connect(sub, &QObject::destroyed, this, [this, sub] { forget(sub); });
    return sub;
}

void MdiWindows::forget(const QMdiSubWindow* sub) {
    std::erase_if(m_forms, [sub](const auto& entry) { return entry.first == sub; });
}

// A server window goes only when the main window frees it, after its own question.
std::unique_ptr<ServerWindowFrame> MdiWindows::CreateServerWindow(const SessionServices& services,
                                                                  const TServerFormParams& params) {
    auto* window = new ServerWindow(services, params);
    window->setObjectName(QStringLiteral("ServerForm"));
    QMdiSubWindow* sub = place(*window, window->form());
    // With delete-on-close off, closing the sub-window does not delete it, so only the frame frees
    // it. The child window below follows the same rule.
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    if (OnServerWindow)
        OnServerWindow(*window);
    return std::make_unique<ServerFrame>(sub, window);
}

std::unique_ptr<ChildWindowFrame> MdiWindows::CreateChildWindow(ChildWindowHost& server,
                                                                const ChildWindowServices& services,
                                                                const std::string& name,
                                                                TWindowKind kind) {
    auto* window = new ChildWindow(m_reactor, server, services, name, kind);
    window->setObjectName(QStringLiteral("ChildForm"));
    QMdiSubWindow* sub = place(*window, window->form());
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    if (OnChildWindow)
        OnChildWindow(*window);
    return std::make_unique<ChildFrame>(sub, window);
}

// Linear search that returns the first matching entry; subWindowOf does the same in the other
// direction.
TKelrinForm* MdiWindows::formOf(const QMdiSubWindow* sub) const {
    for (const auto& [placed, form] : m_forms) {
        if (placed == sub)
            return form;
    }
    return nullptr;
}

QMdiSubWindow* MdiWindows::subWindowOf(const TKelrinForm& form) const {
    for (const auto& [sub, shown] : m_forms) {
        if (shown == &form)
            return sub;
    }
    return nullptr;
}

void MdiWindows::setDetached(const TKelrinForm& form, bool detached) {
    QMdiSubWindow* sub = subWindowOf(form);
    if (!sub)
        return;
    // The detached entry for this sub-window, if there is one.
    const auto out = std::find_if(m_detached.begin(), m_detached.end(),
                                  [sub](const auto& entry) { return entry.first == sub; });
    // Detaches only once, and only when the sub-window still holds a widget. The global rectangle
    // is taken before reparenting, so the window reappears where it was shown.
    if (detached && out == m_detached.end() && sub->widget()) {
        QWidget* window = sub->widget();
        const QRect onScreen(window->mapToGlobal(QPoint(0, 0)), window->size());
        sub->setWidget(nullptr);
        window->setParent(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
        window->setGeometry(onScreen);
        window->show();
        sub->hide();
        m_detached.emplace_back(sub, window);
    } else if (!detached && out != m_detached.end()) {
        QWidget* window = out->second.data();
        m_detached.erase(out);
        if (!window)
            return;
        // The Qt::Widget flag turns it back into a plain child before it is put into the
        // sub-window again.
        window->setParent(nullptr, Qt::Widget);
        sub->setWidget(window);
        sub->show();
        window->show();
    }
}

// Returns the detached top-level widget when there is one, and otherwise the sub-window's widget;
// it returns null for a form that was never placed.
QWidget* MdiWindows::widgetOf(const TKelrinForm& form) const {
    QMdiSubWindow* sub = subWindowOf(form);
    for (const auto& [placed, window] : m_detached) {
        if (placed == sub)
            return window.data();
    }
    return sub ? sub->widget() : nullptr;
}

} // namespace kelrin
