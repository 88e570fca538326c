// The part of FireEvent that needs no interpreter: checking the events file on disk and
// choosing the entries one ON TEXT may run, for a file of 5 levels and 200 entries. The
// later engine adds the match fields and execution on top of this.
#include "MillisecondClock.h"
#include "TemporaryFolder.h"
#include "base/AtomicFile.h"
#include "events/EventSelection.h"
#include "events/EventsFile.h"

#include <benchmark/benchmark.h>

#include <string>

namespace kelrin {
namespace {

enum class Shape {
    OtherKinds,   // no entry is an ON TEXT
    OtherUsers,   // ON TEXT entries in levels whose masks do not match the sender
    AllCandidates // every entry an ON TEXT the sender reaches; their fields would not match
};

constexpr const char* kKinds[] = {"ON JOIN",   "ON PART", "ON QUIT",  "ON KICK", "ON NOTICE",
                                  "ON ACTION", "ON MODE", "ON TOPIC", "ON OP",   "ON DEOP"};

std::string eventsFile(Shape shape) {
    std::string text = "[Levels]\nCount=5\n";
    for (int l = 1; l <= 5; ++l)
        text += "Level" + std::to_string(l) + "=L" + std::to_string(l) + "\nL" + std::to_string(l) +
                "Enabled=1\n";
    for (int l = 1; l <= 5; ++l) {
        const char* mask = shape == Shape::OtherUsers ? "*!*@elsewhere.example" : "*!*@*";
        text += "[L" + std::to_string(l) + "]\nUserCount=2\nUser1=friend!*@*\nUser2=" + mask +
                "\nEventCount=40\n";
        for (int e = 1; e <= 40; ++e) {
            bool onText =
                shape == Shape::AllCandidates || (shape == Shape::OtherUsers && e % 5 == 0);
            std::string kind = onText ? "ON TEXT:*never matches*" : kKinds[e % 10];
            text += "Event" + std::to_string(e) + "=" + kind + ":#:/echo entry " +
                    std::to_string(e) + "\n";
        }
    }
    return text;
}

enum class Look {
    Never,      // the model held: the selection alone
    EveryEvent, // a stat per event
    OncePerTick // a stat per millisecond, as with the reactor's clock
};

void BM_FireEventSelection(benchmark::State& state) {
    test::TemporaryFolder temp;
    if (!writeFileAtomically(temp / "events.ini", eventsFile(static_cast<Shape>(state.range(0))))) {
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
BENCHMARK(BM_FireEventSelection)->ArgNames({"shape", "look"})->ArgsProduct({{0, 1, 2}, {0, 1, 2}});

} // namespace
} // namespace kelrin
