#pragma once

namespace kelrin {

class EventEngine;
class TInterpreter;

// The commands that change a session's events file: ENABLE, DISABLE, ADDUSER, REMUSER and
// the EVENTS option of SET. They act on the file the engine reads.
void RegisterEventCommands(TInterpreter& interpreter, EventEngine& engine);

} // namespace kelrin
