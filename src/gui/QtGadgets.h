#pragma once

#include "scripting/GadgetView.h"

#include <QObject>

#include <memory>

class QWidget;

namespace kelrin {

class Reactor;

// Script windows as Qt widgets: one widget per control, by the fixed table of gadget kinds.
// Forms are tool windows over the main window.
class QtGadgetFactory : public GadgetFactory {
public:
    QtGadgetFactory(Reactor& reactor, QWidget* mainWindow)
        : m_reactor(reactor)
        , m_mainWindow(mainWindow) {}
    ~QtGadgetFactory() override;

    std::unique_ptr<GadgetView> create(ScriptControl& control) override;
    ScreenSize screenSize() const override;
    void setCursor(int cursor) override;
    void setShowHints(bool show) override;

private:
    Reactor& m_reactor;
    QWidget* m_mainWindow;
    std::unique_ptr<QObject> m_hintFilter;
    bool m_cursorSet = false;
};

} // namespace kelrin
