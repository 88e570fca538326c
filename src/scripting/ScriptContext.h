#pragma once

#include "scripting/engine/ScriptEngine.h"

#include <string>

namespace kelrin {

class ScriptHost;
class TChildForm;
class TScriptMod;
class TServerForm;

// What a host routine reaches from its call: the module that runs, its host and server
// window. A module whose session has gone is cancelled before any routine runs, so the
// session is there whenever a routine asks for it.
TScriptMod& moduleOf(script::HostCall& call);
ScriptHost& hostOf(script::HostCall& call);
TServerForm& sessionOf(script::HostCall& call);

// The active connection: the server window of the main window's active channel, query or
// chat window, or the active window itself when it is a server window; nullptr otherwise.
TServerForm* activeConnection(script::HostCall& call);
// A channel, query or chat window of a connection by name; nullptr when there is none.
TChildForm* windowOf(TServerForm* session, const std::string& name);

script::Value text(std::string value);
script::Value integer(long long value);
script::Value boolean(bool value);

} // namespace kelrin
