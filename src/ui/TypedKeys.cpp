/*
 * Maps a typed character to one of four outcomes: inserting a formatting code, the colour dialog,
 * dropping it, or the control's own editing. Characters with one meaning in both controls are
 * matched first, then the few that depend on the control and on Ctrl.
 */
#include "ui/TypedKeys.h"

#include "display/ControlCodes.h"

namespace kelrin {

namespace {

TypedKeyAction insert(char code) {
    return {TypedKeyAction::Insert, code};
}

constexpr TypedKeyAction kDrop{TypedKeyAction::Drop};
constexpr TypedKeyAction kColorDialog{TypedKeyAction::ColorDialog};

// The characters whose meaning depends on the control or on Ctrl; nothing otherwise.
TypedKeyAction byControl(char typed, bool ctrl, InputControl control) {
    const bool memo = control == InputControl::Memo;
    switch (typed) {
    case '\x05':
        // The edit always opens the colour dialog for this character; the memo opens it only with
        // Ctrl.
        return !memo || ctrl ? kColorDialog : kDrop;
    case '\x0D':
        // Only the memo opens the dialog, and only with Ctrl; in every other case the character is
        // dropped.
        return memo && ctrl ? kColorDialog : kDrop;
    case '\x09':
        // Without Ctrl the memo drops this character; otherwise it inserts the italic code.
        return !memo || ctrl ? insert(code::kItalic) : kDrop;
    default:
        // A default action leaves the character to the control.
        return {};
    }
}

} // namespace

TypedKeyAction MapTypedKey(char typed, bool ctrl, InputControl control) {
    switch (typed) {
    case '\x02':
        return insert(code::kBold);
    case '\x06':
        return insert(code::kFixedFont);
    case '\x0A':
    // Dropped in both controls.
    case '\x7F':
        return kDrop;
    case '\x0B':
        return insert(code::kColor);
    case '\x0E':
    case '\x12':
        return insert(code::kItalic);
    case '\x0F':
        return insert(code::kPlain);
    case '\x13':
        return insert(code::kSymbolFont);
    case '\x15':
        return insert(code::kUnderline);
    case '\x17':
        return insert(code::kWingdingFont);
    case '\x19':
        return insert(code::kWebdingFont);
    default:
        return byControl(typed, ctrl, control);
    }
}

} // namespace kelrin
