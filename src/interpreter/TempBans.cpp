/*
 * Holds temporary bans on one-shot reactor timers and calls the expire callback when each runs
 * out, removing the entry on a later turn of the loop.
 */
#include "interpreter/TempBans.h"

#include "platform/Reactor.h"

#include <algorithm>
#include <limits>

namespace kelrin {

namespace {

// The largest seconds whose milliseconds still fit an int: 2147483 gives 2147483000.
constexpr int kMaxSeconds = std::numeric_limits<int>::max() / 1000;

} // namespace

TempBans::TempBans(Reactor& reactor, std::function<void(const TTempBan& ban)> expire)
    : m_reactor(reactor)
    , m_expire(std::move(expire)) {}

TempBans::~TempBans() = default;

void TempBans::Add(TTempBan ban) {
    const int seconds = ban.Seconds;
    // std::list iterators stay valid across other inserts and erases, so the timer can hold its
    // entry.
    const auto entry = m_bans.insert(m_bans.end(), Entry{std::move(ban), nullptr});
    entry->Expiry = m_reactor.createTimer([this, entry] { expired(entry); });
    entry->Expiry->setSingleShot(true);
    entry->Expiry->setInterval(std::clamp(seconds, 0, kMaxSeconds) * 1000);
    entry->Expiry->start();
}

// A timer is not freed from inside its own call, and the unban may end the session.
void TempBans::expired(std::list<Entry>::iterator entry) {
    const LifetimeGuard::Token alive = m_guard.token();
    m_reactor.post([this, alive, entry] {
        if (alive.alive())
            m_bans.erase(entry);
    });
    // The ban and callback are copied first, since expire may destroy this object.
    const TTempBan ban = entry->Ban;
    const std::function<void(const TTempBan&)> expire = m_expire;
    expire(ban);
}

} // namespace kelrin
