#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace kelrin {

// The CTCP flood table: per sender nick (without regard to case) the count of recent
// requests, the time of the last one and whether its flood was already reported.
class CtcpFloodGuard {
public:
    enum class Verdict { Pass, Flood };
    // Entries unchanged this long are forgotten, looked for at most every kPurgeEveryMs.
    static constexpr std::int64_t kForgetAfterMs = 120000;
    static constexpr std::int64_t kPurgeEveryMs = 5000;

    // One request from the nick at nowSeconds (since 1970) and the monotonic tickMs. Flood:
    // at least maxFlood requests, the last at most maxTime seconds ago, not yet reported;
    // the request is then dropped and the count kept. With either limit 0 or below, every
    // request passes.
    Verdict Check(std::string_view nick, std::int64_t nowSeconds, std::int64_t tickMs, int maxFlood,
                  int maxTime);
    // The flood of the nick has been reported.
    void Flag(std::string_view nick, std::int64_t tickMs);
    std::size_t Size() const { return m_entries.size(); }

private:
    struct Entry {
        int count = 1;
        std::int64_t lastSeconds = 0;
        bool flagged = false;
        std::int64_t changedMs = 0;
    };

    void purge(std::int64_t tickMs, int maxTime);

    std::unordered_map<std::string, Entry> m_entries;
    std::int64_t m_lastPurgeMs = 0;
};

} // namespace kelrin
