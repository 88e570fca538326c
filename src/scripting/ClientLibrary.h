#pragma once

#include "scripting/engine/ScriptEngine.h"

#include <memory>

namespace kelrin {

// Everything scripts may call in this client, built once by the program and shared by every
// module: the engine's run-time library, the module host's own names, the server window's
// routines, the units Scripting, Misc, PILScript and ScriptProcU, and the toolkit's classes.
std::unique_ptr<script::Library> BuildClientLibrary();

void registerHostIdentifiers(script::Library& library);
void registerServerHandler(script::Library& library);
void registerScriptingUnit(script::Library& library);
void registerMiscUnit(script::Library& library);
void registerPilScriptUnit(script::Library& library);
void registerScriptProcUnit(script::Library& library);

} // namespace kelrin
