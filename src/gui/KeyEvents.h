#pragma once

#include "ui/InputLine.h"
#include "ui/TypedKeys.h"

#include <functional>
#include <optional>

class QKeyEvent;

namespace kelrin {

bool ctrlHeld(const QKeyEvent& event);

// The character a key press types, with Ctrl+letter giving its control character (Ctrl+K is
// 0x0B), Ctrl+Enter 0x0A and Ctrl+Backspace 0x7F, as the classic desktop delivers them.
// Nothing for keys that type no control character.
std::optional<char> typedControlCharacter(const QKeyEvent& event);

// Enter, Tab, the arrows up and down and the page keys, which the input's window handles
// first. Ctrl+Tab belongs to the main window's window switcher.
std::optional<InputKey> windowKeyOf(const QKeyEvent& event);

// Does what a typed key does in an input control of the given kind: inserts a control code,
// opens the colour dialog, or drops the key. False leaves the key to the control.
bool applyTypedKey(QKeyEvent& event, InputControl control, const std::function<void(char)>& insert,
                   const std::function<void()>& chooseColor);

} // namespace kelrin
