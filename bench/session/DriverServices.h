#pragma once

// What a driver's session is given beside its windows: a main window and dialogs that do
// nothing, the default templates, and the interpreter and event engine the programs give.
#include "NullViews.h"
#include "display/LogFileTable.h"
#include "display/MessageFormats.h"
#include "display/NamedColors.h"
#include "events/EventEngine.h"
#include "interpreter/TInterpreter.h"
#include "interpreter/VariableStore.h"
#include "session/SessionServices.h"

#include <filesystem>

namespace kelrin::bench {

struct DriverServices {
    DriverServices(Reactor& reactor, Network& network, const std::filesystem::path& data,
                   ChildWindowFactory& windows)
        : logs(reactor)
        , mainWindow(reactor)
        , services{reactor,
                   network,
                   Folders(data, data),
                   mainWindow,
                   dialogs,
                   dialogs,
                   colors,
                   formats,
                   logs,
                   windows,
                   InterpreterMaker(interpreter),
                   EventEngineMaker()} {
        formats.SetDefaults();
    }

    TNamedColors colors;
    TMessageFormats formats;
    LogFileTable logs;
    NullMainWindow mainWindow;
    NullDialogs dialogs;
    VariableStore variables;
    InterpreterServices interpreter{variables};
    const SessionServices services;
};

} // namespace kelrin::bench
