#pragma once

#include "scripting/engine/ScriptEngine.h"

#include <string>

namespace kelrin {

class GadgetFactory;

// What the program gives the script host of every session: the library of everything scripts
// may call (built once, ClientLibrary), the front end's controls for script windows, and the
// engines' limits.
struct ScriptServices {
    // What scripts set on the application and screen objects, for every session.
    struct ApplicationState {
        std::string Hint;
        bool ShowHint = true;
        bool ShowMainForm = true;
        int Cursor = 0;
    };

    const script::Library& Library;
    GadgetFactory& Gadgets;
    script::EngineLimits Limits = {};
    ApplicationState Application = {};
};

} // namespace kelrin
