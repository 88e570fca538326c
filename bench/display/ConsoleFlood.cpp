/*
 * Drives a million appends through a wrapping console capped at 5000 lines, then prints throughput
 * and memory figures. Resident size comes from /proc/self/statm and heap use from glibc's
 * mallinfo2. Each is read once before the console is built and once after the loop, so the
 * differences cover the console and what it kept. Only the appends are timed.
 */
#include "ConsoleFlood.h"

#include "FakeReactor.h"
#include "MixedIrcText.h"
#include "display/CustomConsole.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <unistd.h>

namespace kelrin::bench {

namespace {

// The second field of statm is the resident set in pages, so multiplying by the page size gives
// bytes. If the file cannot be read, both fields stay 0.
long residentBytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

} // namespace

void runConsoleFlood(TextMeasurer& measurer) {
    constexpr int kAdded = 1000000;
    const std::vector<std::string> lines = mixedIrcLines(4096);
    test::FakeReactor reactor;
    const long before = residentBytes();
    // This is read before the console is constructed, so the console's own allocations fall inside
    // the difference.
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
    // Line sizes and run counts are summed after the timer stops, so walking them does not lower
    // the reported rate.
    for (std::size_t i = 0; i < console.LineCount(); ++i)
        bytes += console.Lines(i).size();
    std::size_t parts = 0;
    for (std::size_t i = 0; i < console.RawLineCount(); ++i)
        parts += console.RawLine(i).Parts.size();
    std::printf("runs_per_line: %.1f\n", double(parts) / double(console.RawLineCount()));
    std::printf("kept_lines: %zu\n", console.RawLineCount());
    std::printf("lines_entries: %zu\n", console.LineCount()); // Lines keeps far more
    std::printf("display_lines: %zu\n", console.DrawLineCount());
    std::printf("average_line_bytes: %zu\n", bytes / console.LineCount());
    std::printf("lines_per_second: %.0f\n", kAdded / elapsed.count());
    std::printf("heap_bytes_per_kept_line: %zu\n",
                (heapAfter - heapBefore) / console.RawLineCount());
    std::printf("bytes_per_kept_line: %ld\n",
                (after - before) / static_cast<long>(console.RawLineCount()));
}

} // namespace kelrin::bench
