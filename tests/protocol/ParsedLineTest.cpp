/*
 * Tests ParsedLine, which splits a raw line into tags, prefix, nick, address, command, numeric
 * value, middle parameters and trailing text. Most cases compare its printed form as a whole.
 * Further tests read words and "the rest after word n", look up tags, and check emptiness and
 * equality. A last suite checks unescapeTagValue.
 */
#include "protocol/ParsedLine.h"

#include "protocol/MessageTags.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace kelrin {
namespace {

// Goes through the line's stream operator, which writes the "{tags ... }" form compared below.
std::string printed(const ParsedLine& line) {
    std::ostringstream out;
    out << line;
    return out.str();
}

struct ParseCase {
    const char* name;
    std::string line;
    std::string parts;
};

class ParsedLineTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParsedLineTest, SplitsTheLine) {
    EXPECT_EQ(printed(ParsedLine(GetParam().line)), GetParam().parts);
}

// A 600-byte host makes the address longer than 512 bytes.
const std::string kLongAddress = "u@" + std::string(600, 'h');

// Tags without a value get an empty one, and empty items and items without a key are dropped. A
// first word without ':' is a prefix when the second word is a non-negative number, which then
// becomes the command and its value; number -1 means none. Tabs split words, at most 14 middle
// parameters are kept with the rest going to trailing, and only the address is cut at 512.
INSTANTIATE_TEST_SUITE_P(
    Lines, ParsedLineTest,
    testing::Values(
        ParseCase{"TaggedMessage",
                  "@time=2024-03-02T12:00:00.000Z;x=y :nick!u@h PRIVMSG #c :hi there",
                  "{tags [time=2024-03-02T12:00:00.000Z;x=y] prefix 'nick!u@h' nick 'nick' "
                  "address 'u@h' command 'PRIVMSG' number -1 params [#c] trailing 'hi there'}"},
        ParseCase{"TagsWithoutValuesAndEmptyItems", "@draft/typing;;=nokey;y= PING :t",
                  "{tags [draft/typing=;y=] prefix '' nick '' address '' command 'PING' "
                  "number -1 params [] trailing 't'}"},
        ParseCase{"SpacesAfterTheTags", "@a=1   :srv 001 me :Welcome",
                  "{tags [a=1] prefix 'srv' nick '' address 'srv' command '001' number 1 "
                  "params [me] trailing 'Welcome'}"},
        ParseCase{"NumericWithoutColonHasAPrefix", "srv 042 me :x",
                  "{tags [] prefix 'srv' nick '' address 'srv' command '042' number 42 "
                  "params [me] trailing 'x'}"},
        ParseCase{"CommandWithANumberIsANumeric", "PING 12345",
                  "{tags [] prefix 'PING' nick '' address 'PING' command '12345' number 12345 "
                  "params []}"},
        ParseCase{"NegativeSecondWordIsNoNumber", ":srv FOO -5 x",
                  "{tags [] prefix 'srv' nick '' address 'srv' command 'FOO' number -1 "
                  "params [-5,x]}"},
        ParseCase{"WordsWithoutTrailingText", "PRIVMSG #x hello\tthere",
                  "{tags [] prefix '' nick '' address '' command 'PRIVMSG' number -1 "
                  "params [#x,hello,there]}"},
        ParseCase{"FourteenMiddleParametersThenTheRest", "CMD a b c d e f g h i j k l m n o p",
                  "{tags [] prefix '' nick '' address '' command 'CMD' number -1 "
                  "params [a,b,c,d,e,f,g,h,i,j,k,l,m,n] trailing 'o p'}"},
        ParseCase{"AddressCutAt512", ":a!" + kLongAddress + " JOIN #x",
                  "{tags [] prefix 'a!" + kLongAddress + "' nick 'a' address '" +
                      kLongAddress.substr(0, 512) + "' command 'JOIN' number -1 params [#x]}"}),
    [](const auto& info) { return std::string(info.param.name); });

// Handlers read words and "everything after word n" as the server sent them, ':' and all.
TEST(ParsedLineWords, RestAfterKeepsTheTextAsSent) {
    // Words count from the first one after the command, and restAfter keeps the text as sent,
    // double spaces and ':' included. Past the last word both give "".
    const ParsedLine line(":op!o KILL me srv!op :(flooding)  now");
    EXPECT_EQ(line.word(0), "me");
    EXPECT_EQ(line.word(2), ":(flooding)");
    EXPECT_EQ(line.word(4), "");
    EXPECT_EQ(line.restAfter(0), "me srv!op :(flooding)  now");
    EXPECT_EQ(line.restAfter(2), ":(flooding)  now");
    EXPECT_EQ(line.restAfter(4), "");
    EXPECT_EQ(line.restAfter(9), "");
    EXPECT_EQ(line.trailing(), "(flooding)  now");
}

// Twenty words, more than the 14 middle parameters, stay reachable by index, and the double spaces
// between them are kept.
TEST(ParsedLineWords, EveryWordOfALongLineIsThere) {
    std::string text = "CMD";
    for (int i = 0; i < 20; ++i)
        text += "  w" + std::to_string(i);
    const ParsedLine line(text);
    for (std::size_t i = 0; i < 20; ++i)
        EXPECT_EQ(line.word(i), "w" + std::to_string(i));
    EXPECT_EQ(line.word(20), "");
    EXPECT_EQ(line.restAfter(17), "w17  w18  w19");
    EXPECT_EQ(line.restAfter(20), "");
    EXPECT_EQ(line.restAfter(25), "");
}

TEST(ParsedLineTags, LastValueOfARepeatedKeyWins) {
    // a is given twice and its last value, 3, is returned; a missing key gives nullopt, and text()
    // is the line without its tags.
    const ParsedLine line("@a=1;b=2;a=3 PING x");
    EXPECT_EQ(line.tag("a"), "3");
    EXPECT_EQ(line.tag("b"), "2");
    EXPECT_EQ(line.tag("c"), std::nullopt);
    EXPECT_EQ(line.text(), "PING x");
}

TEST(ParsedLineTags, LinesWithoutWordsAreEmpty) {
    // Whitespace alone or tags alone make an empty line; a lone prefix does not.
    for (const char* text : {"", "   ", "\t", "@a=b", "@a=b   "})
        EXPECT_TRUE(ParsedLine(text).empty()) << text;
    EXPECT_FALSE(ParsedLine(":srv").empty());
}

TEST(ParsedLineTags, EqualLinesHaveEqualTagsAndText) {
    // Spacing after the tags does not affect equality, but tag values and the text do.
    EXPECT_EQ(ParsedLine("@a=1 PING x"), ParsedLine("@a=1   PING x"));
    EXPECT_NE(ParsedLine("@a=1 PING x"), ParsedLine("@a=2 PING x"));
    EXPECT_NE(ParsedLine("@a=1 PING x"), ParsedLine("@a=1 PING y"));
}

struct UnescapeCase {
    std::string escaped;
    std::string value;
};

class TagValueTest : public testing::TestWithParam<UnescapeCase> {};

TEST_P(TagValueTest, Unescapes) {
    EXPECT_EQ(unescapeTagValue(GetParam().escaped), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Values, TagValueTest,
                         testing::Values(UnescapeCase{"plain", "plain"},
                                         UnescapeCase{"a\\sb", "a b"}, UnescapeCase{"a\\:b", "a;b"},
                                         UnescapeCase{"back\\\\slash", "back\\slash"},
                                         UnescapeCase{"cr\\rlf\\n", "cr\rlf\n"},
                                         UnescapeCase{"\\q", "q"}, UnescapeCase{"end\\", "end"},
                                         UnescapeCase{"", ""}));

} // namespace
} // namespace kelrin
