// The part of FireEvent that needs no session: checking the events file on disk and choosing
// the entries one ON TEXT may run, for a file of 5 levels and 200 entries, by how often the
// disk is looked at.
#include "BenchEventsFile.h"
#include "MillisecondClock.h"
#include "TemporaryFolder.h"
#include "base/AtomicFile.h"
#include "events/EventSelection.h"
#include "events/EventsFile.h"

#include <benchmark/benchmark.h>

#include <string>

namespace kelrin {
namespace {

enum class Look {
    Never,      // the model held: the selection alone
    EveryEvent, // a stat per event
    OncePerTick // a stat per millisecond, as with the reactor's clock
};

void BM_FireEventSelection(benchmark::State& state) {
    test::TemporaryFolder temp;
    if (!writeFileAtomically(
            temp / "events.ini",
            bench::benchEventsFile(static_cast<bench::EventsShape>(state.range(0))))) {
        state.SkipWithError("cannot write the events file");
        return;
    }
    EventsFile events(temp / "events.ini");
    auto look = static_cast<Look>(state.range(1));
    if (look == Look::OncePerTick)
        events.setClock(bench::millisecondClock);
    std::shared_ptr<const EventsModel> held = events.model();
    std::size_t candidates = 0;
    for (auto _ : state) {
        EventSelection selection(look == Look::Never ? held : events.model(),
                                 {"ON TEXT", "#kelrin", "~user@host.example.net", "bob"});
        while (selection.next())
            ++candidates;
    }
    benchmark::DoNotOptimize(candidates);
    state.SetItemsProcessed(state.iterations());
    state.counters["candidates"] =
        benchmark::Counter(static_cast<double>(candidates), benchmark::Counter::kAvgIterations);
}

// Arguments: the shape of the file, and how often the file on disk is looked at.
BENCHMARK(BM_FireEventSelection)
    ->ArgNames({"shape", "look"})
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1, 2}});

} // namespace
} // namespace kelrin
