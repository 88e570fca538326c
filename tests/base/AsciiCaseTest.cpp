/*
 * Checks the ASCII-only case helpers: bytes above 0x7F and punctuation keep their values, and
 * comparisons ignore only the case of letters. It also checks that LessIgnoreCase makes map keys
 * that differ only in case land on the same entry.
 */
#include "base/AsciiCase.h"

#include <gtest/gtest.h>

#include <map>

namespace kelrin {
namespace {

TEST(AsciiCase, FoldsOnlyAsciiLetters) {
    EXPECT_EQ(toUpperAscii("ping \xe9z[]"), "PING \xe9Z[]");
    EXPECT_EQ(toLowerAscii("NiCk\xC9"), "nick\xC9");
}

TEST(AsciiCase, ComparesIgnoringCase) {
    EXPECT_TRUE(equalsIgnoreCase("Main", "mAIN"));
    EXPECT_FALSE(equalsIgnoreCase("Main", "Mains"));
    EXPECT_TRUE(startsWithIgnoreCase("HTTP://x", "http://"));
    EXPECT_FALSE(startsWithIgnoreCase("htt", "http"));
    EXPECT_TRUE(containsIgnoreCase("Socket Error # 10038", "error #"));
    EXPECT_FALSE(containsIgnoreCase("abc", "abd"));
}

TEST(AsciiCase, OrdersMapKeysIgnoringCase) {
    std::map<std::string, int, LessIgnoreCase> map;
    map["Colors"] = 1;
    // This updates the existing entry, so the key keeps its first spelling while the value becomes
    // 2.
    map["COLORS"] = 2;
    map["main"] = 3;
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(map.find("colors")->second, 2);
    EXPECT_EQ(map.begin()->first, "Colors");
}

} // namespace
} // namespace kelrin
