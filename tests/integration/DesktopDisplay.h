#pragma once

#include <gtest/gtest.h>

#include <string>

namespace kelrin::test {

// Why the windowed client cannot be tested here: "skip: ..." when Xvfb is missing, the
// reason Xvfb did not start, or empty when the display is up.
std::string desktopDisplayProblem();

} // namespace kelrin::test

// Skips, or fails, a test that needs the virtual display when it is not there.
#define KELRIN_REQUIRE_DISPLAY()                                                                   \
    do {                                                                                           \
        const std::string problem = ::kelrin::test::desktopDisplayProblem();                       \
        if (problem.starts_with("skip: "))                                                         \
            GTEST_SKIP() << problem.substr(6);                                                     \
        if (!problem.empty())                                                                      \
            FAIL() << problem;                                                                     \
    } while (false)
