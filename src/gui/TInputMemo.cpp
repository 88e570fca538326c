/*
 * Holds the QColorDialog-based colour chooser and the input line widget. A key press goes first to
 * the window's key handler, then to applyTypedKey for control codes and the colour dialog, and
 * only then to QPlainTextEdit. Pastes and drops pass through pastedText in both
 * canInsertFromMimeData and insertFromMimeData. Text crosses the InputLineView interface as byte
 * strings, converted with toBytes and fromBytes.
 */
#include "gui/TInputMemo.h"

#include "base/NestedLoop.h"
#include "gui/ByteText.h"
#include "gui/FormattedClipboard.h"
#include "gui/KeyEvents.h"
#include "gui/QtColors.h"
#include "ui/ColorCode.h"
#include "ui/TypedKeys.h"

#include <QColorDialog>
#include <QKeyEvent>

namespace kelrin {

ColorChooser platformColorChooser() {
    return [](QWidget* parent) -> std::optional<QColor> {
        // The dialog opens with white selected. Cancelling gives an invalid colour, which becomes
        // nullopt.
        const QColor color = QColorDialog::getColor(Qt::white, parent);
        if (!color.isValid())
            return std::nullopt;
        return color;
    };
}

TInputMemo::TInputMemo(QWidget* parent)
    : QPlainTextEdit(parent)
    , m_chooseColor(platformColorChooser()) {
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setTabChangesFocus(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The widget is fixed at 21 pixels high until its window calls setMultiLine.
    setFixedHeight(21);
}

void TInputMemo::keyPressEvent(QKeyEvent* event) {
    const bool ctrl = ctrlHeld(*event);
    if (const std::optional<InputKey> key = windowKeyOf(*event)) {
        // If the handler returns true, the key is accepted and stops here. If it returns false or
        // there is no handler, the key goes on to typed-key handling and normal editing.
        if (m_keyHandler && m_keyHandler(*key, ctrl)) {
            event->accept();
            return;
        }
    }
    const auto insert = [this](char code) { insertPlainText(QString(QChar(code))); };
    if (applyTypedKey(*event, InputControl::Memo, insert, [this] { chooseColor(); }))
        return;
    QPlainTextEdit::keyPressEvent(event);
}

void TInputMemo::chooseColor() {
    if (!m_chooseColor)
        return;
    // The guard is held for as long as the modal dialog's own event loop runs.
    const NestedLoop nested;
    if (const std::optional<QColor> color = m_chooseColor(parentWidget()))
        appendAtEnd(fromBytes(HexColorCode(static_cast<TColor>(bgrOf(color->rgb())))));
}

void TInputMemo::appendAtEnd(const QString& text) {
    // A fresh cursor at the document's end inserts the text there whatever the user's caret or
    // selection. Making it the widget's cursor moves the caret after the inserted code.
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
    setTextCursor(cursor);
}

// Returning false makes Qt refuse a paste or drop when pastedText finds nothing it can use.
bool TInputMemo::canInsertFromMimeData(const QMimeData* source) const {
    return pastedText(source).has_value();
}

void TInputMemo::insertFromMimeData(const QMimeData* source) {
    if (const std::optional<QString> text = pastedText(source))
        insertPlainText(*text);
}

std::string TInputMemo::text() const {
    return toBytes(toPlainText());
}

void TInputMemo::setText(const std::string& text) {
    setPlainText(fromBytes(text));
    // After the text is replaced, the caret goes to the end so that typing continues after it.
    moveCursor(QTextCursor::End);
}

void TInputMemo::insertText(const std::string& text) {
    insertPlainText(fromBytes(text));
}

// One line: the font's height and a margin; several: five lines, wrapped.
void TInputMemo::setMultiLine(bool on) {
    setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    setVerticalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // For example, with a font 15 pixels high one line gives 25 pixels and multi-line gives 15 * 5
    // + 10 = 85 pixels.
    setFixedHeight(fontMetrics().height() * (on ? 5 : 1) + 10);
}

void TInputMemo::focus() {
    setFocus(Qt::OtherFocusReason);
}

} // namespace kelrin
