#pragma once

#include <chrono>
#include <cstdint>

namespace kelrin::bench {

// A monotonic millisecond clock like the reactor's tickMs(), for file watches in benchmarks.
inline std::int64_t millisecondClock() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace kelrin::bench
