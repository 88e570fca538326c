/*
 * Drives FakeReactor through virtual time. Timers are created with a callback, given an interval
 * and started, and they fire as advance or waitUntil moves the tick counter past their due time.
 * Posted calls run when runPending is called. now() follows the tick count from the wall-clock
 * start the reactor was given. Callbacks read tickMs() to record the virtual time at which they
 * fired.
 */
#include "FakeReactor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelrin::test {
namespace {

TEST(FakeReactor, FiresDueTimersInOrderOfDueTime) {
    FakeReactor reactor;
    std::vector<std::string> fired;
    auto slow =
        reactor.createTimer([&] { fired.push_back("slow@" + std::to_string(reactor.tickMs())); });
    auto fast =
        reactor.createTimer([&] { fired.push_back("fast@" + std::to_string(reactor.tickMs())); });
    slow->setInterval(300);
    fast->setInterval(200);
    slow->start();
    fast->start();
    // Fast is due at 200, 400 and 600, and slow at 300 and 600. At 600 both are due, and slow,
    // which was created and started first, is expected before fast. Fast's next firing at 800 lies
    // past 650, so the tick stops at 650 with nothing fired there.
    reactor.advance(650);
    EXPECT_EQ(fired, (std::vector<std::string>{"fast@200", "slow@300", "fast@400", "slow@600",
                                               "fast@600"}));
    EXPECT_EQ(reactor.tickMs(), 650);
}

TEST(FakeReactor, StoppedSingleShotAndDestroyedTimersStayQuiet) {
    FakeReactor reactor;
    int single = 0;
    int stopped = 0;
    auto once = reactor.createTimer([&] { ++single; });
    once->setSingleShot(true);
    once->setInterval(10);
    once->start();
    auto quiet = reactor.createTimer([&] { ++stopped; });
    quiet->setInterval(10);
    quiet->start();
    quiet->stop();
    {
        auto gone = reactor.createTimer([&] { ++stopped; });
        gone->setInterval(10);
        gone->start();
    }
    // By now once has fired at 10 and stayed idle. Quiet was stopped before any time passed.
    // Gone's handle was destroyed with its scope, which the test expects to cancel that timer.
    reactor.advance(100);
    EXPECT_EQ(single, 1);
    EXPECT_EQ(stopped, 0);
    EXPECT_FALSE(once->isActive());
}

TEST(FakeReactor, WaitUntilAdvancesOnlyAsFarAsNeeded) {
    FakeReactor reactor;
    bool done = false;
    auto timer = reactor.createTimer([&] { done = true; });
    timer->setInterval(120);
    timer->start();
    // The predicate turns true when the timer fires at 120, so waitUntil stops there and returns
    // true instead of running on to the 1000 ms limit.
    EXPECT_TRUE(reactor.waitUntil([&] { return done; }, 1000));
    EXPECT_EQ(reactor.tickMs(), 120);
    // A predicate that never holds uses the full 100 ms budget, moving from 120 to 220, and then
    // returns false. The repeating timer's next firing at 240 is not reached.
    EXPECT_FALSE(reactor.waitUntil([] { return false; }, 100));
    EXPECT_EQ(reactor.tickMs(), 220);
}

TEST(FakeReactor, PostedCallsRunInOrderAndMayPostMore) {
    FakeReactor reactor;
    std::string order;
    reactor.post([&] {
        order += "a";
        reactor.post([&] { order += "c"; });
    });
    reactor.post([&] { order += "b"; });
    // The call that posts c runs while b is still queued, so c lands after b, and runPending still
    // runs c before it returns.
    reactor.runPending();
    EXPECT_EQ(order, "abc");
}

TEST(FakeReactor, WallClockMovesWithVirtualTime) {
    FakeReactor reactor(DateTime::fromCivil(2024, 3, 2, 23, 59, 59));
    // 1.5 s after 23:59:59 is 00:00:00.500 of the next day, so the wall clock carries across
    // midnight.
    reactor.advance(1500);
    EXPECT_EQ(reactor.now(), DateTime::fromCivil(2024, 3, 3, 0, 0, 0, 500));
}

} // namespace
} // namespace kelrin::test
