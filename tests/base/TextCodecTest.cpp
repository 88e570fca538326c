/*
 * Checks that isValidUtf8 accepts only well-formed UTF-8. decodeLine is expected to pass such
 * lines through unchanged and to read any other line as Windows-1252, re-encoding each byte as
 * UTF-8. nextCharOffset is checked to step from one character start to the next.
 */
#include "base/TextCodec.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace kelrin {
namespace {

struct DecodeCase {
    const char* name;
    std::string bytes;
    bool valid;
    std::string shown;
    // Prints only the case name, which gtest uses when it shows the parameter in a failure
    // message.
    friend std::ostream& operator<<(std::ostream& out, const DecodeCase& c) {
        return out << c.name;
    }
};

class DecodeLineTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeLineTest, ShowsUtf8AsItIsAndAnythingElseAsWindows1252) {
    EXPECT_EQ(isValidUtf8(GetParam().bytes), GetParam().valid);
    EXPECT_EQ(decodeLine(GetParam().bytes), GetParam().shown);
}

// 0x81 has no Windows-1252 character, but it is expected to keep its value as a code point. The
// truncated, overlong, surrogate and out-of-range cases show that once a line is invalid, even
// bytes that begin a plausible sequence are recoded one by one.
INSTANTIATE_TEST_SUITE_P(
    Lines, DecodeLineTest,
    testing::Values(DecodeCase{"Ascii", "hello \x02world", true, "hello \x02world"},
                    DecodeCase{"Utf8", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", true,
                               "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
                    DecodeCase{"Latin1Letter", "caf\xE9", false, "caf\xC3\xA9"},
                    DecodeCase{"EuroAndQuotes", "\x80 \x93x\x94", false,
                               "\xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D"},
                    DecodeCase{"UnassignedByteKeepsItsValue", "\x81", false, "\xC2\x81"},
                    DecodeCase{"OverlongSlash", "\xC0\xAF", false, "\xC3\x80\xC2\xAF"},
                    DecodeCase{"Surrogate", "\xED\xA0\x80", false, "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
                    DecodeCase{"TruncatedAtEnd", "ab\xE2\x82", false, "ab\xC3\xA2\xE2\x80\x9A"},
                    DecodeCase{"AboveUnicode", "\xF4\x90\x80\x80", false,
                               "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"}));

TEST(NextCharOffset, StepsOverWholeCharacters) {
    const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";
    std::string offsets;
    // Characters of one, two, three and four bytes start at 0, 1, 3 and 6. The step from 6 lands
    // on 10, the size, which ends the loop.
    for (std::size_t pos = 0; pos < text.size(); pos = nextCharOffset(text, pos))
        offsets += std::to_string(pos) + " ";
    EXPECT_EQ(offsets, "0 1 3 6 ");
}

} // namespace
} // namespace kelrin
