/*
 * Tests ParsePortList, which turns a text of ports and ranges into port numbers in the order
 * written.
 */
#include "protocol/PortList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelrin {
namespace {

struct PortListCase {
    const char* name;
    std::string text;
    std::vector<int> ports;
};

class PortListTest : public testing::TestWithParam<PortListCase> {};

TEST_P(PortListTest, Parses) {
    EXPECT_EQ(ParsePortList(GetParam().text), GetParam().ports);
}

// A range yields at most 1000 ports counted from its start, so 1000-9999 stops at 1999, and items
// after it are still read.
TEST(PortListCap, OneRangeGivesAThousandPortsFromItsStart) {
    std::vector<int> expected;
    for (int port = 1000; port < 2000; ++port)
        expected.push_back(port);
    expected.push_back(7000);
    EXPECT_EQ(ParsePortList("1000-9999,7000"), expected);
    EXPECT_EQ(ParsePortList("1-65535").size(), 1000u);
}

// Empty text gives 6667, and commas, semicolons and spaces all separate items. A range whose end
// is missing or not a number runs to 6667 in these cases. A falling range, one without a start,
// one starting at 0 or one ending past 65535, even beyond 32 bits, gives nothing, and only that
// range is lost. Single ports outside 1 to 65535 are dropped.
INSTANTIATE_TEST_SUITE_P(
    Lists, PortListTest,
    testing::Values(PortListCase{"EmptyIsDefault", "", {6667}},
                    PortListCase{"Single", "6667", {6667}},
                    PortListCase{"Comma", "6667,6669", {6667, 6669}},
                    PortListCase{"CommaAndSpace", "6667, 6669", {6667, 6669}},
                    PortListCase{"Range", "6667-6669", {6667, 6668, 6669}},
                    PortListCase{"RangeThenPort", "6660-6662,7000", {6660, 6661, 6662, 7000}},
                    PortListCase{"PortThenRange", "7000,6660-6661", {7000, 6660, 6661}},
                    PortListCase{"FallingRangeIsEmpty", "6669-6667", {}},
                    PortListCase{"RangeWithoutStart", "-6669", {}},
                    PortListCase{"ShortRangeEndAtTheEnd", "6-8", {6, 7, 8}},
                    PortListCase{"RangeEndNotANumber",
                                 "6660-x",
                                 {6660, 6661, 6662, 6663, 6664, 6665, 6666, 6667}},
                    PortListCase{"RangeEndMissing", "6665-", {6665, 6666, 6667}},
                    PortListCase{"FiveDigitRange", "10000-10002,7000", {10000, 10001, 10002, 7000}},
                    PortListCase{"ShortRangeThenPort", "6-8,7000", {6, 7, 8, 7000}},
                    PortListCase{"RangeEndedBySpace", "6667-6668 7000", {6667, 6668, 7000}},
                    PortListCase{"PortsOutsideTheValidRangeDropped", "0,70000,6667", {6667}},
                    PortListCase{"RangeEndPastTheLastPortDropsTheRange", "65534-70000", {}},
                    PortListCase{"FiveDigitTypoDropsOnlyItsRange", "6667-66690,7000", {7000}},
                    PortListCase{"RangeStartingAtZeroIsDropped", "0-5,7000", {7000}},
                    PortListCase{"RangeEndBeyond32BitsIsDropped", "6667-99999999999", {}},
                    PortListCase{"RangeUpToTheLastPort", "65533-65535", {65533, 65534, 65535}},
                    PortListCase{"OtherSeparators", "6667;6668 6669", {6667, 6668, 6669}},
                    PortListCase{"OnlySeparators", ",, ;", {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kelrin
