/*
 * Unit tests of CtcpFloodGuard: counting per nick regardless of case, a zero limit letting
 * everything pass, and old entries being forgotten.
 */
#include "session/CtcpFloodGuard.h"

#include <gtest/gtest.h>

#include <string>

namespace kelrin::test {
namespace {

using Verdict = CtcpFloodGuard::Verdict;

TEST(CtcpFloodGuardTest, NicksCountWithoutRegardToCaseAndZeroLimitsLetAllPass) {
    CtcpFloodGuard guard;
    for (const char* nick : {"bob", "BOB", "Bob"})
        EXPECT_EQ(guard.Check(nick, 100, 0, 3, 10), Verdict::Pass);
    EXPECT_EQ(guard.Check("bOb", 100, 0, 3, 10), Verdict::Flood);
    EXPECT_EQ(guard.Size(), 1u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(guard.Check("zed", 100, 0, 0, 10), Verdict::Pass);
}

// Requests from ever new nicks must not grow the table for the session's whole life.
TEST(CtcpFloodGuardTest, EntriesUnchangedForTwoMinutesAreForgotten) {
    CtcpFloodGuard guard;
    for (int i = 0; i < 1000; ++i)
        guard.Check("n" + std::to_string(i), 100, 10000 + i, 10, 10);
    EXPECT_EQ(guard.Size(), 1000u);
    // Only this late call pushes the older entries past kForgetAfterMs, and the table shrinks from
    // 1000 to 500.
    guard.Check("late", 200, 10000 + CtcpFloodGuard::kForgetAfterMs + 500, 10, 10);
    EXPECT_EQ(guard.Size(), 500u);
}

} // namespace
} // namespace kelrin::test
