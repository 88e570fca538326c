/*
 * Limits CTCP requests per nick. Check counts requests within a window of maxTime seconds and
 * reports a flood, and Flag marks that flood reported. Check first calls purge, which drops stale
 * entries at most every kPurgeEveryMs.
 */
#include "session/CtcpFloodGuard.h"

#include "base/AsciiCase.h"

#include <algorithm>

namespace kelrin {

CtcpFloodGuard::Verdict CtcpFloodGuard::Check(std::string_view nick, std::int64_t nowSeconds,
                                              std::int64_t tickMs, int maxFlood, int maxTime) {
    purge(tickMs, maxTime);
    // Keys are upper-cased so every spelling of a nick shares one entry. A new entry starts with
    // count 1 and lastSeconds 0.
    const auto [found, created] = m_entries.try_emplace(toUpperAscii(nick));
    Entry& entry = found->second;
    if (created)
        entry.changedMs = tickMs;
    if (maxFlood <= 0 || maxTime <= 0)
        return Verdict::Pass;
    // With maxFlood 3 and maxTime 10, requests at 100, 101 and 102 pass and one at 103 is a Flood.
    // After Flag, the next request passes and clears the flag, so the one after it is a Flood
    // again.
    if (entry.count >= maxFlood && entry.lastSeconds >= nowSeconds - maxTime && !entry.flagged)
        return Verdict::Flood;
    // A gap longer than maxTime restarts the count at this request.
    if (entry.lastSeconds < nowSeconds - maxTime) {
        entry.count = 1;
    } else {
        ++entry.count;
        entry.flagged = false;
    }
    entry.lastSeconds = nowSeconds;
    entry.changedMs = tickMs;
    return Verdict::Pass;
}

void CtcpFloodGuard::Flag(std::string_view nick, std::int64_t tickMs) {
    const auto found = m_entries.find(toUpperAscii(nick));
    if (found == m_entries.end())
        return;
    found->second.flagged = true;
    found->second.changedMs = tickMs;
}

// Requests from many nicks would otherwise grow the table for the whole session. An entry
// is kept at least as long as its count can still matter.
void CtcpFloodGuard::purge(std::int64_t tickMs, int maxTime) {
    if (tickMs - m_lastPurgeMs < kPurgeEveryMs)
        return;
    m_lastPurgeMs = tickMs;
    // Entries live at least as long as the window: with maxTime 300 they are kept 300000 ms, not
    // 120000.
    const std::int64_t keepMs = std::max<std::int64_t>(kForgetAfterMs, maxTime * 1000LL);
    std::erase_if(m_entries,
                  [&](const auto& item) { return tickMs - item.second.changedMs >= keepMs; });
}

} // namespace kelrin
