#pragma once

namespace kelrin {

class EventEngine;
class TInterpreter;
class TServerForm;
struct LevelReport;

// The commands that change a session's events file: ENABLE, DISABLE, ADDUSER, REMUSER and
// the EVENTS option of SET. They act on the file the engine reads.
void RegisterEventCommands(TInterpreter& interpreter, EventEngine& engine);

// The line a level operation reports, in the server window: status, error or notify.
void ShowLevelReport(TServerForm& session, const LevelReport& report);

} // namespace kelrin
