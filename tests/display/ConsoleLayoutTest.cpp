#include "ConsoleFixture.h"
#include "display/ControlCodes.h"

namespace kelrin::test {
namespace {

std::string repeat(std::string_view text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// One wrap case: the added text, the expected display line texts, and each display line's
// Continued flag.
struct WrapCase {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
    std::vector<bool> continued;
    friend std::ostream& operator<<(std::ostream& out, const WrapCase& c) { return out << c.name; }
};

class WordWrap : public ConsoleTest, public testing::WithParamInterface<WrapCase> {
protected:
    WordWrap() {
        console.SetClientSize(100, 100);
        console.SetWordWrap(true);
    }
};

// At 6 pixels a character and a client width of 100, x reaches 80 after 78 pixels of text.
TEST_P(WordWrap, BreaksUnder80PercentAndMovesTheWordOtherwise) {
    console.AddFg(kDefaultFg, GetParam().text);
    EXPECT_EQ(items(), GetParam().lines);
    std::vector<bool> continued;
    for (std::size_t i = 0; i < console.DrawLineCount(); ++i)
        continued.push_back(console.DrawLine(i).Continued);
    EXPECT_EQ(continued, GetParam().continued);
}

// In these cases a first display line holds 16 characters (2 + 96 pixels) and a continued one 14
// (10 + 84). A word starting before x 80 is broken by characters to fill the line. A word starting
// at 80 or later, as after 12 a's and a space (2 + 78), moves whole to the next line.
INSTANTIATE_TEST_SUITE_P(
    Lines, WordWrap,
    testing::Values(WrapCase{"Fits", "short line", {"short line"}, {false}},
                    WrapCase{"BrokenByCharacters",
                             "aaaa " + std::string(20, 'b'),
                             {"aaaa " + std::string(11, 'b'), std::string(9, 'b')},
                             {false, true}},
                    WrapCase{"MovedWholeAt80Percent",
                             std::string(12, 'a') + " bbbb",
                             {std::string(12, 'a') + " ", "bbbb"},
                             {false, true}},
                    WrapCase{"JustUnder80PercentBreaks",
                             std::string(11, 'a') + " bbbbbbb",
                             {std::string(11, 'a') + " bbbb", "bbb"},
                             {false, true}},
                    WrapCase{"LongWordOverThreeLines",
                             std::string(40, 'c'),
                             {std::string(16, 'c'), std::string(14, 'c'), std::string(10, 'c')},
                             {false, true, true}},
                    WrapCase{"FollowingWordsJoinTheLastPiece",
                             std::string(20, 'c') + " d e",
                             {std::string(16, 'c'), "cccc d e"},
                             {false, true}},
                    WrapCase{
                        "ExactFitStays", std::string(16, 'f'), {std::string(16, 'f')}, {false}},
                    WrapCase{"MultibyteCharactersStayWhole",
                             std::string("x ") +
                                 [] {
                                     std::string s;
                                     for (int i = 0; i < 20; ++i)
                                         s += "\xC3\xA9";
                                     return s;
                                 }(),
                             {"x " +
                                  [] {
                                      // Each two-byte character counts once for width, so 14 fit
                                      // after "x " (16 characters), and the remaining 6 continue.
                                      std::string s;
                                      for (int i = 0; i < 14; ++i)
                                          s += "\xC3\xA9";
                                      return s;
                                  }(),
                              "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"},
                             {false, true}},
                    WrapCase{"Windows1252LineBreaksBetweenBytes",
                             "x " + std::string(20, '\xE9'),
                             {"x " + repeat("\xC3\xA9", 14), repeat("\xC3\xA9", 6)},
                             {false, true}},
                    WrapCase{"WordWiderThanALineIsBrokenAfterItMoves",
                             std::string(12, 'a') + " " + std::string(40, 'c'),
                             {std::string(12, 'a') + " ", std::string(14, 'c'),
                              std::string(14, 'c'), std::string(12, 'c')},
                             {false, true, true, true}},
                    WrapCase{"MovedMultibyteWordBreaksBetweenCharacters",
                             std::string(12, 'a') + " " + repeat("\xE2\x82\xAC", 20),
                             {std::string(12, 'a') + " ", repeat("\xE2\x82\xAC", 14),
                              repeat("\xE2\x82\xAC", 6)},
                             {false, true, true}}),
    [](const testing::TestParamInfo<WrapCase>& info) { return info.param.name; });

// Left x of each segment in paint order, the positions the layout tests compare.
std::vector<int> xsOf(const TPaintLine& line) {
    std::vector<int> xs;
    for (const TPaintSegment& s : line.Segments)
        xs.push_back(s.X);
    return xs;
}

// Whatever is added, with word wrap on nothing but a picture reaches past the right edge.
TEST_F(ConsoleTest, WrappedTextNeverRunsOffTheRightEdge) {
    console.SetClientSize(100, 100);
    console.SetWordWrap(true);
    console.SetMaxBuffer(0);
    const std::vector<std::string> texts = {
        std::string(12, 'a') + " " + std::string(300, 'w') + " tail",
        "x " + std::string(70000, 'q') + " y", // stored as two runs, the second after 80 %
        repeat("\xC3\xA9", 35000),
        std::string(14, 'b') + " \x02" + std::string(50, 'c') + "\x02 " + std::string(30, 'd')};
    for (const std::string& text : texts)
        console.AddFg(kDefaultFg, text);
    // Thumb scrolling makes each display line in turn the bottom one, which PaintLines returns
    // first, so every display line is checked.
    for (int index = 0; index <= console.MaxPos(); ++index) {
        console.VerticalScroll(TScrollAction::Thumb, index);
        const TPaintLine line = console.PaintLines().front();
        for (const TPaintSegment& segment : line.Segments)
            ASSERT_LE(segment.X + segment.Width, 100) << "display line " << index;
    }
    // Wrapping only splits lines for display: the buffer text equals what was added, codes
    // stripped.
    EXPECT_TRUE(console.BufferText() ==
                StripCodes(texts[0] + "\r\n" + texts[1] + "\r\n" + texts[2] + "\r\n" + texts[3]));
}

// Measuring is where the time of wrapping, painting, selecting and hit testing goes: for a
// long line it must grow with the line's length, not with its square.
TEST_F(ConsoleTest, ALongLineIsMeasuredInProportionToItsLength) {
    // Sums the bytes handed to textWidth, the measure of layout work in the checks below.
    struct CountingMeasurer : FixedWidthMeasurer {
        int textWidth(std::string_view utf8, TFontKind kind, TFontStyles style) const override {
            measured += utf8.size();
            return FixedWidthMeasurer::textWidth(utf8, kind, style);
        }
        mutable std::size_t measured = 0;
    } counting;
    TCustomConsole wide{reactor, counting};
    wide.SetClientSize(480, 100);
    wide.SetWordWrap(true);
    const std::size_t length = 30000;
    auto cost = [&](auto&& step) {
        counting.measured = 0;
        step();
        return counting.measured;
    };
    // At 480 pixels about 80 characters fit a line, so the 30002-byte line makes more than length
    // / 80 display lines, measured with at most six times its length.
    EXPECT_LE(cost([&] { wide.AddFg(kDefaultFg, "x " + std::string(length, 'w')); }), 6 * length);
    EXPECT_GT(wide.DrawLineCount(), length / 80);

    EXPECT_LE(cost([&] { wide.SetWordWrap(false); }), 4 * length);
    wide.AddFg(kDefaultFg, "below");
    // x 30 lies in the fifth character (pixels 26 to 31 after the 2-pixel margin) of the long line
    // at y 80. The drag ends at x 20 on "below", three characters in.
    EXPECT_LE(cost([&] {
                  wide.MouseDown(TMouseButton::Left, 30, 80);
                  wide.MouseMove(20, 99, true);
                  wide.PaintLines();
                  wide.WordAt(300, 80);
              }),
              4 * length);
    // From the third w on, which is length - 2 w's, then CRLF and "bel".
    EXPECT_TRUE(wide.SelectedText() == std::string(length - 2, 'w') + "\r\nbel");
    // Scrolled fully right, dragging and painting at the far end must stay linear too.
    wide.HorizontalScroll(TScrollAction::ToEnd);
    EXPECT_LE(cost([&] {
                  wide.MouseMove(300, 99, true);
                  wide.PaintLines();
              }),
              4 * length);
}

// PaintLines lists the bottom line first, so lines[0] is the continued "bbbb cc" starting at 10,
// and lines[1] is the first line at 2.
TEST_F(ConsoleTest, ContinuedLinesStartAtTen) {
    console.SetClientSize(100, 100);
    console.SetWordWrap(true);
    console.AddFg(kDefaultFg, std::string(12, 'a') + " bbbb cc");
    const std::vector<TPaintLine> lines = console.PaintLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(xsOf(lines[0]), (std::vector<int>{10, 40}));
    EXPECT_EQ(xsOf(lines[1]), (std::vector<int>{2}));
}

// "[12:00] " is 8 characters, 48 pixels from x 2. The glyph at 50 takes 34 + 6 pixels, so the text
// starts at 90.
TEST_F(ConsoleTest, TimestampAndGlyphComeBeforeTheText) {
    console.SetTimeStamps(true);
    console.AddBmp(2, clWindowText, "joins");
    const std::vector<TPaintLine> lines = console.PaintLines();
    ASSERT_EQ(lines.size(), 1u);
    const std::vector<TPaintSegment>& s = lines[0].Segments;
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].Kind, TSegmentKind::Timestamp);
    EXPECT_EQ(s[0].Text, "[12:00] ");
    EXPECT_EQ(s[0].X, 2);
    EXPECT_EQ(s[0].Width, 48);
    EXPECT_EQ(s[0].FgRgb, 0x808080u);
    EXPECT_EQ(s[1].Kind, TSegmentKind::Glyph);
    EXPECT_EQ(s[1].Picture, 2);
    EXPECT_EQ(s[1].X, 50);
    EXPECT_EQ(s[1].Width, 34 + 6);
    EXPECT_EQ(s[2].Text, "joins");
    EXPECT_EQ(s[2].X, 90);
}

// The first display line is lines[1]: the timestamp from 2 to 50, then 8 b's up to 98. The bottom
// line carries the other 12 at x 10 with no timestamp, and its part is not Stamped.
TEST_F(ConsoleTest, OnlyTheFirstPieceOfAWrappedWordHasTheTimestamp) {
    console.SetClientSize(100, 100);
    console.SetWordWrap(true);
    console.SetTimeStamps(true);
    console.AddFg(kDefaultFg, std::string(20, 'b'));
    const std::vector<TPaintLine> lines = console.PaintLines();
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(lines[1].Segments.size(), 2u);
    EXPECT_EQ(lines[1].Segments[0].Kind, TSegmentKind::Timestamp);
    EXPECT_EQ(lines[1].Segments[1].Text, std::string(8, 'b'));
    EXPECT_EQ(lines[1].Segments[1].X, 50);
    ASSERT_EQ(lines[0].Segments.size(), 1u);
    EXPECT_EQ(lines[0].Segments[0].Text, std::string(12, 'b'));
    EXPECT_EQ(lines[0].Segments[0].X, 10);
    EXPECT_EQ(console.DrawLine(1).Parts[0].Stamped, false);
}

// Measured as text, "Saturday " takes x 2 to 56 and "aaaaaa " reaches 98, so "bb" would start past
// 80 and moves down. Wrapping at the 30-pixel pattern width would place it at 74, where it fits on
// the first line.
TEST_F(ConsoleTest, WrappingCountsTheFormattedTimestamp) {
    console.SetClientSize(100, 100);
    console.SetWordWrap(true);
    console.SetTimestampFormat("dddd");
    console.SetTimeStamps(true); // "Saturday " is 54 pixels, the pattern 30
    console.AddFg(kDefaultFg, "aaaaaa bb");
    EXPECT_EQ(items(), (std::vector<std::string>{"aaaaaa ", "bb"}));
}

// With glyph 3 and smileys, the glyph runs from 2 to 42, "a " to 54, the smiley picture takes 15
// pixels to 69, and " " ends at 75 before "b". With both off, ":)" is two characters, 12 pixels.
TEST_F(ConsoleTest, HiddenGlyphsAndSmileyPicturesChangeWidths) {
    console.AddBmp(3, kDefaultFg, "a :) b");
    console.SetShowSmileys(true);
    EXPECT_EQ(xsOf(console.PaintLines()[0]), (std::vector<int>{2, 42, 54, 69, 75}));
    console.SetShowGlyphs(false);
    console.SetShowSmileys(false);
    EXPECT_EQ(xsOf(console.PaintLines()[0]), (std::vector<int>{2, 14, 26, 32}));
}

TEST_F(ConsoleTest, LineHeightFollowsTheLastRunsFont) {
    console.AddFg(kDefaultFg, "a \x11"
                              "b");
    console.AddFg(kDefaultFg, "\x11"
                              "a\x11 b");
    EXPECT_EQ(console.DrawLine(0).Height, 14);
    EXPECT_EQ(console.DrawLine(1).Height, 12);
}

// 30 x's wrap as 16 + 14 at 100 pixels and fit one line at 300. At 40 pixels a first line takes 6
// characters (2 + 36) and a continued one 4 (10 + 24), giving 1 + 24 / 4 = 7 lines, and Pos
// follows to 6.
TEST_F(ConsoleTest, ResizeWrapsAgainAndFollowsTheBottom) {
    console.SetClientSize(100, 100);
    console.SetWordWrap(true);
    console.AddFg(kDefaultFg, std::string(30, 'x'));
    EXPECT_EQ(console.DrawLineCount(), 2u);
    console.SetClientSize(300, 100);
    EXPECT_EQ(items(), (std::vector<std::string>{std::string(30, 'x')}));
    EXPECT_EQ(console.Pos(), 0);
    console.SetClientSize(40, 100);
    EXPECT_EQ(console.DrawLineCount(), 7u); // 6 characters, then 4 a line
    EXPECT_EQ(console.Pos(), 6);
}

// The range is the widest line: 50 characters of 6 pixels plus the 2-pixel margin, 302. A line
// step is 48 pixels and segments shift left by the offset. A negative thumb value clamps to 0, and
// turning wrap on resets the offset.
TEST_F(ConsoleTest, WithoutWrapTheWidestLineIsTheScrollRange) {
    console.AddFg(kDefaultFg, std::string(50, 'x'));
    console.AddFg(kDefaultFg, "short");
    EXPECT_EQ(items(), (std::vector<std::string>{std::string(50, 'x'), "short"}));
    EXPECT_EQ(console.HorzRange(), 302);
    console.HorizontalScroll(TScrollAction::LineForward);
    EXPECT_EQ(console.HorzOffset(), 48);
    EXPECT_EQ(xsOf(console.PaintLines()[1]), (std::vector<int>{2 - 48}));
    console.HorizontalScroll(TScrollAction::ToEnd);
    EXPECT_EQ(console.HorzOffset(), 302);
    console.HorizontalScroll(TScrollAction::Thumb, -5);
    EXPECT_EQ(console.HorzOffset(), 0);
    console.HorizontalScroll(TScrollAction::LineForward);
    console.SetWordWrap(true);
    EXPECT_EQ(console.HorzOffset(), 0);
}

// SetColor moves the background of runs that used the old default, here the first run, and of
// lines added later. The second run's coded background stays.
TEST_F(ConsoleTest, ChangingColorMovesDefaultBackgroundsOnly) {
    console.AddFg(kDefaultFg, "a \x03,4"
                              "b");
    console.SetColor(rgb(1, 2, 3));
    const TRawLine line = console.RawLine(0);
    EXPECT_EQ(line.Parts[0].BgColor, rgb(1, 2, 3));
    EXPECT_EQ(line.Parts[1].BgColor, rgb(0xFF, 0, 0));
    console.AddFg(kDefaultFg, "c");
    EXPECT_EQ(console.RawLine(1).Parts[0].BgColor, rgb(1, 2, 3));
}

// After the measurer doubles its widths, a new font remeasures "abc" to 3 * 6 * 2 = 36 and tells
// the view once. Setting the same spec again changes nothing.
TEST_F(ConsoleTest, NewFontsAreMeasuredAgain) {
    class WideMeasurer : public FixedWidthMeasurer {
    public:
        int textWidth(std::string_view text, TFontKind kind, TFontStyles style) const override {
            return FixedWidthMeasurer::textWidth(text, kind, style) * factor;
        }
        int factor = 1;
    } wide;
    TCustomConsole scaled{reactor, wide};
    scaled.SetView(&view);
    scaled.AddFg(kDefaultFg, "abc");
    wide.factor = 2;
    scaled.SetFont(TFontKind::Main, TFontSpec{"Arial", 18});
    EXPECT_EQ(view.fontChanges, 1);
    EXPECT_EQ(scaled.RawLine(0).Parts[0].Width, 36);
    scaled.SetFont(TFontKind::Main, TFontSpec{"Arial", 18});
    EXPECT_EQ(view.fontChanges, 1);
}

// 35000 two-byte characters make 70000 bytes, and the cut at 65534, an even offset, falls between
// characters. The first two parts together hold 70001 bytes, the word and the following space.
TEST_F(ConsoleTest, AVeryLongWordIsStoredInPiecesBetweenCharacters) {
    const std::string word = repeat("\xC3\xA9", 35000);
    console.AddFg(kDefaultFg, word + " x");
    const TRawLine line = console.RawLine(0);
    ASSERT_EQ(line.Parts.size(), 3u);
    EXPECT_EQ(line.Parts[0].Text.size(), 65534u);
    EXPECT_EQ(line.Parts[1].Text.size(), 70001u - 65534u);
    EXPECT_TRUE(console.BufferText() == word + " x"); // too long to print on failure
}

TEST_F(ConsoleTest, FindLineAtPosBounds) {
    EXPECT_EQ(console.FindLineAtPos(50), -1); // empty
    console.AddFg(kDefaultFg, "one");
    console.AddFg(kDefaultFg, "two");
    EXPECT_EQ(console.FindLineAtPos(-1), -1);
    EXPECT_EQ(console.FindLineAtPos(100), -1);
    EXPECT_EQ(console.FindLineAtPos(99), 1);
    EXPECT_EQ(console.FindLineAtPos(88), 1);
    EXPECT_EQ(console.FindLineAtPos(87), 0);
    EXPECT_EQ(console.FindLineAtPos(76), 0);
    EXPECT_EQ(console.FindLineAtPos(75), -1); // above the first line
}

TEST_F(ConsoleTest, ScrollingMovesPosWithinBounds) {
    for (int i = 0; i < 20; ++i)
        console.AddFg(kDefaultFg, std::to_string(i));
    EXPECT_EQ(console.Page(), 9); // 8 whole lines and the top one in part
    // PageBack moves by Page, 19 - 9 = 10. A wheel delta of 120 scrolls the given 3 lines up, -120
    // scrolls them down, and 0 does nothing.
    console.VerticalScroll(TScrollAction::PageBack);
    EXPECT_EQ(console.Pos(), 10);
    console.MouseWheel(120, 3);
    EXPECT_EQ(console.Pos(), 7);
    console.MouseWheel(0, 3);
    EXPECT_EQ(console.Pos(), 7);
    console.MouseWheel(-120, 3);
    EXPECT_EQ(console.Pos(), 10);
    // Pos clamps at 0 however far the scroll asks.
    console.ScrollLinesUp(100);
    EXPECT_EQ(console.Pos(), 0);
    console.VerticalScroll(TScrollAction::Thumb, 12);
    EXPECT_EQ(console.Pos(), 12);
    console.MouseDown(TMouseButton::Left, 5, 5);
    console.ScrollLinesDown(3);
    EXPECT_EQ(console.Pos(), 12); // not while selecting
    console.MouseUp(TMouseButton::Left, 5, 5);
    // ToEnd returns to the last index, and PaintLines paints that line first.
    console.VerticalScroll(TScrollAction::ToEnd);
    EXPECT_EQ(console.Pos(), 19);
    EXPECT_EQ(console.PaintLines().front().Index, 19);
}

} // namespace
} // namespace kelrin::test
