/*
 * A line edit that swallows typed printable characters other than digits and "-". Control
 * characters, Ctrl combinations and editing keys go on to QLineEdit.
 */
#include "gui/TNumericEdit.h"

#include <QKeyEvent>

namespace kelrin {

TNumericEdit::TNumericEdit(QWidget* parent)
    : QLineEdit(parent) {}

void TNumericEdit::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    // For example, "a" is dropped, while Ctrl+A and Backspace (text below 0x20) pass through.
    const bool typesCharacter = text.size() == 1 && text[0].unicode() >= 0x20 &&
                                !event->modifiers().testFlag(Qt::ControlModifier);
    const char16_t typed = text.isEmpty() ? 0 : text[0].unicode();
    if (typesCharacter && !(typed >= u'0' && typed <= u'9') && typed != u'-') {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace kelrin
