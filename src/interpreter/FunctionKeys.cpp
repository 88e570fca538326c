/*
 * Turns a function key and the modifiers held into what the main window should do. Esc is checked
 * first, then plain F1, then the combinations reserved for the window system. Any other
 * combination becomes a command named after the modifiers and the key: Ctrl+Shift+F5 gives
 * "/CSF5".
 */
#include "interpreter/FunctionKeys.h"

namespace kelrin {

namespace {

bool only(KeyModifiers held, bool alt, bool ctrl, bool shift) {
    return held.alt == alt && held.ctrl == ctrl && held.shift == shift;
}

bool leftToWindowSystem(FunctionKey key, KeyModifiers held) {
    switch (key) {
    case FunctionKey::F4:
        return only(held, true, false, false) || only(held, false, true, false);
    case FunctionKey::F6:
        return only(held, true, false, false);
    case FunctionKey::F10:
        return only(held, false, false, false) || only(held, false, false, true);
    default:
        return false;
    }
}

std::string prefix(KeyModifiers held) {
    std::string letters;
    if (held.alt)
        letters += 'A';
    if (held.ctrl)
        letters += 'C';
    if (held.shift)
        letters += 'S';
    return letters;
}

} // namespace

FunctionKeyAction functionKeyAction(FunctionKey key, KeyModifiers held) {
    bool plain = only(held, false, false, false);
    // Esc with any modifier returns the default action, which is System.
    if (key == FunctionKey::Esc)
        return plain ? FunctionKeyAction{FunctionKeyAction::Kind::Command, "/ESC"}
                     : FunctionKeyAction{};
    if (key == FunctionKey::F1 && plain)
        return {FunctionKeyAction::Kind::Help, {}};
    if (leftToWindowSystem(key, held))
        return {};
    // Esc is 0, so each F key's value is its number: F5 gives 5. The modifier letters always come
    // in the order A, C, S.
    return {FunctionKeyAction::Kind::Command,
            "/" + prefix(held) + "F" + std::to_string(static_cast<int>(key))};
}

} // namespace kelrin
