#pragma once

#include "config/Folders.h"

#include <functional>
#include <memory>

namespace kelrin {

class ChildWindowFactory;
class CommandRunner;
class DesktopShell;
class Dialogs;
class EventTable;
class ScriptModules;
class LogFileTable;
class Network;
class Reactor;
class ServerMainWindow;
class SoundPlayer;
class TMessageFormats;
class TNamedColors;
class TServerForm;

// What a server session is given by the program: the loop, the network, the folders, the
// main window, dialogs and the program-wide display tables, and where its child windows,
// its interpreter and its events file come from.
struct SessionServices {
    Reactor& Loop;
    Network& Net;
    Folders Dirs;
    ServerMainWindow& Main;
    Dialogs& Prompts;
    DesktopShell& Shell;
    const TNamedColors& Colors;
    const TMessageFormats& Formats;
    LogFileTable& Logs;
    ChildWindowFactory& Windows;
    // Required (InterpreterMaker gives the interpreter's).
    std::function<std::unique_ptr<CommandRunner>(TServerForm& session)> MakeInterpreter;
    // Unset: events never halt.
    std::function<std::unique_ptr<EventTable>(TServerForm& session)> MakeEvents;
    // None: sounds cannot be played.
    SoundPlayer* Sounds = nullptr;
    // Unset: no script modules (ScriptHostMaker gives the program's).
    std::function<std::unique_ptr<ScriptModules>(TServerForm& session)> MakeScripts = {};
};

} // namespace kelrin
