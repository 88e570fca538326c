#pragma once

#include "display/ConsoleTypes.h"

#include <QString>

#include <functional>

class QAction;
class QMenu;

namespace kelrin {

class TInputMemo;

QAction* addMenuItem(QMenu& menu, const QString& text, const std::function<void()>& run);
QAction* addCheckMenuItem(QMenu& menu, const QString& text, const std::function<void()>& run);

// The editing items of an input line's menu, "Undo" to "Select All".
void addEditItems(QMenu& menu, TInputMemo& input);

void setMenuItemState(QMenu& menu, const QString& text, bool checked, bool enabled);

// The checks and enabled states of a window menu: stay on top, and in its Logging and
// Background submenus whether a log runs and which background style the console has.
void updateWindowMenuStates(QMenu& menu, bool logging, TBackgroundStyle style, bool stayOnTop);

} // namespace kelrin
