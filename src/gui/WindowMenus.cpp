/*
 * Builds menu items that run callbacks, and later finds them again by their exact visible text to
 * set checks and enabled states.
 */
#include "gui/WindowMenus.h"

#include "gui/TInputMemo.h"

#include <QMenu>

namespace kelrin {

QAction* addMenuItem(QMenu& menu, const QString& text, const std::function<void()>& run) {
    QAction* action = menu.addAction(text);
    // The callback is copied into the lambda, and the menu is the connection's context, so the
    // connection ends when the menu is destroyed.
    QObject::connect(action, &QAction::triggered, &menu, [run] { run(); });
    return action;
}

QAction* addCheckMenuItem(QMenu& menu, const QString& text, const std::function<void()>& run) {
    QAction* action = addMenuItem(menu, text, run);
    action->setCheckable(true);
    return action;
}

void addEditItems(QMenu& menu, TInputMemo& input) {
    // The input is captured by reference, so it must outlive the menu.
    addMenuItem(menu, QStringLiteral("Undo"), [&input] { input.undo(); });
    menu.addSeparator();
    addMenuItem(menu, QStringLiteral("Cut"), [&input] { input.cut(); });
    addMenuItem(menu, QStringLiteral("Copy"), [&input] { input.copy(); });
    addMenuItem(menu, QStringLiteral("Paste"), [&input] { input.paste(); });
    addMenuItem(menu, QStringLiteral("Delete"),
                [&input] { input.textCursor().removeSelectedText(); });
    menu.addSeparator();
    addMenuItem(menu, QStringLiteral("Select All"), [&input] { input.selectAll(); });
}

void setMenuItemState(QMenu& menu, const QString& text, bool checked, bool enabled) {
    for (QAction* action : menu.actions()) {
        // Every action with exactly this text is updated; an unmatched text changes nothing, and a
        // check on a non-checkable action has no effect.
        if (action->text() == text) {
            action->setChecked(checked);
            action->setEnabled(enabled);
        }
    }
}

void updateWindowMenuStates(QMenu& menu, bool logging, TBackgroundStyle style, bool stayOnTop) {
    setMenuItemState(menu, QStringLiteral("Toggle \"Stay on top\""), stayOnTop, true);
    for (QAction* item : menu.actions()) {
        QMenu* sub = item->menu();
        if (!sub)
            continue;
        // Only direct submenus are searched, and each is tried with all five texts; Start logging
        // is enabled only while no log runs, Stop logging only while one does.
        setMenuItemState(*sub, QStringLiteral("Start logging"), false, !logging);
        setMenuItemState(*sub, QStringLiteral("Stop logging"), false, logging);
        setMenuItemState(*sub, QStringLiteral("Tile"), style == TBackgroundStyle::bsTiled, true);
        setMenuItemState(*sub, QStringLiteral("Stretch"), style == TBackgroundStyle::bsStretched,
                         true);
        setMenuItemState(*sub, QStringLiteral("None"), style == TBackgroundStyle::bsNoBitmap, true);
    }
}

} // namespace kelrin
