/*
 * Builds the scripts' library by filling one new script::Library through each register function in
 * turn, then hands ownership to the caller.
 */
#include "scripting/ClientLibrary.h"

#include "scripting/Toolkit.h"
#include "scripting/engine/RuntimeLibrary.h"

namespace kelrin {

// Registration runs in a fixed order: the engine's run-time library, then the toolkit's controls,
// forms and menus, then the client's units.
std::unique_ptr<script::Library> BuildClientLibrary() {
    auto library = std::make_unique<script::Library>();
    script::registerRuntimeLibrary(*library);
    registerToolkitControls(*library);
    registerToolkitForms(*library);
    registerToolkitMenus(*library);
    registerHostIdentifiers(*library);
    registerServerHandler(*library);
    registerScriptingUnit(*library);
    registerMiscUnit(*library);
    registerPilScriptUnit(*library);
    registerWindowFunctions(*library);
    registerScriptProcUnit(*library);
    return library;
}

} // namespace kelrin
