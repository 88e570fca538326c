#pragma once

namespace kelrin {

// The two edit controls that put control codes into IRC text.
enum class InputControl { Memo, Edit };

// What a control does with a typed character.
struct TypedKeyAction {
    enum Kind {
        Default,     // the control's own editing
        Insert,      // Code replaces the selection
        ColorDialog, // choose a colour and append its code to the text
        Drop,        // nothing at all
    };
    Kind kind = Default;
    char code = 0;
    bool operator==(const TypedKeyAction&) const = default;
};

// A typed character (a Ctrl+letter arrives as its control character) and whether Ctrl was
// held, mapped to what the memo or the single-line edit does with it.
TypedKeyAction MapTypedKey(char typed, bool ctrl, InputControl control);

} // namespace kelrin
