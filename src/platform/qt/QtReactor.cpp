#include "QtReactor.h"

#include "base/NestedLoop.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QTimerEvent>

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace kelrin {

// One QObject carries every timer of the reactor, so a timer costs a Qt timer id and nothing
// more, and a timer may be destroyed from inside its own callback.
class QtReactor::TimerHost : public QObject {
public:
    void add(int id, QtTimer* timer) { m_timers[id] = timer; }
    void remove(int id) { m_timers.erase(id); }

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    std::unordered_map<int, QtTimer*> m_timers;
};

class QtReactor::QtTimer : public Timer {
public:
    QtTimer(TimerHost& host, std::function<void()> onTimeout)
        : m_host(&host)
        , m_onTimeout(std::move(onTimeout)) {}

    ~QtTimer() override { stop(); }

    void start() override {
        stop();
        if (!m_host)
            return;
        m_id = m_host->startTimer(m_interval, Qt::PreciseTimer);
        if (m_id != 0)
            m_host->add(m_id, this);
    }

    void stop() override {
        if (m_id != 0 && m_host) {
            m_host->killTimer(m_id);
            m_host->remove(m_id);
        }
        m_id = 0;
    }

    bool isActive() const override { return m_id != 0; }

    void setInterval(int milliseconds) override {
        m_interval = std::max(milliseconds, 0);
        if (isActive())
            start();
    }

    int interval() const override { return m_interval; }
    void setSingleShot(bool singleShot) override { m_singleShot = singleShot; }

    // The callback may destroy this timer; nothing touches it afterwards.
    void fire() {
        if (m_singleShot)
            stop();
        if (m_onTimeout)
            m_onTimeout();
    }

private:
    QPointer<TimerHost> m_host;
    std::function<void()> m_onTimeout;
    int m_id = 0;
    int m_interval = 0;
    bool m_singleShot = false;
};

void QtReactor::TimerHost::timerEvent(QTimerEvent* event) {
    auto it = m_timers.find(event->timerId());
    if (it != m_timers.end())
        it->second->fire();
}

QtReactor::QtReactor()
    : m_host(std::make_unique<TimerHost>()) {
    m_clock.start();
}

QtReactor::~QtReactor() = default;

DateTime QtReactor::now() const {
    const std::int64_t tick = m_clock.elapsed();
    if (m_offsetReadAt < 0 || tick - m_offsetReadAt >= 1000) {
        m_offsetMs = std::int64_t{QDateTime::currentDateTime().offsetFromUtc()} * 1000;
        m_offsetReadAt = tick;
    }
    return DateTime::fromMilliseconds(QDateTime::currentMSecsSinceEpoch() + m_offsetMs);
}

std::int64_t QtReactor::tickMs() const {
    return m_clock.elapsed();
}

std::unique_ptr<Timer> QtReactor::createTimer(std::function<void()> onTimeout) {
    return std::make_unique<QtTimer>(*m_host, std::move(onTimeout));
}

void QtReactor::post(std::function<void()> call) {
    QMetaObject::invokeMethod(m_host.get(), std::move(call), Qt::QueuedConnection);
}

void QtReactor::postToOuterLoop(std::function<void()> call) {
    m_outer.push_back(std::move(call));
    if (m_outer.size() == 1)
        post([this] { runOuter(); });
}

// Qt counts the loops its dialogs and menus run, the program's own being the first; a loop
// it does not count (a wait, a script letting events through) says so with a NestedLoop.
bool QtReactor::insideNestedLoop() {
    return NestedLoop::Depth() > 0 || QThread::currentThread()->loopLevel() > 1;
}

void QtReactor::runOuter() {
    if (m_outer.empty())
        return;
    if (insideNestedLoop()) {
        watchForOuterLoop();
        return;
    }
    std::deque<std::function<void()>> calls = std::exchange(m_outer, {});
    for (auto& call : calls)
        call();
}

// The outer loop shows itself by waiting for events again.
void QtReactor::watchForOuterLoop() {
    if (m_outerWatch)
        return;
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher)
        return;
    m_outerWatch =
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, m_host.get(), [this] {
            if (insideNestedLoop())
                return;
            QObject::disconnect(m_outerWatch);
            m_outerWatch = {};
            post([this] { runOuter(); });
        });
}

void QtReactor::processPending() {
    const NestedLoop nested;
    QCoreApplication::processEvents();
}

bool QtReactor::waitUntil(const std::function<bool()>& predicate, int timeoutMs) {
    if (predicate())
        return true;
    const NestedLoop nested;
    QElapsedTimer waited;
    waited.start();
    // Only there to wake the loop at the deadline when nothing else happens; restarted when it
    // fires a little early.
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    QEventLoop loop;
    while (!predicate()) {
        const qint64 remaining = timeoutMs - waited.elapsed();
        if (remaining <= 0)
            return false;
        if (!deadline.isActive())
            deadline.start(static_cast<int>(remaining));
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

} // namespace kelrin
