/*
 * Turns Qt key presses into the control characters and window keys that the input logic works
 * with. For a typed control character, it carries out the action MapTypedKey picks, through the
 * caller's insert and colour callbacks.
 */
#include "gui/KeyEvents.h"

#include <QKeyEvent>

namespace kelrin {

bool ctrlHeld(const QKeyEvent& event) {
    return event.modifiers().testFlag(Qt::ControlModifier);
}

std::optional<char> typedControlCharacter(const QKeyEvent& event) {
    const bool ctrl = ctrlHeld(event);
    const int key = event.key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return ctrl ? '\x0A' : '\x0D';
    if (key == Qt::Key_Tab)
        return '\x09';
    // Plain Backspace gives nothing, so it stays an ordinary deletion for the control.
    if (key == Qt::Key_Backspace)
        return ctrl ? std::optional<char>('\x7F') : std::nullopt;
    // With Alt as well it is AltGr on many keyboards, which types ordinary characters.
    if (ctrl && !event.modifiers().testFlag(Qt::AltModifier) && key >= Qt::Key_A &&
        key <= Qt::Key_Z)
        return static_cast<char>(key - Qt::Key_A + 1);
    // Any other key whose text is a single character below 0x20 passes that character through
    // unchanged.
    const QString text = event.text();
    if (text.size() == 1 && text[0].unicode() < 0x20)
        return static_cast<char>(text[0].unicode());
    return std::nullopt;
}

std::optional<InputKey> windowKeyOf(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter is a window key with or without Ctrl; Tab counts only without Ctrl.
        return InputKey::Enter;
    case Qt::Key_Tab:
        return ctrlHeld(event) ? std::nullopt : std::optional(InputKey::Tab);
    case Qt::Key_Up:
        return InputKey::Up;
    case Qt::Key_Down:
        return InputKey::Down;
    case Qt::Key_PageUp:
        return InputKey::PageUp;
    case Qt::Key_PageDown:
        return InputKey::PageDown;
    default:
        return std::nullopt;
    }
}

bool applyTypedKey(QKeyEvent& event, InputControl control, const std::function<void(char)>& insert,
                   const std::function<void()>& chooseColor) {
    const std::optional<char> typed = typedControlCharacter(event);
    if (!typed)
        return false;
    const TypedKeyAction action = MapTypedKey(*typed, ctrlHeld(event), control);
    switch (action.kind) {
    case TypedKeyAction::Insert:
        insert(action.code);
        return true;
    case TypedKeyAction::ColorDialog:
        chooseColor();
        return true;
    case TypedKeyAction::Drop:
        // Drop accepts the event so it goes no further, and still reports the key as handled.
        event.accept();
        return true;
    // Default falls through to false and leaves the key to the control, the same as a key that
    // typed nothing.
    case TypedKeyAction::Default:
        break;
    }
    return false;
}

} // namespace kelrin
