/*
 * Wraps each new ChildWindow widget in a frame that hands out the window's form and deletes the
 * widget when the frame is destroyed. The QPointer turns that delete into deleting nothing once
 * the widget has already been freed.
 */
#include "gui/QtChildWindows.h"

namespace kelrin {

namespace {

class ChildWindowWidgetFrame : public ChildWindowFrame {
public:
    explicit ChildWindowWidgetFrame(ChildWindow* window)
        : m_window(window)
        , m_form(window->form()) {}
    ~ChildWindowWidgetFrame() override { delete m_window.data(); }

    TChildForm& Form() override { return m_form; }

private:
    QPointer<ChildWindow> m_window;
    TChildForm& m_form;
};

} // namespace

std::unique_ptr<ChildWindowFrame>
QtChildWindows::CreateChildWindow(ChildWindowHost& server, const ChildWindowServices& services,
                                  const std::string& name, TWindowKind kind) {
    auto* window = new ChildWindow(m_reactor, server, services, name, kind, m_parent);
    return std::make_unique<ChildWindowWidgetFrame>(window);
}

} // namespace kelrin
