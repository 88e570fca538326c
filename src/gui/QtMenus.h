#pragma once

#include "scripting/GadgetView.h"

#include <QPointer>

#include <memory>

class QAction;
class QMenu;
class QMenuBar;
class QPoint;

namespace kelrin {

// A script's main menu (a menu bar its form shows), pop-up menu or menu item (an action in
// the menu of its parent, with a menu of its own while it has items).
class QtMenuView : public GadgetView {
public:
    explicit QtMenuView(ScriptControl& control);
    ~QtMenuView() override;

    void setParent(GadgetView* parent) override;
    void update(GadgetAspect aspect) override;
    // A pop-up menu opens where its control's Left and Top say.
    void activate() override;

    QMenuBar* bar() const { return m_bar; }
    QAction* action() const { return m_action; }

private:
    void applyItem();
    void rebuild();

    ScriptControl& m_control;
    std::unique_ptr<QObject> m_context;
    QPointer<QMenuBar> m_bar;
    QPointer<QMenu> m_menu; // a pop-up menu's, or an item's while it has items
    QPointer<QAction> m_action;
    QtMenuView* m_parent = nullptr;
};

} // namespace kelrin
