#pragma once

#include "display/TextMeasurer.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace kelrin::bench {

// One benchmark iteration adds one of the lines, in turn, to a console that keeps 5000 and
// wraps most lines once.
void addLinesToConsole(benchmark::State& state, TextMeasurer& measurer,
                       const std::vector<std::string>& lines);

} // namespace kelrin::bench
