// FireEvent as a channel message offers it: a logged-in session with the engine over an
// events file of 5 levels and 200 entries, none of which runs. The reactor's clock moves a
// millisecond every 1,000 events, so the file on disk is looked at as often as it would be
// at a million events a second.
#include "BenchEventsFile.h"
#include "BenchSession.h"
#include "events/EventEngine.h"

#include <benchmark/benchmark.h>

namespace kelrin {
namespace {

using namespace test;

void BM_FireEvent(benchmark::State& state) {
    const auto shape = static_cast<bench::EventsShape>(state.range(0));
    BenchSession bench({{"events.ini", bench::benchEventsFile(shape)}}, EventEngineMaker());
    const EventValues values{"bob", "~user@host.example.net", "#bench",
                             "the quick brown fox jumps over the lazy dog"};
    const std::size_t written = bench.stream->writtenLines().size();
    std::size_t halted = 0;
    std::size_t events = 0;
    for (auto _ : state) {
        if (bench.session->FireEvent("ON TEXT", values) != EventResult::Continue)
            ++halted;
        if (++events % 1000 == 0)
            bench.reactor.advance(1);
    }
    if (halted > 0 || bench.stream->writtenLines().size() != written)
        state.SkipWithError("an entry ran");
    state.SetItemsProcessed(state.iterations());
}

// The argument is the shape of the file (bench::EventsShape).
BENCHMARK(BM_FireEvent)->ArgName("shape")->DenseRange(0, 3);

} // namespace
} // namespace kelrin
