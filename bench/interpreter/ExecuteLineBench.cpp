// A line with identifiers and joining marks run through a logged-in session, as an event
// entry or a timer runs one: split, expanded, looked up among the built-in commands and the
// aliases (a file of 500 on disk), and sent to the server.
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

#include <benchmark/benchmark.h>

namespace kelrin {
namespace {

using namespace test;

struct BenchSession {
    BenchSession() {
        std::string aliases;
        for (int i = 0; i < 500; ++i)
            aliases += "ALIAS" + std::to_string(i) + ":/msg $1 hello $2\xFF\n";
        writeFileAtomically(temp / "Aliases.kaf", aliases);
        formats.SetDefaults();
        params.Profile = temp / "default.kpf";
        params.Host = "irc.test";
        params.User = {"me", "me_", "", "Real Name", "user"};
        params.Network = "BenchNet";
        session = std::make_unique<TServerForm>(services, console, view, input, params);
        network.acceptConnections(params.Host, static_cast<std::uint16_t>(params.Port));
        session->StartConnecting();
        reactor.runPending();
        stream = network.lastStream();
        for (const char* line :
             {":irc.test 001 me :Welcome", ":irc.test 376 me :End of MOTD", ":me!u@h JOIN :#bench"})
            stream->sendLine(line);
        reactor.runPending();
        NickList& nicks = session->FindWindow("#bench")->Nicks();
        nicks.AddNames("@carl bob", session->PrefixChars());
        nicks.EndNames();
        nicks.Select(nicks.RowOf(*nicks.Find("carl")));
    }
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
    MemoryTcpStream* stream = nullptr;
};

void BM_ExecuteLine(benchmark::State& state) {
    BenchSession bench;
    CommandRunner& interpreter = bench.session->Interpreter();
    std::size_t lines = 0;
    for (auto _ : state) {
        interpreter.Execute("#bench", "//echo $me $nick $+ ! $# test $time", false);
        if (++lines % 4096 == 0)
            bench.stream->clearWritten();
    }
    if (bench.stream->writtenLines().empty() ||
        bench.stream->writtenLines().back() != "echo me carl! #test 12:00:00 PM")
        state.SkipWithError("the line sent was not the one expected");
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_ExecuteLine);

} // namespace
} // namespace kelrin
