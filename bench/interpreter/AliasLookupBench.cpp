// Looking an alias up in a 500-entry alias file on disk, as every command word that is not
// built in does: one stat of the file and a hash lookup, the file read once.
#include "MillisecondClock.h"
#include "TemporaryFolder.h"
#include "base/AtomicFile.h"
#include "interpreter/AliasFile.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace kelrin {
namespace {

void BM_AliasLookup(benchmark::State& state) {
    test::TemporaryFolder temp;
    std::string text;
    std::vector<std::string> words;
    for (int i = 0; i < 500; ++i) {
        std::string name = "ALIAS" + std::to_string(i);
        text += name + ":/msg $1 hello $2\xFF/notice $1 number " + std::to_string(i) + "\xFF\n";
        // Half the words are found, in the case users type; half are unknown commands.
        words.push_back(i % 2 ? "alias" + std::to_string(i) : "unknown" + std::to_string(i));
    }
    if (!writeFileAtomically(temp / "Aliases.kaf", text)) {
        state.SkipWithError("cannot write the alias file");
        return;
    }
    AliasFile file(temp / "Aliases.kaf");
    if (state.range(0))
        file.setClock(bench::millisecondClock);
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(file.table()->find(words[next]));
        next = (next + 1) % words.size();
    }
    state.SetItemsProcessed(state.iterations());
}

// Argument: 0 looks at the file on every lookup, 1 once per millisecond.
BENCHMARK(BM_AliasLookup)->ArgName("tick")->Arg(0)->Arg(1);

} // namespace
} // namespace kelrin
