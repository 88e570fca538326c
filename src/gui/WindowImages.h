#pragma once

#include "ui/WindowList.h"

#include <QIcon>

namespace kelrin {

// The pictures of the window tree and tab bar: a server, a channel, a query, a DCC chat,
// another window, and the two blink pictures of a window with news.
QIcon iconOf(WindowImage image);
// The program's own icon, for the main window and the tray.
QIcon programIcon();

} // namespace kelrin
