// The wildcard matcher on the inputs it meets: level masks against addresses, entry kinds,
// the "%" form, and a pattern that makes naive backtracking explode.
#include "base/WildMatch.h"

#include <benchmark/benchmark.h>

#include <string>

namespace kelrin {
namespace {

void run(benchmark::State& state, const std::string& pattern, const std::string& text) {
    for (auto _ : state)
        benchmark::DoNotOptimize(WildMatch(pattern, text));
    state.SetItemsProcessed(state.iterations());
}

void BM_WildMatch_Mask(benchmark::State& state) {
    run(state, "*!*@*.dial.example.net", "somebody!~user@p5B0C1D2E.dial.example.net");
}

void BM_WildMatch_EntryKind(benchmark::State& state) {
    run(state, "*ON TEXT", "@=ON TEXT");
}

void BM_WildMatch_Percent(benchmark::State& state) {
    run(state, "!% %*", "!op bob because of reasons");
}

void BM_WildMatch_Pathological(benchmark::State& state) {
    run(state, "*a*a*a*a*a*a*a*a*a*a*b",
        std::string(static_cast<std::size_t>(state.range(0)), 'a'));
}

void BM_WildMatch_PathologicalPercent(benchmark::State& state) {
    run(state, "*a%a*a%a*a%a*b", std::string(static_cast<std::size_t>(state.range(0)), 'a'));
}

BENCHMARK(BM_WildMatch_Mask);
BENCHMARK(BM_WildMatch_EntryKind);
BENCHMARK(BM_WildMatch_Percent);
BENCHMARK(BM_WildMatch_Pathological)->Arg(100)->Arg(10000);
BENCHMARK(BM_WildMatch_PathologicalPercent)->Arg(100)->Arg(10000);

} // namespace
} // namespace kelrin
