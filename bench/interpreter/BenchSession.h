/*
 * Builds a whole client session for benchmarks in its constructor. The members are declared in
 * dependency order and serve as the session's collaborators; the session is created last from
 * services that refer to them. The constructor then runs the connect and registration exchange
 * over the memory network by pumping the fake reactor. Callers reach the session, the reactor and
 * the captured server stream through the public members.
 */
#pragma once

// A logged-in session on the fake reactor and memory network, with the real interpreter and
// recording views, joined to #bench with carl (selected in its nick list) and bob.
#include "ConsoleRecorder.h"
#include "FakeReactor.h"
#include "FakeServerMain.h"
#include "MemoryNetwork.h"
#include "RecordingServerView.h"
#include "RecordingWindows.h"
#include "TemporaryFolder.h"
#include "base/AtomicFile.h"
#include "display/LogFileTable.h"
#include "interpreter/TInterpreter.h"
#include "interpreter/VariableStore.h"
#include "session/TServerForm.h"
#include "ui/NickList.h"
#include "ui/TChildForm.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace kelrin::test {

struct BenchSession {
    using EventsMaker = std::function<std::unique_ptr<EventTable>(TServerForm&)>;
    using ScriptsMaker = std::function<std::unique_ptr<ScriptModules>(TServerForm&)>;

    // Files are written into the data folder before the session opens.
    explicit BenchSession(const std::map<std::string, std::string>& files = {},
                          EventsMaker makeEvents = {}, ScriptsMaker makeScripts = {}) {
        // Files go into the data folder before the session exists, so anything it reads at
        // start-up, such as an alias or events file, is already in place.
        for (const auto& [name, text] : files)
            writeFileAtomically(temp / name, text);
        services.MakeEvents = std::move(makeEvents);
        services.MakeScripts = std::move(makeScripts);
        formats.SetDefaults();
        params.Profile = temp / "default.kpf";
        params.Host = "irc.test";
        params.User = {"me", "me_", "", "Real Name", "user"};
        params.Network = "BenchNet";
        // Every member declared above is already constructed here, and params are complete before
        // the session receives them.
        session = std::make_unique<TServerForm>(services, console, view, input, params);
        // The listener must exist before StartConnecting. runPending then lets the connection
        // complete so that lastStream returns this session's stream.
        network.acceptConnections(params.Host, static_cast<std::uint16_t>(params.Port));
        session->StartConnecting();
        reactor.runPending();
        stream = network.lastStream();
        // A welcome, an end of MOTD and a JOIN of #bench bring the session to the logged-in state
        // with the channel open. The next runPending delivers them.
        for (const char* line :
             {":irc.test 001 me :Welcome", ":irc.test 376 me :End of MOTD", ":me!u@h JOIN :#bench"})
            stream->sendLine(line);
        reactor.runPending();
        // This relies on the JOIN above having opened the #bench window.
        NickList& nicks = session->FindWindow("#bench")->Nicks();
        nicks.AddNames("@carl bob", session->PrefixChars());
        nicks.EndNames();
        // Selecting this row is what ExecuteLineBench depends on when it expects $nick to expand
        // to carl.
        nicks.Select(nicks.RowOf(*nicks.Find("carl")));
    }
    // Resetting the session first releases it while every service it refers to is still alive.
    ~BenchSession() { session.reset(); }

    TemporaryFolder temp;
    Folders folders{temp.path(), temp.path()};
    FakeReactor reactor;
    MemoryNetwork network{reactor};
    CharCountMeasurer measurer;
    TNamedColors colors = distinctColors();
    TMessageFormats formats;
    LogFileTable logs{reactor};
    TCustomConsole monitor{reactor, measurer};
    FakeServerMain main{monitor};
    FakeDialogs dialogs;
    RecordingWindows windows{reactor, colors};
    VariableStore variables;
    InterpreterServices interpreterServices{variables};
    // This is built from members declared above it, so they must stay declared earlier. Moving one
    // below would hand the services an unconstructed object.
    SessionServices services{reactor,
                             network,
                             folders,
                             main,
                             dialogs,
                             dialogs,
                             colors,
                             formats,
                             logs,
                             windows,
                             InterpreterMaker(interpreterServices),
                             {}};
    TCustomConsole console{reactor, measurer};
    RecordingServerView view;
    FakeInputLine input;
    TServerFormParams params;
    std::unique_ptr<TServerForm> session;
    // Set from network.lastStream() during construction, and used by benchmarks to read and clear
    // what the session sent.
    MemoryTcpStream* stream = nullptr;
};

} // namespace kelrin::test
