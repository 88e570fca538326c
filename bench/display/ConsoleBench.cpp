/*
 * Benchmarks the console model with the fixed-width measurer. It covers appending mixed lines and
 * asking for one page's lines over buffers of 100 and 100000 lines.
 */
#include "ConsoleAddLines.h"
#include "FakeReactor.h"
#include "MixedIrcText.h"
#include "display/CustomConsole.h"

#include <benchmark/benchmark.h>

namespace kelrin::bench {
namespace {

void BM_ConsoleAddLine(benchmark::State& state) {
    FixedWidthMeasurer measurer;
    addLinesToConsole(state, measurer, mixedIrcLines(4096));
}
BENCHMARK(BM_ConsoleAddLine);

// What a page paint asks of the model: it must not grow with the buffer.
void BM_ConsolePaintLines(benchmark::State& state) {
    const std::vector<std::string> lines = mixedIrcLines(4096);
    test::FakeReactor reactor;
    FixedWidthMeasurer measurer;
    TCustomConsole console(reactor, measurer);
    console.SetMaxBuffer(0);
    console.SetClientSize(480, 600);
    console.SetWordWrap(true);
    // The buffer is filled before the timed loop, so only PaintLines is measured. The argument
    // sets how many lines are added, cycling through the 4096 generated ones.
    for (std::int64_t i = 0; i < state.range(0); ++i)
        console.AddFg(0, lines[i % lines.size()]);
    for (auto _ : state)
        benchmark::DoNotOptimize(console.PaintLines());
    // Page() is reported so runs can confirm that both buffer sizes painted the same number of
    // lines.
    state.counters["lines"] = static_cast<double>(console.Page());
}
BENCHMARK(BM_ConsolePaintLines)->Arg(100)->Arg(100000);

} // namespace
} // namespace kelrin::bench
