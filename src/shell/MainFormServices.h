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
class IdentServer;
class LocalIpcService;
class Network;
class Reactor;
class ScriptModules;
class ServerWindowFactory;
class SoundPlayer;
class TNamedColors;
class TServerForm;
class UrlCatcher;

// What a front end gives the main window: the loop, the network, the folders, its dialogs
// and shell, the makers of server and child windows, and the sessions' interpreter and
// events. The parts that later pieces of the program bring are optional.
struct MainFormServices {
    Reactor& Loop;
    Network& Net;
    Folders Dirs;
    Dialogs& Prompts;
    DesktopShell& Shell;
    ServerWindowFactory& Servers;
    ChildWindowFactory& Windows;
    std::function<std::unique_ptr<CommandRunner>(TServerForm& session)> MakeInterpreter = {};
    std::function<std::unique_ptr<EventTable>(TServerForm& session)> MakeEvents = {};
    std::function<std::unique_ptr<ScriptModules>(TServerForm& session)> MakeScripts = {};
    // Named colours the front end shows in its own way instead of the profile's (the text
    // front end names them); none: the profile's.
    const TNamedColors* FixedColors = nullptr;
    IdentServer* Ident = nullptr;
    LocalIpcService* Ipc = nullptr;
    UrlCatcher* Urls = nullptr;
    SoundPlayer* Sounds = nullptr;
};

} // namespace kelrin
