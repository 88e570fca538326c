/*
 * Finds the widget that carries a window's frame, either a QMdiSubWindow parent or the widget
 * itself, and uses it to raise and activate windows.
 */
#include "gui/WindowFrame.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace kelrin {

QWidget& frameOf(QWidget& window) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window.parentWidget()))
        return *sub;
    return window;
}

const QWidget& frameOf(const QWidget& window) {
    if (const auto* sub = qobject_cast<const QMdiSubWindow*>(window.parentWidget()))
        return *sub;
    return window;
}

void bringWindowToFront(QWidget& window) {
    QWidget& frame = frameOf(window);
    if (frame.isMinimized() || frame.isHidden())
        frame.showNormal();
    // The inner widget can be hidden inside a shown sub-window.
    if (window.isHidden())
        window.show();
    frame.raise();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(&frame)) {
        if (QMdiArea* area = sub->mdiArea())
            area->setActiveSubWindow(sub);
        // A sub-window is activated through its area; activateWindow is used only for top-level
        // frames.
        return;
    }
    frame.activateWindow();
}

} // namespace kelrin
