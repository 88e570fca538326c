#pragma once

#include <cstdint>

namespace kelrin {

// How many lines the client may send by itself in answer to others within a window of time,
// whoever asked: a flood spread over many nicks passes every per-nick guard, but not this.
class AutomaticBudget {
public:
    static constexpr int kLines = 10;
    static constexpr std::int64_t kWindowMs = 10000;

    enum class Verdict {
        Spend,      // the line may go
        Refuse,     // over budget, and already said so in this window
        RefuseFirst // over budget for the first time in this window: say so once
    };

    // A line that does not fit in what may wait to be written is refused like one over budget.
    Verdict take(std::int64_t tickMs, bool fits) {
        if (tickMs - m_windowStart >= kWindowMs || tickMs < m_windowStart) {
            m_windowStart = tickMs;
            m_used = 0;
            m_refused = false;
        }
        if (fits && m_used < kLines) {
            ++m_used;
            return Verdict::Spend;
        }
        if (m_refused)
            return Verdict::Refuse;
        m_refused = true;
        return Verdict::RefuseFirst;
    }

private:
    std::int64_t m_windowStart = 0;
    int m_used = 0;
    bool m_refused = false;
};

} // namespace kelrin
