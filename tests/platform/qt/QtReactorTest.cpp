/*
 * Exercises the Qt reactor's timers, posted calls, nested-loop handling, bounded waits and wall
 * clock on a live Qt event loop. Most tests run events only through waitUntil, which returns true
 * when its predicate holds or false at the time-out. Each expectation about callbacks is therefore
 * checked after such a wait.
 */
#include "platform/qt/QtReactor.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

namespace kelrin::test {
namespace {

TEST(QtReactor, TimersFireAtTheirIntervalsAndStopWhenTold) {
    QtReactor reactor;
    std::vector<std::string> fired;
    auto once = reactor.createTimer([&] { fired.push_back("once"); });
    once->setSingleShot(true);
    once->setInterval(30);
    auto repeating = reactor.createTimer([&] { fired.push_back("tick"); });
    repeating->setInterval(20);
    auto stopped = reactor.createTimer([&] { fired.push_back("stopped"); });
    stopped->setInterval(10);

    const std::int64_t started = reactor.tickMs();
    once->start();
    repeating->start();
    stopped->start();
    // Stopping right after start must keep this timer from ever firing.
    stopped->stop();
    // Four entries need ticks at 20, 40 and 60 ms plus the single shot at 30 ms, which gives the
    // 60 ms lower bound and puts a tick first.
    ASSERT_TRUE(reactor.waitUntil([&] { return fired.size() >= 4; }, 5000));
    repeating->stop();

    EXPECT_GE(reactor.tickMs() - started, 60);
    EXPECT_EQ(std::count(fired.begin(), fired.end(), "once"), 1);
    EXPECT_EQ(std::count(fired.begin(), fired.end(), "stopped"), 0);
    EXPECT_FALSE(once->isActive());
    EXPECT_FALSE(repeating->isActive());
    EXPECT_EQ(fired.front(), "tick");
}

TEST(QtReactor, ATimerMayDestroyItselfFromItsCallback) {
    QtReactor reactor;
    int fired = 0;
    std::unique_ptr<Timer> timer;
    timer = reactor.createTimer([&] {
        ++fired;
        // Resetting the owning pointer destroys the timer while it is delivering its own callback;
        // the test expects no crash and no second firing.
        timer.reset();
    });
    timer->setInterval(5);
    timer->start();
    ASSERT_TRUE(reactor.waitUntil([&] { return timer == nullptr; }, 5000));
    // Thirty more milliseconds, six 5 ms intervals, in which a surviving timer would have fired
    // again.
    reactor.waitUntil([] { return false; }, 30);
    EXPECT_EQ(fired, 1);
}

TEST(QtReactor, SetIntervalRestartsARunningTimer) {
    QtReactor reactor;
    bool fired = false;
    auto timer = reactor.createTimer([&] { fired = true; });
    timer->setSingleShot(true);
    timer->setInterval(10000);
    timer->start();
    // A running timer must restart with the new interval; otherwise the single shot would wait 10
    // s and the 5 s wait would fail.
    timer->setInterval(10);
    EXPECT_EQ(timer->interval(), 10);
    EXPECT_TRUE(reactor.waitUntil([&] { return fired; }, 5000));
}

TEST(QtReactor, PostedCallsRunLaterInOrder) {
    QtReactor reactor;
    std::vector<int> order;
    reactor.post([&] {
        order.push_back(1);
        // A call posted from inside a posted call queues behind those already waiting, so 2 runs
        // before 3.
        reactor.post([&] { order.push_back(3); });
    });
    reactor.post([&] { order.push_back(2); });
    // post never runs the call inside itself.
    EXPECT_TRUE(order.empty());
    ASSERT_TRUE(reactor.waitUntil([&] { return order.size() == 3; }, 5000));
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

// A dialog runs a loop of its own, which Qt counts, and a wait is a loop the reactor counts:
// a call for the outer loop waits until both have ended, wherever it was posted.
TEST(QtReactor, CallsForTheOuterLoopWaitUntilNoNestedLoopRuns) {
    QtReactor reactor;
    std::vector<std::string> events;
    QEventLoop program;
    // The program loop's first event opens the dialog loop, so the calls below run nested inside
    // it, some also inside a reactor wait.
    QTimer::singleShot(0, &program, [&] {
        QEventLoop dialog;
        reactor.post([&] {
            // Posted while the dialog and a wait both run, so it must stay queued until control is
            // back in the program's own loop.
            reactor.postToOuterLoop([&] { events.push_back("from the dialog"); });
            reactor.waitUntil([] { return false; }, 20);
            events.push_back("wait over");
            QTimer::singleShot(20, &dialog, [&] {
                events.push_back("dialog closes");
                dialog.quit();
            });
        });
        dialog.exec();
        events.push_back("dialog returned");
        // Posted after the dialog returned but still followed by a wait, so it runs after that
        // wait and after the earlier outer-loop call.
        reactor.postToOuterLoop([&] { events.push_back("from the program's loop"); });
        reactor.waitUntil([] { return false; }, 20);
        events.push_back("second wait over");
        // Quitting also goes through the outer loop so it runs after both earlier outer-loop
        // calls, which end the expected order.
        reactor.postToOuterLoop([&] { program.quit(); });
    });
    // A safety time-out, so a reactor that never delivers fails the check instead of hanging.
    QTimer::singleShot(10000, &program, &QEventLoop::quit);
    program.exec();
    EXPECT_EQ(events, (std::vector<std::string>{"wait over", "dialog closes", "dialog returned",
                                                "second wait over", "from the dialog",
                                                "from the program's loop"}));
}

TEST(QtReactor, WaitUntilReturnsWhenThePredicateHoldsOrAtTheTimeOut) {
    QtReactor reactor;
    bool done = false;
    auto timer = reactor.createTimer([&] { done = true; });
    timer->setSingleShot(true);
    timer->setInterval(20);
    timer->start();

    std::int64_t started = reactor.tickMs();
    EXPECT_TRUE(reactor.waitUntil([&] { return done; }, 20000));
    // Far below the 20 s time-out, showing the wait ended when the timer set done.
    EXPECT_LT(reactor.tickMs() - started, 10000); // returned at the event, not the time-out

    started = reactor.tickMs();
    // A predicate that never holds makes waitUntil return false, and only after the full 50 ms.
    EXPECT_FALSE(reactor.waitUntil([] { return false; }, 50));
    EXPECT_GE(reactor.tickMs() - started, 50);
}

TEST(QtReactor, NowIsTheLocalWallClock) {
    QtReactor reactor;
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm counts years from 1900 and months from zero, hence the adjustments.
    const DateTime expected =
        DateTime::fromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                            local.tm_min, local.tm_sec);
    const std::int64_t difference =
        reactor.now().millisecondsSince1970() - expected.millisecondsSince1970();
    // now() is read after the expected value, which drops sub-second parts, so the difference
    // should be non-negative and below two seconds.
    EXPECT_GE(difference, 0);
    EXPECT_LT(difference, 2000);
}

} // namespace
} // namespace kelrin::test
