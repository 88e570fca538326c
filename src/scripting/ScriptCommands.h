#pragma once

namespace kelrin {

class ScriptHost;
class TInterpreter;

// The commands of script modules: RUNSCRIPT, SCRIPT, ADDSCRIPT (ADDPIL), CALLBACK and
// CLEARCACHE, on the session's host. A module's parameters are handed over as they are, as
// data; nothing of them is ever read as script source.
void RegisterScriptCommands(TInterpreter& interpreter, ScriptHost& host);

} // namespace kelrin
