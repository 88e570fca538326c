#pragma once

#include "scripting/engine/ScriptEngine.h"

namespace kelrin {

class TServerForm;

// A new TServer snapshot of a server window.
script::Value newServerSnapshot(script::HostCall& call, TServerForm& session);

} // namespace kelrin
