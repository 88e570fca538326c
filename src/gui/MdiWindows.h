#pragma once

#include "shell/ServerWindowFactory.h"
#include "ui/ChildWindowFactory.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <utility>
#include <vector>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace kelrin {

class ChildWindow;
class Reactor;
class ServerWindow;
class TKelrinForm;

// Server and child windows as sub-windows of the main window's MDI area, and which window
// logic each sub-window shows. Freeing a frame frees its sub-window.
class MdiWindows : public QObject, public ServerWindowFactory, public ChildWindowFactory {
    Q_OBJECT

public:
    MdiWindows(Reactor& reactor, QMdiArea& area);

    std::unique_ptr<ServerWindowFrame> CreateServerWindow(const SessionServices& services,
                                                          const TServerFormParams& params) override;
    std::unique_ptr<ChildWindowFrame> CreateChildWindow(ChildWindowHost& server,
                                                        const ChildWindowServices& services,
                                                        const std::string& name,
                                                        TWindowKind kind) override;

    TKelrinForm* formOf(const QMdiSubWindow* sub) const;
    QMdiSubWindow* subWindowOf(const TKelrinForm& form) const;
    // The server or child window widget in the sub-window.
    QWidget* widgetOf(const TKelrinForm& form) const;
    // Takes the window out of its sub-window as a free window that stays on top where it is
    // on the screen, or puts it back.
    void setDetached(const TKelrinForm& form, bool detached);

    // Each new window, before it is shown: the main window translates it and hooks it up.
    std::function<void(ServerWindow& window)> OnServerWindow;
    std::function<void(ChildWindow& window)> OnChildWindow;

private:
    QMdiSubWindow* place(QWidget& window, TKelrinForm& form);
    void forget(const QMdiSubWindow* sub);

    Reactor& m_reactor;
    QMdiArea& m_area;
    std::vector<std::pair<QMdiSubWindow*, TKelrinForm*>> m_forms;
    // The windows taken out of their sub-windows, with the sub-window each goes back to.
    std::vector<std::pair<QPointer<QMdiSubWindow>, QPointer<QWidget>>> m_detached;
};

} // namespace kelrin
