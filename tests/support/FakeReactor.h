#pragma once

#include "base/LifetimeGuard.h"
#include "platform/Reactor.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>

namespace kelrin::test {

// A reactor on virtual time. Nothing happens until the test advances the clock: then due
// timers fire in the order of their due time (creation order breaks ties), and posted calls
// run before each timer and after the last one.
class FakeReactor : public Reactor {
public:
    explicit FakeReactor(DateTime start = DateTime::fromCivil(2024, 3, 2, 12, 0, 0));
    ~FakeReactor() override;

    DateTime now() const override;
    std::int64_t tickMs() const override { return m_elapsedMs; }
    std::unique_ptr<Timer> createTimer(std::function<void()> onTimeout) override;
    void post(std::function<void()> call) override;
    void postToOuterLoop(std::function<void()> call) override;
    // Waits as a nested loop does.
    bool waitUntil(const std::function<bool()>& predicate, int timeoutMs) override;
    // Runs the posted calls as a nested loop does; virtual time stands still.
    void processPending() override;

    // Moves virtual time forward, firing what falls due on the way.
    void advance(std::int64_t milliseconds);
    // Runs posted calls (and calls they post) without moving time; the calls posted to the
    // outer loop too, unless a NestedLoop is running.
    void runPending();
    void setWallClock(DateTime time);

    int activeTimerCount() const;

private:
    class FakeTimer;
    struct TimerEntry {
        FakeTimer* timer;
        std::int64_t due = -1; // -1 when stopped
        std::uint64_t order = 0;
    };

    void schedule(int id, std::int64_t due);
    void unschedule(int id);
    void forget(int id);
    bool fireNextDue(std::int64_t limit);

    DateTime m_start;
    std::int64_t m_elapsedMs = 0;
    std::deque<std::function<void()>> m_posted;
    std::deque<std::function<void()>> m_outer;
    std::map<int, TimerEntry> m_timers;
    int m_nextTimerId = 1;
    std::uint64_t m_nextOrder = 0;
    LifetimeGuard m_guard; // last, so timers that outlive the reactor see it gone first
};

} // namespace kelrin::test
