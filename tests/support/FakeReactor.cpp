/*
 * Runs timers and posted calls on a virtual millisecond counter that only advance(), waitUntil()
 * and timer firing move. Each FakeTimer reports start, stop and its own destruction back through
 * schedule, unschedule and forget, so m_timers holds raw pointers it never owns. Callers alternate
 * runPending() with fireNextDue(), which fires one timer per call so posted calls run between
 * timers.
 */
#include "FakeReactor.h"

#include "base/NestedLoop.h"

#include <limits>

namespace kelrin::test {

// Talks to the reactor only by id, so either the timer or the reactor may be destroyed first.
class FakeReactor::FakeTimer : public Timer {
public:
    FakeTimer(FakeReactor& reactor, int id, std::function<void()> onTimeout)
        : m_reactor(reactor)
        , m_reactorAlive(reactor.m_guard.token())
        , m_id(id)
        , m_onTimeout(std::move(onTimeout)) {}

    // Without the token check, a timer outliving the reactor would call into freed memory.
    ~FakeTimer() override {
        if (m_reactorAlive.alive())
            m_reactor.forget(m_id);
    }

    void start() override {
        m_active = true;
        // Calling start() again restarts the countdown from now and takes a fresh tie-break order.
        m_reactor.schedule(m_id, m_reactor.m_elapsedMs + m_interval);
    }

    void stop() override {
        m_active = false;
        m_reactor.unschedule(m_id);
    }

    bool isActive() const override { return m_active; }

    void setInterval(int milliseconds) override {
        m_interval = milliseconds < 0 ? 0 : milliseconds;
        if (m_active)
            start();
    }

    int interval() const override { return m_interval; }
    void setSingleShot(bool singleShot) override { m_singleShot = singleShot; }

    // Called by the reactor when the timer falls due.
    void fire() {
        // The timer is rescheduled before the callback runs, so the callback can stop or restart
        // it and have the last word. A repeating zero-interval timer moves 1 ms ahead, or
        // advance(0) would never end. Started at 0, advance(5) fires it at 0 through 5, six times.
        if (m_singleShot)
            stop();
        else
            m_reactor.schedule(m_id, m_reactor.m_elapsedMs + (m_interval > 0 ? m_interval : 1));
        if (m_onTimeout)
            m_onTimeout();
    }

private:
    FakeReactor& m_reactor;
    LifetimeGuard::Token m_reactorAlive;
    int m_id;
    std::function<void()> m_onTimeout;
    int m_interval = 0;
    bool m_active = false;
    bool m_singleShot = false;
};

FakeReactor::FakeReactor(DateTime start)
    : m_start(start) {}

FakeReactor::~FakeReactor() = default;

DateTime FakeReactor::now() const {
    return m_start.addMilliseconds(m_elapsedMs);
}

std::unique_ptr<Timer> FakeReactor::createTimer(std::function<void()> onTimeout) {
    // Ids start at 1 because fireNextDue() treats 0 as none found. The entry stays unscheduled,
    // with due -1, until start().
    const int id = m_nextTimerId++;
    auto timer = std::make_unique<FakeTimer>(*this, id, std::move(onTimeout));
    m_timers[id] = TimerEntry{timer.get()};
    return timer;
}

void FakeReactor::post(std::function<void()> call) {
    m_posted.push_back(std::move(call));
}

void FakeReactor::postToOuterLoop(std::function<void()> call) {
    m_outer.push_back(std::move(call));
}

void FakeReactor::runPending() {
    for (;;) {
        if (!m_posted.empty()) {
            // The call leaves the queue before it runs, so a call that re-enters runPending() does
            // not run itself again.
            auto call = std::move(m_posted.front());
            m_posted.pop_front();
            call();
        } else if (!m_outer.empty() && NestedLoop::Depth() == 0) {
            auto call = std::move(m_outer.front());
            m_outer.pop_front();
            call();
        } else {
            return;
        }
    }
}

void FakeReactor::processPending() {
    const NestedLoop nested;
    runPending();
}

bool FakeReactor::waitUntil(const std::function<bool()>& predicate, int timeoutMs) {
    const NestedLoop nested;
    // Example: at 50 ms with timeoutMs 100 and the only timer due at 200, nothing fires. Time
    // jumps to 150 and the predicate gives the result.
    const std::int64_t deadline = m_elapsedMs + (timeoutMs < 0 ? 0 : timeoutMs);
    runPending();
    while (!predicate()) {
        if (!fireNextDue(deadline)) {
            m_elapsedMs = deadline;
            return predicate();
        }
        runPending();
    }
    return true;
}

void FakeReactor::advance(std::int64_t milliseconds) {
    const std::int64_t target = m_elapsedMs + milliseconds;
    runPending();
    while (fireNextDue(target))
        runPending();
    m_elapsedMs = target;
}

void FakeReactor::setWallClock(DateTime time) {
    // Shifts the start so now() returns time, while tickMs() and the timers' due times stay put.
    m_start = time.addMilliseconds(-m_elapsedMs);
}

int FakeReactor::activeTimerCount() const {
    int count = 0;
    for (const auto& [id, entry] : m_timers)
        count += entry.due >= 0 ? 1 : 0;
    return count;
}

void FakeReactor::schedule(int id, std::int64_t due) {
    auto it = m_timers.find(id);
    if (it != m_timers.end()) {
        it->second.due = due;
        it->second.order = m_nextOrder++;
    }
}

void FakeReactor::unschedule(int id) {
    auto it = m_timers.find(id);
    if (it != m_timers.end())
        it->second.due = -1;
}

void FakeReactor::forget(int id) {
    m_timers.erase(id);
}

bool FakeReactor::fireNextDue(std::int64_t limit) {
    int nextId = 0;
    std::int64_t nextDue = std::numeric_limits<std::int64_t>::max();
    std::uint64_t nextOrder = 0;
    for (const auto& [id, entry] : m_timers) {
        if (entry.due < 0 || entry.due > limit)
            continue;
        // The earliest due time wins. Ties go to the lowest order, which is the entry scheduled
        // first, not the lowest id.
        if (entry.due < nextDue || (entry.due == nextDue && entry.order < nextOrder)) {
            nextId = id;
            nextDue = entry.due;
            nextOrder = entry.order;
        }
    }
    if (nextId == 0)
        return false;
    m_elapsedMs = nextDue > m_elapsedMs ? nextDue : m_elapsedMs;
    m_timers[nextId].timer->fire();
    return true;
}

} // namespace kelrin::test
