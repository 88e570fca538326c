#include "gui/MdiWindows.h"

#include "gui/ChildWindow.h"
#include "gui/ServerWindow.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace kelrin {

namespace {

// A sub-window the frame frees, and with it the window; the user may have closed it first.
template <class Window, class Base>
class SubWindowFrame : public Base {
public:
    SubWindowFrame(QMdiSubWindow* sub, Window* window)
        : m_sub(sub)
        , m_window(window) {}
    ~SubWindowFrame() override {
        if (m_sub)
            delete m_sub.data();
        else if (m_window)
            delete m_window.data();
    }

protected:
    Window& window() { return *m_window; }

private:
    QPointer<QMdiSubWindow> m_sub;
    QPointer<Window> m_window;
};

class ServerFrame : public SubWindowFrame<ServerWindow, ServerWindowFrame> {
public:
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
    if (OnChildWindow)
        OnChildWindow(*window);
    return std::make_unique<ChildFrame>(sub, window);
}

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

QWidget* MdiWindows::widgetOf(const TKelrinForm& form) const {
    QMdiSubWindow* sub = subWindowOf(form);
    return sub ? sub->widget() : nullptr;
}

} // namespace kelrin
