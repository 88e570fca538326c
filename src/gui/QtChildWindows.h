#pragma once

#include "gui/ChildWindow.h"
#include "ui/ChildWindowFactory.h"

#include <QPointer>

namespace kelrin {

class Reactor;

// Child windows as widgets. A window the user closes frees itself; the session lets go of
// its frame afterwards, and a frame freed first takes its widget with it.
class QtChildWindows : public ChildWindowFactory {
public:
    // parent: where new windows go; a top-level window when none is given.
    QtChildWindows(Reactor& reactor, QWidget* parent = nullptr)
        : m_reactor(reactor)
        , m_parent(parent) {}

    std::unique_ptr<ChildWindowFrame> CreateChildWindow(ChildWindowHost& server,
                                                        const ChildWindowServices& services,
                                                        const std::string& name,
                                                        TWindowKind kind) override;

private:
    Reactor& m_reactor;
    QWidget* m_parent;
};

} // namespace kelrin
