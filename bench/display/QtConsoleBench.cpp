// The console with real fonts: adding lines measured by the Qt measurer, and painting a page
// of the widget with a small and a large buffer.
#include "ConsoleAddLines.h"
#include "FakeReactor.h"
#include "MixedIrcText.h"
#include "gui/TTextScroller.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <string>

namespace kelrin::bench {
namespace {

void addLines(benchmark::State& state, const std::vector<std::string>& lines) {
    QtTextMeasurer measurer;
    addLinesToConsole(state, measurer, lines);
}

void BM_ConsoleAddLineQt(benchmark::State& state) {
    addLines(state, mixedIrcLines(4096));
}
BENCHMARK(BM_ConsoleAddLineQt);

// Every line brings two words never seen before, so the measurer's word cache mostly misses
// and each of those is shaped by Qt: the worst case for the cache.
void BM_ConsoleAddLineQtNewWords(benchmark::State& state) {
    std::vector<std::string> lines = mixedIrcLines(1 << 16);
    for (std::size_t i = 0; i < lines.size(); ++i)
        lines[i] = "ticket-" + std::to_string(i) + " id" + std::to_string(i * 7919) + " " +
                   lines[i].substr(lines[i].find(' ') + 1);
    addLines(state, lines);
}
BENCHMARK(BM_ConsoleAddLineQtNewWords);

// One page of the widget painted into an image; it must not grow with the buffer.
void BM_ConsolePaintPageQt(benchmark::State& state) {
    const std::vector<std::string> lines = mixedIrcLines(4096);
    test::FakeReactor reactor;
    TTextScroller scroller(reactor);
    scroller.resize(800, 600);
    TCustomConsole& console = scroller.console();
    console.SetMaxBuffer(0);
    console.SetWordWrap(true);
    console.SetTimeStamps(true);
    console.SetShowSmileys(true);
    scroller.console().SetClientSize(scroller.viewport()->width(), scroller.viewport()->height());
    // Counted from the newest line, so both buffer sizes show the same page.
    for (std::int64_t fromEnd = state.range(0) - 1; fromEnd >= 0; --fromEnd)
        console.AddBmp(fromEnd % 7 == 0 ? 2 : 0, 0, lines[fromEnd % lines.size()]);
    QImage image(scroller.viewport()->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        scroller.viewport()->render(&image);
        benchmark::ClobberMemory();
    }
    state.counters["page_lines"] = static_cast<double>(console.Page());
    state.counters["buffer_lines"] = static_cast<double>(console.RawLineCount());
}
BENCHMARK(BM_ConsolePaintPageQt)->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);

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
