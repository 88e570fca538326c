// A line with identifiers and joining marks run through a logged-in session, as an event
// entry or a timer runs one: split, expanded, looked up among the built-in commands and the
// aliases (a file of 500 on disk), and sent to the server.
#include "BenchSession.h"

#include <benchmark/benchmark.h>

namespace kelrin {
namespace {

using namespace test;

std::string aliasFile() {
    std::string aliases;
    for (int i = 0; i < 500; ++i)
        aliases += "ALIAS" + std::to_string(i) + ":/msg $1 hello $2\xFF\n";
    return aliases;
}

void BM_ExecuteLine(benchmark::State& state) {
    BenchSession bench({{"Aliases.kaf", aliasFile()}});
    CommandRunner& interpreter = bench.session->Interpreter();
    std::size_t lines = 0;
    for (auto _ : state) {
        interpreter.Execute("#bench", "//echo $me $nick $+ ! $# test $time", false);
        if (++lines % 4096 == 0)
            bench.stream->clearWritten();
    }
    if (bench.stream->writtenLines().empty() ||
        bench.stream->writtenLines().back() != "echo me carl! #test 12:00:00 PM")
        state.SkipWithError("the line sent was not the one expected");
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_ExecuteLine);

} // namespace
} // namespace kelrin
