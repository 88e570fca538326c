// What a join asks of the address list, the joiner noted and its clones counted, against a
// list that already knows many addresses: the cost must not grow with the list.
#include "session/AddressList.h"

#include <benchmark/benchmark.h>

#include <string>

namespace kelrin {
namespace {

void BM_JoinWithLargeAddressTable(benchmark::State& state) {
    const auto known = static_cast<std::size_t>(state.range(0));
    AddressList list(known);
    std::int64_t tick = 0;
    for (std::size_t i = 0; i < known; ++i) {
        const std::string n = std::to_string(i);
        list.NoteAddress("stranger" + n, "~u" + n + "@host" + n + ".dial.example.net", ++tick);
    }
    // Fresh joiners, a few clones each, so the list stays full and every join adds.
    std::size_t joiner = 0;
    std::string nick = "joiner";
    std::string address = "~c@clone.example.org";
    for (auto _ : state) {
        nick.resize(6);
        nick += std::to_string(joiner);
        address[3] = static_cast<char>('a' + joiner % 26);
        ++joiner;
        list.NoteAddress(nick, address, ++tick);
        benchmark::DoNotOptimize(list.CountClones(address));
    }
    state.counters["entries"] = static_cast<double>(list.Size());
}

BENCHMARK(BM_JoinWithLargeAddressTable)->Arg(1000)->Arg(1000000);

} // namespace
} // namespace kelrin
