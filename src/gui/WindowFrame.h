#pragma once

class QWidget;

namespace kelrin {

// The widget that carries a window's frame: its sub-window when it lives in the main
// window's MDI area, else the widget itself.
QWidget& frameOf(QWidget& window);
const QWidget& frameOf(const QWidget& window);

// Shows the window normally when it is minimised or hidden, raises it and makes it the active
// one, inside the MDI area or on the desktop.
void bringWindowToFront(QWidget& window);

} // namespace kelrin
