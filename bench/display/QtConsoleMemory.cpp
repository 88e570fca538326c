// Adds a million mixed lines to a console that keeps 5000 and wraps them, measuring with real
// fonts, then prints the rate lines were added at and the resident memory per kept line.
#include "FakeReactor.h"
#include "MixedIrcText.h"
#include "display/CustomConsole.h"
#include "gui/QtTextMeasurer.h"

#include <QGuiApplication>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <unistd.h>

namespace {

long residentBytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// Font files and shaping caches load on first use; they are the application's, not the
// buffer's, so they are in place before the first reading.
void warmUp(const kelrin::QtTextMeasurer& measurer) {
    for (int kind = 0; kind < kelrin::kFontKindCount; ++kind) {
        for (kelrin::TFontStyles style = 0; style < 8; ++style)
            measurer.textWidth("warm up", static_cast<kelrin::TFontKind>(kind), style);
    }
}

} // namespace

int main(int argc, char** argv) {
    using namespace kelrin;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    constexpr int kAdded = 1000000;
    const std::vector<std::string> lines = bench::mixedIrcLines(4096);
    test::FakeReactor reactor;
    QtTextMeasurer measurer;
    warmUp(measurer);
    const long before = residentBytes();
    const std::size_t heapBefore = mallinfo2().uordblks;
    TCustomConsole console(reactor, measurer);
    console.SetMaxBuffer(5000);
    console.SetClientSize(480, 600);
    console.SetWordWrap(true);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kAdded; ++i)
        console.AddFg(0, lines[i % lines.size()]);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    const long after = residentBytes();
    const std::size_t heapAfter = mallinfo2().uordblks;
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < console.LineCount(); ++i)
        bytes += console.Lines(i).size();
    std::printf("kept_lines: %zu\n", console.RawLineCount());
    std::printf("display_lines: %zu\n", console.DrawLineCount());
    std::printf("average_line_bytes: %zu\n", bytes / console.LineCount());
    std::printf("lines_per_second: %.0f\n", kAdded / elapsed.count());
    std::printf("heap_bytes_per_kept_line: %zu\n",
                (heapAfter - heapBefore) / console.RawLineCount());
    std::printf("bytes_per_kept_line: %ld\n",
                (after - before) / static_cast<long>(console.RawLineCount()));
}
