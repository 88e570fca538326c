/*
 * Tests the text helpers used for display. StripCodes removes formatting bytes, MarkLinks wraps
 * recognised links in marker bytes and can pass web links to a callback, and isLinkWord classifies
 * the start of a word. The file also checks colour encoding, system colour resolution and the two
 * 16-entry palettes. Parameterised cases share TextCase, whose name is both the gtest case name
 * and the value printed on failure.
 */
#include "display/Color.h"
#include "display/ControlCodes.h"
#include "display/Links.h"
#include "display/Palette.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace kelrin {
namespace {

struct TextCase {
    const char* name;
    std::string in;
    std::string out;
    // Printing only the name keeps failure output readable when the strings hold control bytes.
    friend std::ostream& operator<<(std::ostream& o, const TextCase& c) { return o << c.name; }
};

// gtest accepts only letters, digits and underscores in parameter names, so each case name is a
// single CamelCase word.
auto caseName = [](const testing::TestParamInfo<TextCase>& info) { return info.param.name; };

class Strip : public testing::TestWithParam<TextCase> {};

TEST_P(Strip, RemovesStyleAndColourCodes) {
    EXPECT_EQ(StripCodes(GetParam().in), GetParam().out);
}

// Literals are split after each hex escape because a C++ hex escape takes every following hex
// digit, so "\x0312" would form one escape. A colour code takes at most two foreground digits: in
// ThirdDigitStays the code and "12" go and "3" remains. A comma goes with the code even when no
// background digit follows it. KeptBytes shows that control bytes outside the dropped set pass
// through unchanged.
INSTANTIATE_TEST_SUITE_P(Codes, Strip,
                         testing::Values(TextCase{"Bold",
                                                  "\x02"
                                                  "bold\x02 text",
                                                  "bold text"},
                                         TextCase{"ColourPair",
                                                  "\x03"
                                                  "4,12red",
                                                  "red"},
                                         TextCase{"ThirdDigitStays",
                                                  "\x03"
                                                  "123",
                                                  "3"},
                                         TextCase{"BackgroundOnly", "\x03,5x", "x"},
                                         TextCase{"CommaWithoutDigitGoes",
                                                  "\x03"
                                                  "4,x",
                                                  "x"},
                                         TextCase{"BareColour", "a\x03 b", "a b"},
                                         TextCase{"DroppedBytes",
                                                  "\x01\x0c\x0f\x12\x16\x1f"
                                                  "x",
                                                  "x"},
                                         TextCase{"KeptBytes",
                                                  "\x04"
                                                  "FF0000x\x11\x13\x17\x19\x1b[0m",
                                                  "\x04"
                                                  "FF0000x\x11\x13\x17\x19\x1b[0m"}),
                         caseName);

class MarkLinksTest : public testing::TestWithParam<TextCase> {};

TEST_P(MarkLinksTest, WrapsLinksInLinkCodes) {
    EXPECT_EQ(MarkLinks(GetParam().in, 0), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MarkLinksTest,
    testing::Values(TextCase{"FullStopStaysOutside", "see www.example.com.",
                             "see \x01www.example.com\x01."},
                    TextCase{"SpaceAtTheEnd", "www.example.com ", "\x01www.example.com\x01 "},
                    TextCase{"PrefixAloneIsNoLink", "www. x", "www. x"},
                    TextCase{"InParentheses", "(http://a.b/c)", "(\x01http://a.b/c\x01)"},
                    TextCase{"OnlyOneCharacterDropped", "www.a.com).", "\x01www.a.com)\x01."},
                    TextCase{"Https", "go https://x.org/p?q=1", "go \x01https://x.org/p?q=1\x01"},
                    TextCase{"PrefixIgnoresCase", "MAILTO:Bob@x.org", "\x01MAILTO:Bob@x.org\x01"},
                    TextCase{"Channel", "join #chan, now", "join \x01#chan\x01, now"},
                    TextCase{"HashAloneIsNoLink", "# x", "# x"},
                    TextCase{"OnlyAfterASeparator", "xwww.a.com", "xwww.a.com"},
                    TextCase{"AfterQuote", "\"ftp.x.org\"",
                             "\"\x01"
                             "ftp.x.org\x01\""},
                    TextCase{"EndsAtAControlCode",
                             "www.a.com\x02"
                             "b",
                             "\x01www.a.com\x01\x02"
                             "b"},
                    TextCase{"TwoLinks", "irc://a dcc://b",
                             "\x01irc://a\x01 \x01"
                             "dcc://b\x01"}),
    caseName);

TEST(MarkLinks, HandsWebLinksToTheUrlCatcherBelowHandlerTwo) {
    std::vector<std::string> caught;
    auto catcher = [&](std::string_view link) { caught.emplace_back(link); };
    MarkLinks("www.a.com #chan dcc://x https://b.org news:c", 1, catcher);
    EXPECT_EQ(caught, (std::vector<std::string>{"www.a.com", "https://b.org", "news:c"}));
    caught.clear();
    MarkLinks("www.a.com", 2, catcher);
    EXPECT_EQ(caught, std::vector<std::string>{});
}

// A word in angle brackets counts only when a space follows it. Known prefixes match regardless of
// case. Empty input, a lone "<" and "httpx" are rejected.
TEST(LinkWord, AcceptsBracketedNicksAndKnownPrefixes) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"<bob> ", true},  {"<bob>", false}, {"HTTP://X.ORG ", true}, {"https://x", true},
        {"#chan", true},   {"www.x", true},  {"ftp://x", true},       {"dcc://x", true},
        {"irc://x", true}, {"news:x", true}, {"mailto:x", true},      {"word ", false},
        {"", false},       {"<", false},     {"httpx", false}};
    for (const auto& [word, link] : cases)
        EXPECT_EQ(isLinkWord(word), link) << word;
}

// rgb packs red into the low byte, so rgb(0xFF,0x80,0x00) is 0x000080FF. resolveColor returns a
// non-system colour unchanged (rgb(1,2,3) gives 0x030201) and maps clWindow and clWindowText to
// white and black through the classic table. complementRgb inverts each byte, so 0x302010 gives
// 0xCFDFEF. In this example lighterTintRgb raises only the 0x80 component, to 0xB2.
TEST(Colors, EncodeAndResolve) {
    EXPECT_EQ(rgb(0xFF, 0x80, 0x00), 0x000080FF);
    EXPECT_EQ(clWindow, -2147483643);
    EXPECT_TRUE(isSystemColor(clHighlight));
    EXPECT_FALSE(isSystemColor(rgb(1, 2, 3)));
    const ClassicSystemColors classic;
    EXPECT_EQ(resolveColor(clWindow, classic), 0xFFFFFFu);
    EXPECT_EQ(resolveColor(clWindowText, classic), 0x000000u);
    EXPECT_EQ(resolveColor(rgb(1, 2, 3), classic), 0x030201u);
    EXPECT_EQ(complementRgb(0x302010), 0xCFDFEFu);
    EXPECT_EQ(lighterTintRgb(rgb(0xFF, 0x00, 0x80)),
              static_cast<std::uint32_t>(rgb(0xFF, 0x00, 0xB2)));
}

// The two palettes are compared entry by entry, and only index 7 differs between them.
TEST(Colors, PalettesDifferOnlyInSeven) {
    const TPalette& mirc = paletteOf(T4bitColor::mIRCColor);
    const TPalette& pirch = paletteOf(T4bitColor::PIRCHColor);
    EXPECT_EQ(mirc[2], rgb(0, 0, 0x80));
    EXPECT_EQ(mirc[7], rgb(0xFF, 0x80, 0));
    EXPECT_EQ(pirch[7], rgb(0x80, 0x80, 0));
    EXPECT_EQ(mirc[10], rgb(0, 0x80, 0x80));
    EXPECT_EQ(mirc[15], rgb(0xC0, 0xC0, 0xC0));
    for (int i = 0; i < 16; ++i) {
        if (i != 7) {
            EXPECT_EQ(mirc[i], pirch[i]) << i;
        }
    }
}

} // namespace
} // namespace kelrin
