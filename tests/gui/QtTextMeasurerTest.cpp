/*
 * Checks that QtTextMeasurer's right edge for each character agrees with measuring the text up to
 * that character, in plain, bold and italic-underlined styles and over several kinds of text.
 * Cases where shaping can shift widths allow a small pixel tolerance. A separate test checks that
 * empty text leaves the edge list empty.
 */
#include "gui/QtTextMeasurer.h"

#include "base/TextCodec.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace kelrin::test {
namespace {

std::string repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

struct EdgeCase {
    const char* name;
    std::string text;
    int tolerance; // pixels; 0 where no shaping happens
    // Prints only the case's name, so gtest messages show the name and not the text's bytes.
    friend std::ostream& operator<<(std::ostream& out, const EdgeCase& c) { return out << c.name; }
};

class CharacterEdges : public testing::TestWithParam<EdgeCase> {};

// Where each character ends must be where measuring the text up to it says, so that a cut
// made with the edges is where the pieces are drawn.
TEST_P(CharacterEdges, AgreeWithMeasuringTheTextUpToEachCharacter) {
    const QtTextMeasurer measurer;
    const std::string& text = GetParam().text;
    for (const TFontStyles style : {TFontStyles{0}, fsBold, TFontStyles(fsItalic | fsUnderline)}) {
        std::vector<int> edges;
        measurer.characterEdges(text, TFontKind::Main, style, edges);
        // One end byte offset per character, taken from nextCharOffset; this also sets how many
        // edges there must be: one for each character, not one for each byte.
        std::vector<std::size_t> ends;
        for (std::size_t pos = 0; pos < text.size(); pos = nextCharOffset(text, pos))
            ends.push_back(nextCharOffset(text, pos));
        ASSERT_EQ(edges.size(), ends.size());
        for (std::size_t i = 0; i < ends.size(); ++i) {
            // Measures the prefix that ends with character i; its edge may differ from this by no
            // more than the case's tolerance.
            const int measured =
                measurer.textWidth(text.substr(0, ends[i]), TFontKind::Main, style);
            ASSERT_LE(std::abs(edges[i] - measured), GetParam().tolerance)
                << "after character " << i << " in style " << int(style);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CharacterEdges,
    testing::Values(EdgeCase{"Latin", "The quick brown fox, 42 (jumps) over lazy dogs!", 0},
                    EdgeCase{"LongLatin", repeat("Wavy AVA Te.Yo ", 60), 0},
                    EdgeCase{"Accented", "caf\xC3\xA9 na\xC3\xAFve \xC5\x93uvre \xC3\x9F", 0},
                    EdgeCase{"TabsAndControls",
                             "a\tb\x05"
                             "c\xC2\xAD"
                             "d",
                             1},
                    EdgeCase{"Greek", repeat("\xCE\xB1\xCE\xB2\xCE\xB3 ", 30), 2},
                    EdgeCase{"Combining", repeat("e\xCC\x81o\xCC\x88 ", 30), 2},
                    EdgeCase{"Wide", repeat("\xE6\xBC\xA2\xE5\xAD\x97", 40), 2},
                    EdgeCase{"OutsideTheBasicPlane", repeat("a\xF0\x9F\x98\x80", 40), 2}),
    [](const testing::TestParamInfo<EdgeCase>& info) { return info.param.name; });

TEST(CharacterEdges, EmptyTextHasNone) {
    const QtTextMeasurer measurer;
    // The vector starts with one value, so the test shows that characterEdges clears it and does
    // not merely add nothing.
    std::vector<int> edges{7};
    measurer.characterEdges("", TFontKind::Main, 0, edges);
    EXPECT_TRUE(edges.empty());
}

} // namespace
} // namespace kelrin::test
