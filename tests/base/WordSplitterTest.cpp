/*
 * Checks WordSplitter. FirstWord starts it on a text and NextWord continues, each returning the
 * next word delimited by spaces, tabs, CRs or LFs. RestText returns what follows the words taken
 * so far, without its leading separators but with inner and trailing spacing kept. stripColon is
 * checked to remove at most one leading colon.
 */
#include "base/WordSplitter.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace kelrin {
namespace {

struct SplitCase {
    const char* name;
    std::string text;
    std::vector<std::string> words; // FirstWord, then NextWord calls
    std::string rest;               // RestText after those words
    friend std::ostream& operator<<(std::ostream& out, const SplitCase& c) { return out << c.name; }
};

class WordSplitterTest : public testing::TestWithParam<SplitCase> {};

TEST_P(WordSplitterTest, TakesWordsAndLeavesTheRest) {
    const SplitCase& c = GetParam();
    WordSplitter splitter;
    std::vector<std::string> words;
    // The first expected word comes from FirstWord and each later one from NextWord, the order the
    // splitter needs.
    for (std::size_t i = 0; i < c.words.size(); ++i)
        words.emplace_back(i == 0 ? splitter.FirstWord(c.text) : splitter.NextWord());
    EXPECT_EQ(words, c.words);
    EXPECT_EQ(std::string(splitter.RestText()), c.rest);
}

// Once the words run out, NextWord returns empty strings, and a rest made only of separators comes
// back empty. The last argument names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Cases, WordSplitterTest,
    testing::Values(SplitCase{"Plain",
                              ":nick!u@h PRIVMSG #c :hello there",
                              {":nick!u@h", "PRIVMSG", "#c"},
                              ":hello there"},
                    SplitCase{"LeadingSeparators", " \t\r\nword rest", {"word"}, "rest"},
                    SplitCase{"TabsAndCrInsideSeparate", "a\tb\rc\nd", {"a", "b", "c"}, "d"},
                    SplitCase{"RunsOfSpaces", "a    b   ", {"a", "b"}, ""},
                    SplitCase{"Exhausted", "one", {"one", "", ""}, ""},
                    SplitCase{"Empty", "", {""}, ""},
                    SplitCase{"RestKeepsInnerSpacing", "cmd  x  y   z ", {"cmd"}, "x  y   z "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StripColon, RemovesOnlyOneLeadingColon) {
    // Only the first of two colons goes, a colon elsewhere stays, and empty input stays empty.
    EXPECT_EQ(stripColon("::x"), ":x");
    EXPECT_EQ(stripColon("x:"), "x:");
    EXPECT_EQ(stripColon(""), "");
}

} // namespace
} // namespace kelrin
