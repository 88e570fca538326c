/*
 * Tests where a balloon is placed for each position code, how the window switcher sizes its dialog
 * and thumbnails, how repeated presses cycle through the windows, and how windows that close drop
 * out of the switcher.
 */
#include "FakeMainWindow.h"
#include "ui/BalloonPlacement.h"
#include "ui/TKelrinForm.h"
#include "ui/WindowSwitcher.h"

#include <gtest/gtest.h>

namespace kelrin::test {
namespace {

struct BalloonCase {
    int position;
    ScreenPoint point;
};

class BalloonPointTest : public testing::TestWithParam<BalloonCase> {};

// The screen is 1024 by 768, and the corners sit 20 in from the edges (1004 = 1024 − 20, 748 = 768
// − 20). Position 4 uses the given point, 300,200. Codes 7 and -1 fall to the bottom-right corner,
// like code 3.
TEST_P(BalloonPointTest, PointsWhereThePositionSays) {
    EXPECT_EQ(BalloonPoint(GetParam().position, 300, 200, 1024, 768), GetParam().point);
}

INSTANTIATE_TEST_SUITE_P(Positions, BalloonPointTest,
                         testing::Values(BalloonCase{0, {20, 0}}, BalloonCase{1, {1004, 0}},
                                         BalloonCase{2, {20, 748}}, BalloonCase{3, {1004, 748}},
                                         BalloonCase{4, {300, 200}}, BalloonCase{7, {1004, 748}},
                                         BalloonCase{-1, {1004, 748}}));

TEST(WindowSwitcher, IsSizedFromTheActiveWindow) {
    // The dialog is 9 wider than the window in both cases. The thumbnail is a third of the width,
    // with the height scaled to match: 601 becomes 200, and 400 becomes 133.
    EXPECT_EQ(WindowSwitcher::DialogSize(601, 400, 20), (SwitcherSize{610, 153}));
    EXPECT_EQ(WindowSwitcher::DialogSize(100, 90, 0), (SwitcherSize{109, 90}));
    EXPECT_EQ(WindowSwitcher::ThumbnailSize(601, 400), (SwitcherSize{200, 133}));
}

// Overrides hideWindow with a no-op so that forms can be created and dropped in tests.
class Form : public TKelrinForm {
public:
    using TKelrinForm::TKelrinForm;

private:
    void hideWindow() override {}
};

// An empty Start refuses to open, and Finish then yields nothing. Three presses over three windows
// wrap back to 0; one more selects b, and Finish returns it and closes the switcher.
TEST(WindowSwitcher, EachFurtherPressSelectsTheNextAndWraps) {
    FakeMainWindow main;
    Form a(main), b(main), c(main);
    WindowSwitcher switcher;
    EXPECT_FALSE(switcher.Start({}));
    EXPECT_EQ(switcher.Finish(), nullptr);

    ASSERT_TRUE(switcher.Start({{&a, "a"}, {&b, "b"}, {&c, "c"}}));
    EXPECT_EQ(switcher.Selected(), 0u);
    switcher.Next();
    switcher.Next();
    switcher.Next();
    EXPECT_EQ(switcher.Selected(), 0u);
    switcher.Next();
    EXPECT_EQ(switcher.Finish(), &b);
    EXPECT_FALSE(switcher.Open());
}

// With c selected at index 2, forgetting a shifts the items, and the selection stays on c.
// Forgetting the selected c leaves b to be chosen. Forgetting the only window closes the switcher.
TEST(WindowSwitcher, AWindowThatGoesIsNoLongerOffered) {
    FakeMainWindow main;
    Form a(main), b(main), c(main);
    WindowSwitcher switcher;
    switcher.Start({{&a, "a"}, {&b, "b"}, {&c, "c"}});
    switcher.Next();
    switcher.Next();
    switcher.Forget(a);
    EXPECT_EQ(switcher.Items()[switcher.Selected()].Window, &c);
    switcher.Forget(c);
    EXPECT_EQ(switcher.Finish(), &b);

    switcher.Start({{&a, "a"}});
    switcher.Forget(a);
    EXPECT_FALSE(switcher.Open());
}

} // namespace
} // namespace kelrin::test
