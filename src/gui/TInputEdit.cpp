/*
 * A line edit for IRC text. Ctrl+letter keys go through applyTypedKey, which inserts control codes
 * or opens the colour chooser, before QLineEdit sees them. The paste shortcut and the context
 * menu's Paste both end in pasteFormatted, which inserts whatever pastedText makes of the
 * clipboard. The chosen colour's code is always added at the end of the text, not at the cursor.
 */
#include "gui/TInputEdit.h"

#include "base/NestedLoop.h"
#include "gui/ByteText.h"
#include "gui/FormattedClipboard.h"
#include "gui/KeyEvents.h"
#include "gui/QtColors.h"
#include "ui/ColorCode.h"
#include "ui/TypedKeys.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

#include <memory>

namespace kelrin {

TInputEdit::TInputEdit(QWidget* parent)
    : QLineEdit(parent)
    , m_chooseColor(platformColorChooser()) {}

void TInputEdit::keyPressEvent(QKeyEvent* event) {
    // The paste shortcut is caught before applyTypedKey and QLineEdit, so QLineEdit's plain-text
    // paste never runs from the keyboard.
    if (event->matches(QKeySequence::Paste)) {
        pasteFormatted();
        return;
    }
    // Enter inserts nothing here but still reaches the dialog's default button.
    const int key = event->key();
    // For Return and Enter the && stops early and applyTypedKey is never called. They then go to
    // QLineEdit.
    const bool handled =
        key != Qt::Key_Return && key != Qt::Key_Enter &&
        applyTypedKey(
            *event, InputControl::Edit, [this](char code) { insert(QString(QChar(code))); },
            [this] { chooseColor(); });
    if (handled)
        return;
    QLineEdit::keyPressEvent(event);
}

void TInputEdit::chooseColor() {
    if (!m_chooseColor)
        return;
    if (const std::optional<QColor> color = m_chooseColor(parentWidget())) {
        // The code is appended after the existing text wherever the cursor is. end(false) then
        // moves the caret there without selecting.
        setText(text() + fromBytes(HexColorCode(static_cast<TColor>(bgrOf(color->rgb())))));
        end(false);
    }
}

void TInputEdit::pasteFormatted() {
    // A read-only field ignores pastes, the same way QLineEdit's own paste does.
    if (isReadOnly())
        return;
    if (const std::optional<QString> text = pastedText(QApplication::clipboard()->mimeData()))
        insert(*text);
}

// The standard menu, with its Paste taking the formatted text too.
void TInputEdit::contextMenuEvent(QContextMenuEvent* event) {
    // The menu is deleted when exec returns and this scope ends.
    std::unique_ptr<QMenu> menu(createStandardContextMenu());
    for (QAction* action : menu->actions()) {
        if (action->objectName() == QStringLiteral("edit-paste")) {
            // disconnect() drops every connection on the action, including QLineEdit's own paste,
            // so only pasteFormatted runs when Paste is chosen.
            action->disconnect();
            connect(action, &QAction::triggered, this, &TInputEdit::pasteFormatted);
        }
    }
    const NestedLoop nested;
    menu->exec(event->globalPos());
}

} // namespace kelrin
