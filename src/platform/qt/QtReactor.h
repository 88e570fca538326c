#pragma once

#include "platform/Reactor.h"

#include <QElapsedTimer>
#include <QMetaObject>

#include <deque>
#include <functional>
#include <memory>

namespace kelrin {

// The reactor on the Qt event loop of the calling thread. Needs a QCoreApplication.
class QtReactor : public Reactor {
public:
    QtReactor();
    ~QtReactor() override;

    DateTime now() const override;
    std::int64_t tickMs() const override;
    std::unique_ptr<Timer> createTimer(std::function<void()> onTimeout) override;
    void post(std::function<void()> call) override;
    void postToOuterLoop(std::function<void()> call) override;
    bool waitUntil(const std::function<bool()>& predicate, int timeoutMs) override;
    void processPending() override;

private:
    class TimerHost;
    class QtTimer;

    static bool insideNestedLoop();
    void runOuter();
    void watchForOuterLoop();

    QElapsedTimer m_clock;
    std::unique_ptr<TimerHost> m_host;
    // The local offset from UTC, read again at most once a second: reading it makes the C
    // library look at the time zone file, which costs more than a busy console can pay per
    // line.
    mutable std::int64_t m_offsetMs = 0;
    mutable std::int64_t m_offsetReadAt = -1;
    std::deque<std::function<void()>> m_outer;
    QMetaObject::Connection m_outerWatch;
};

} // namespace kelrin
