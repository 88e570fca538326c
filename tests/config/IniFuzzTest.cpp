/*
 * Feeds checkIniInput both random and hand-made inputs. Any failing input is reported escaped as
 * printable text, so it can be pasted back as a C string.
 */
#include "IniFuzzCheck.h"

#include <gtest/gtest.h>

#include <random>

namespace kelrin::test {
namespace {

// Mostly the characters that give INI text its shape, so the inputs reach every kind of line.
std::string randomInput(std::mt19937& random) {
    // The length 27 is needed because the literal holds a NUL that would otherwise end it. One
    // draw in ten takes any byte instead of a shaped one.
    static const std::string shaped("[]=;#\r\n \tMainCount1Nick2x\0\xff", 27);
    std::uniform_int_distribution<std::size_t> length(0, 300);
    std::uniform_int_distribution<int> choice(0, 9);
    std::uniform_int_distribution<std::size_t> pick(0, shaped.size() - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string input(length(random), '\0');
    for (char& c : input)
        c = choice(random) == 0 ? static_cast<char>(byte(random)) : shaped[pick(random)];
    return input;
}

// Keeps printable ASCII other than the backslash, and writes every other byte as a backslash, x
// and two hex digits. Those four characters plus the terminator fill code[5].
std::string escaped(std::string_view input) {
    std::string text;
    for (unsigned char c : input) {
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            text += static_cast<char>(c);
        } else {
            char code[5];
            std::snprintf(code, sizeof code, "\\x%02x", c);
            text += code;
        }
    }
    return text;
}

TEST(IniFuzz, RandomInputsReadAndWriteSoundly) {
    // A fixed seed makes every run try the same 20000 inputs, so a failure reproduces, and ASSERT
    // stops at the first one.
    std::mt19937 random(20240611);
    for (int i = 0; i < 20000; ++i) {
        std::string input = randomInput(random);
        ASSERT_EQ(checkIniInput(input), "") << "input: \"" << escaped(input) << "\"";
    }
}

TEST(IniFuzz, HandMadeAwkwardInputs) {
    for (const char* input :
         {"", "[", "]", "[]", "=", "==", "[A]", "[A]\r", "[A]\r\r\n=\n", "a=1", "\n[A\n]\n",
          "[A]\nCount=99999999999999\n1=x", "[A]\nCount=2147483647\n2147483647=x\n",
          "[A]\n[a]\n[A]\nx=1\rx=2\n", "[A]\nk=v\r\r", ";[A]\n[ A ]\n Count = 1 \n 1 = y "})
        EXPECT_EQ(checkIniInput(input), "") << "input: \"" << escaped(input) << "\"";
}

TEST(IniFuzz, ByteOrderMarks) {
    for (const char* input :
         {"\xEF\xBB\xBF", "\xEF\xBB\xBF[A]\nk=v", "\xEF\xBB\xBF\xEF\xBB\xBF[A]\n", "\xEF\xBB[A]\n",
          "\n\xEF\xBB\xBF[A]\n"})
        EXPECT_EQ(checkIniInput(input), "") << "input: \"" << escaped(input) << "\"";
}

} // namespace
} // namespace kelrin::test
