// How fast one engine turns received lines into events, with every handler assigned and
// doing nothing: the cost of splitting and routing alone.
#include "BusyChannelTraffic.h"
#include "FakeReactor.h"
#include "MemoryNetwork.h"
#include "protocol/TZeZI.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace kelrin {
namespace {

void BM_ProcessLine(benchmark::State& state) {
    test::FakeReactor reactor;
    test::MemoryNetwork network(reactor);
    TZeZI engine(reactor, network);
    engine.Host = "irc.example.net";
    engine.UserInfo.Nick = "me";
    network.acceptConnections(engine.Host, 6667);
    engine.Connect();
    reactor.runPending();
    engine.ProcessLine(":irc.example.net 001 me :Welcome");
    bench::assignNoOpHandlers(engine);
    test::MemoryTcpStream* stream = network.lastStream();

    const std::vector<std::string>& lines = bench::busyChannelLines();
    std::size_t next = 0;
    for (auto _ : state) {
        engine.ProcessLine(lines[next]);
        if (++next == lines.size()) {
            next = 0;
            stream->clearWritten(); // the answers to PING
        }
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_ProcessLine);

} // namespace
} // namespace kelrin
