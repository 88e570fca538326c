/*
 * Times one console append per iteration against whichever measurer is passed in. The lines are
 * fed round-robin, and the benchmark then reports how many raw lines the 5000-line cap left
 * behind.
 */
#include "ConsoleAddLines.h"

#include "FakeReactor.h"
#include "display/CustomConsole.h"

namespace kelrin::bench {

void addLinesToConsole(benchmark::State& state, TextMeasurer& measurer,
                       const std::vector<std::string>& lines) {
    test::FakeReactor reactor;
    TCustomConsole console(reactor, measurer);
    console.SetMaxBuffer(5000);
    console.SetClientSize(480, 600);
    console.SetWordWrap(true);
    std::size_t next = 0;
    for (auto _ : state) {
        console.AddFg(0, lines[next]);
        // The list must be non-empty because the index wraps with a modulo by its size.
        next = (next + 1) % lines.size();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["kept"] = static_cast<double>(console.RawLineCount());
}

} // namespace kelrin::bench
