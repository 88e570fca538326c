#pragma once

#include "base/DateTime.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace kelrin {

// A repeating (or single-shot) timer on the main loop. Created stopped; destroying it stops it.
class Timer {
public:
    virtual ~Timer() = default;

    virtual void start() = 0; // (re)starts counting the interval from now
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    // A running timer restarts with the new interval.
    virtual void setInterval(int milliseconds) = 0;
    virtual int interval() const = 0;
    virtual void setSingleShot(bool singleShot) = 0;
};

// The main loop as the core sees it: the clock, timers, deferred calls and a nested wait.
// Everything the core does runs on this loop's thread.
class Reactor {
public:
    virtual ~Reactor() = default;

    // Local wall-clock time.
    virtual DateTime now() const = 0;
    // Monotonic milliseconds from an arbitrary start; for measuring intervals.
    virtual std::int64_t tickMs() const = 0;

    virtual std::unique_ptr<Timer> createTimer(std::function<void()> onTimeout) = 0;

    // Runs the call on the loop after the current handler has returned.
    virtual void post(std::function<void()> call) = 0;
    // Like post, but never inside a nested loop (base/NestedLoop.h): the call waits until every
    // dialog, popup menu and wait running now has ended. Windows and sessions are freed this
    // way, since the code that opened such a loop may still use them when it returns.
    virtual void postToOuterLoop(std::function<void()> call) = 0;

    // Keeps the loop running (timers, sockets, posted calls) until the predicate holds or the
    // time-out passes; returns the predicate's last value. For waits that must not freeze
    // the user interface.
    virtual bool waitUntil(const std::function<bool()>& predicate, int timeoutMs) = 0;

    // Handles what is waiting on the loop now (posted calls, input, timers due) and returns
    // without waiting: a long-running script lets the user interface breathe this way.
    virtual void processPending() = 0;
};

} // namespace kelrin
