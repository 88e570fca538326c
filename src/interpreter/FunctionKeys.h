#pragma once

#include <string>

namespace kelrin {

enum class FunctionKey { Esc = 0, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12 };

struct KeyModifiers {
    bool alt = false;
    bool ctrl = false;
    bool shift = false;
};

// What the main window does with a function key.
struct FunctionKeyAction {
    enum class Kind {
        Command, // run command with ExecuteInActiveWindow
        Help,    // open the help
        System   // leave the key to the window system
    };
    Kind kind = Kind::System;
    std::string command; // "/" + modifier letters + key name, as "/CSF5" or "/ESC"

    bool operator==(const FunctionKeyAction&) const = default;
};

// Plain F1 is help; Alt+F4, Ctrl+F4, Alt+F6, F10 and Shift+F10 belong to the window system, as
// does Esc with any modifier; every other combination runs the key's command, which an alias
// of that name answers.
FunctionKeyAction functionKeyAction(FunctionKey key, KeyModifiers modifiers);

} // namespace kelrin
