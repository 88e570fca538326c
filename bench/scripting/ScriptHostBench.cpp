// A module of a logged-in session called the ways the client calls it: its ScriptEvent by
// name through the host, and a server line for a word it registered, from the socket.
#include "BenchSession.h"
#include "NullGadgets.h"
#include "scripting/ClientLibrary.h"
#include "scripting/ScriptHost.h"
#include "scripting/ScriptServices.h"

#include <benchmark/benchmark.h>

namespace kelrin::test {
namespace {

constexpr std::string_view kModule = "[BENCH]:unit bench;\xFFimplementation\xFF"
                                     "procedure ScriptEvent(Params: string);\xFF"
                                     "begin\xFF"
                                     "end;\xFF"
                                     "end.\xFF\n";

struct ScriptSession {
    ScriptSession()
        : bench({{"Aliases.kaf", std::string(kModule)}}, {}, ScriptHostMaker(services)) {
        auto& interpreter = bench.session->Interpreter();
        interpreter.Execute({}, "/runscript [BENCH]", false);
        interpreter.Execute({}, "/callback PRIVMSG [BENCH]", false);
    }

    std::unique_ptr<script::Library> library = BuildClientLibrary();
    NullGadgets gadgets;
    ScriptServices services{*library, gadgets};
    BenchSession bench;
};

// A module that did not load would make every call cost nothing.
bool loaded(benchmark::State& state, const ScriptSession& scripts) {
    if (scripts.bench.session->Scripts()->IsCached("[BENCH]"))
        return true;
    state.SkipWithError("the module did not load");
    return false;
}

void BM_ScriptEventThroughHost(benchmark::State& state) {
    ScriptSession scripts;
    if (!loaded(state, scripts))
        return;
    const std::string line = ":bob!u@h PRIVMSG #bench :hello there";
    for (auto _ : state)
        scripts.bench.session->ScriptEvent("[BENCH]", line);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ScriptEventThroughHost);

void BM_ScriptCallbackLine(benchmark::State& state) {
    ScriptSession scripts;
    if (!loaded(state, scripts))
        return;
    for (auto _ : state) {
        scripts.bench.stream->sendLine(":bob!u@h PRIVMSG #bench :hello there");
        scripts.bench.reactor.runPending();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ScriptCallbackLine);

} // namespace
} // namespace kelrin::test
