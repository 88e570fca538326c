/*
 * Tests the hex codec and password storage. scramble XORs each byte with its position, and
 * encodePassword keeps the scrambled bytes unless an INI line would lose or misread them. In that
 * case it writes %XOR% followed by their hex.
 */
#include "config/Password.h"

#include "config/Hex.h"
#include "config/IniFile.h"

#include <gtest/gtest.h>

namespace kelrin {
namespace {

TEST(Hex, EncodesUpperCaseAndReadsEitherCase) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte)
        all += static_cast<char>(byte);
    EXPECT_EQ(encodeHex(std::string_view("\x00\xab\x7f\xff", 4)), "00AB7FFF");
    EXPECT_EQ(decodeHex(encodeHex(all)), all);
    EXPECT_EQ(decodeHex("00ab7Fff"), std::string("\x00\xab\x7f\xff", 4));
    EXPECT_EQ(decodeHex(""), "");
}

// decodeHex accepts only an even count of hex digits, with no prefix or spaces. Anything else
// gives nullopt, while empty text decodes to an empty string.
TEST(Hex, UnreadableTextGivesNothing) {
    for (const char* text : {"0", "ABC", "0G", "0x12", " 12", "12 "})
        EXPECT_EQ(decodeHex(text), std::nullopt) << text;
}

// The key for index i is (i + 1) mod 256, so index 255 uses 0 and index 256 uses 1 again. Applying
// the same XOR twice restores the input.
TEST(Password, ScramblesEachByteWithItsPosition) {
    EXPECT_EQ(scramble("abc"), std::string({'a' ^ 1, 'b' ^ 2, 'c' ^ 3}));
    EXPECT_EQ(scramble(scramble("secret")), "secret");
    std::string long_(300, 'x');
    EXPECT_EQ(scramble(long_)[255], static_cast<char>('x' ^ 0));
    EXPECT_EQ(scramble(long_)[256], static_cast<char>('x' ^ 1));
}

TEST(Password, StoresPlainScrambledBytesWhenALineHoldsThem) {
    EXPECT_EQ(encodePassword("secret"), scramble("secret"));
    EXPECT_EQ(encodePassword(""), "");
    EXPECT_EQ(decodePassword(scramble("hunter2")), "hunter2");
}

struct UnsafeCase {
    const char* name;
    std::string password;
    std::string stored;
};

class PasswordUnsafe : public testing::TestWithParam<UnsafeCase> {};

// Each password scrambles to bytes an INI line would lose or misread.
TEST_P(PasswordUnsafe, IsStoredInHexAndSurvivesTheFile) {
    const UnsafeCase& c = GetParam();
    EXPECT_EQ(encodePassword(c.password), c.stored);

    IniFile file;
    file.writeString("Main", "Pass", encodePassword(c.password));
    IniFile reread = IniFile::fromText(file.text());
    EXPECT_EQ(decodePassword(reread.readString("Main", "Pass")), c.password);
}

// For Nul, 'a'^1 is 0x60, 0x02^2 is 0 and 'z'^3 is 0x79, so a NUL would appear and 600079 is
// stored. LooksLikeTheMarker scrambles to text starting with %XOR%, which is hex-encoded too, so
// decoding cannot misread it.
INSTANTIATE_TEST_SUITE_P(
    Cases, PasswordUnsafe,
    testing::Values(UnsafeCase{"Nul", "a\x02z", "%XOR%600079"},
                    UnsafeCase{"CarriageReturn", "\x0c", "%XOR%0D"},
                    UnsafeCase{"LineFeed", "x\x08", "%XOR%790A"},
                    UnsafeCase{"LeadingSpace", "!pw", "%XOR%207274"},
                    UnsafeCase{"TrailingSpace", "ab#", "%XOR%606020"},
                    UnsafeCase{"TrailingTab", "\x08", "%XOR%09"},
                    UnsafeCase{"LooksLikeTheMarker", scramble("%XOR%41"), "%XOR%25584F52253431"}),
    [](const testing::TestParamInfo<UnsafeCase>& info) { return info.param.name; });

TEST(Password, EveryByteValueSurvives) {
    std::string password;
    for (int byte = 1; byte < 256; ++byte)
        password += static_cast<char>(byte);
    IniFile file;
    file.writeString("Socks", "Pass", encodePassword(password));
    IniFile reread = IniFile::fromText(file.text());
    EXPECT_EQ(decodePassword(reread.readString("Socks", "Pass")), password);
}

// Marked text that is not valid hex is unscrambled whole, marker included.
TEST(Password, MarkedTextThatIsNoHexReadsAsPlainScrambledText) {
    EXPECT_EQ(decodePassword("%XOR%zz"), scramble("%XOR%zz"));
    EXPECT_EQ(decodePassword("%XOR%123"), scramble("%XOR%123"));
}

} // namespace
} // namespace kelrin
