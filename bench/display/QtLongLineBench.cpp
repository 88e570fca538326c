// One very long line with real fonts: painting a selection that runs across it, and wrapping
// it. Both must grow in proportion to the line's length.
#include "FakeReactor.h"
#include "gui/TTextScroller.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <string>

namespace kelrin::bench {
namespace {

// A word without spaces: one run, as a pasted blob or a line of a binary file would be.
std::string longWord(std::int64_t characters) {
    std::string word;
    word.reserve(static_cast<std::size_t>(characters));
    for (std::int64_t i = 0; i < characters; ++i)
        word += static_cast<char>('a' + i % 26);
    return word;
}

// The press lands on the long line near its start and the drag ends on the line below it, so
// the long line is selected from there to its end.
void BM_SelectAcrossLongLineQt(benchmark::State& state) {
    test::FakeReactor reactor;
    TTextScroller scroller(reactor);
    scroller.resize(800, 600);
    scroller.show();
    QApplication::processEvents();
    TCustomConsole& console = scroller.console();
    console.AddFg(0, longWord(state.range(0)));
    console.AddFg(0, "below");
    const int bottom = console.ClientHeight() - 1;
    const int longLineRow = bottom - console.DrawLine(1).Height;
    console.MouseDown(TMouseButton::Left, 40, longLineRow);
    console.MouseMove(20, bottom, true);
    QImage image(scroller.viewport()->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        scroller.viewport()->render(&image);
        benchmark::ClobberMemory();
    }
    state.counters["selected_bytes"] = static_cast<double>(console.SelectedText().size());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SelectAcrossLongLineQt)
    ->Arg(8000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// Adding the line with word wrap on: it is broken into display lines by characters.
void BM_WrapLongLineQt(benchmark::State& state) {
    test::FakeReactor reactor;
    QtTextMeasurer measurer;
    const std::string word = longWord(state.range(0));
    std::size_t displayLines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TCustomConsole console(reactor, measurer);
        console.SetClientSize(480, 600);
        console.SetWordWrap(true);
        state.ResumeTiming();
        console.AddFg(0, word);
        displayLines = console.DrawLineCount();
    }
    state.counters["display_lines"] = static_cast<double>(displayLines);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_WrapLongLineQt)->Arg(8000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
} // namespace kelrin::bench

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
