#pragma once

#include "scripting/engine/ScriptEngine.h"

namespace kelrin {

class GadgetFactory;

// What the program gives the script host of every session: the library of everything scripts
// may call (built once, ClientLibrary), the front end's controls for script windows, and the
// engines' limits.
struct ScriptServices {
    const script::Library& Library;
    GadgetFactory& Gadgets;
    script::EngineLimits Limits = {};
};

} // namespace kelrin
