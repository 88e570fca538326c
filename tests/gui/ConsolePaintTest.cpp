/*
 * Renders console text in a TTextScroller and checks pixels of the grabbed image against the
 * layout the model reports. Segment and line boxes come from the ScrollerTest helpers segment and
 * segments, so every pixel check is placed where the model says the run is. Colour checks use
 * inkIn over a box trimmed at both sides, while exact pixels are checked only where a fill,
 * picture or background has a known value. Covered are colour codes, bold, reverse, line-type
 * glyphs, selection, palette changes, timestamps, smileys, long unwrapped words and background
 * pictures.
 */
#include "ScrollerFixture.h"
#include "display/Color.h"
#include "gui/QtColors.h"

#include <QApplication>
#include <QPalette>

namespace kelrin::test {
namespace {

// Opaque ARGB values as QImage::pixel returns them, so they compare directly with grabbed pixels.
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kHighlight = 0xFF3070C0;

// A fixed theme, so system colours resolve to known values.
class ConsolePaint : public ScrollerTest {
protected:
    // Base is the ground, Text the default ink, and the two highlight roles are what a wholly
    // selected line uses below.
    ConsolePaint() {
        QPalette palette = scroller.palette();
        palette.setColor(QPalette::Base, kWhite);
        palette.setColor(QPalette::Text, kBlack);
        palette.setColor(QPalette::Highlight, kHighlight);
        palette.setColor(QPalette::HighlightedText, kWhite);
        scroller.setPalette(palette);
    }

    // The run's box less a pixel at each side, where a neighbour's glyph may reach in.
    static QRect inner(const Found& found) {
        // Full line height is kept and only the sides are trimmed, so a segment under 2 pixels
        // wide gives an empty box.
        return QRect(found.segment.X + 1, found.line.Top, found.segment.Width - 2,
                     found.line.Height);
    }

    // Counts the pixels that lean more toward ink than ground, coverage above 0.5; the bold check
    // below compares these counts.
    int inkedPixels(const QImage& image, const QRect& rect, QRgb ink, QRgb ground) {
        int count = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x)
                count += coverage(image.pixel(x, y), ink, ground) > 0.5;
        }
        return count;
    }
};

TEST_F(ConsolePaint, RunsShowTheirColoursStylesAndBackgrounds) {
    // SetBoldColor gives bold runs their own colour, so the bold run can be found by that colour
    // alone.
    console().SetBoldColor(rgb(0x80, 0x00, 0x80));
    console().AddFg(clWindowText, "\x03"
                                  "04red \x03"
                                  "12blue \x02"
                                  "heavy\x02 \x03"
                                  "00,01reverse\x03 heavy");
    const QImage image = grab();

    // Each colour-code run should be drawn mostly in its own colour over the white base.
    EXPECT_GT(inkIn(image, inner(segment("red ")), 0xFFFF0000, kWhite), 0.9);
    EXPECT_GT(inkIn(image, inner(segment("blue ")), 0xFF0000FF, kWhite), 0.9);
    const Found bold = segment("heavy");
    EXPECT_GT(inkIn(image, inner(bold), 0xFF800080, kWhite), 0.9);
    const Found reverse = segment("reverse");
    // The reverse run is drawn with the colours its code gives, white ink on a black fill.
    EXPECT_GT(inkIn(image, inner(reverse), kWhite, kBlack), 0.9);
    // The fill covers exactly the segment box: black at its top-left and bottom-right pixels,
    // white one pixel past its right edge.
    EXPECT_EQ(image.pixel(reverse.segment.X, reverse.line.Top), kBlack);
    EXPECT_EQ(image.pixel(reverse.segment.X + reverse.segment.Width - 1,
                          reverse.line.Top + reverse.line.Height - 1),
              kBlack);
    EXPECT_EQ(image.pixel(reverse.segment.X + reverse.segment.Width, reverse.line.Top), kWhite);

    // "heavy" appears twice: once inside the bold codes and once after the closing code, where it
    // is plain.
    const std::vector<Found> heavy = segments("heavy");
    ASSERT_EQ(heavy.size(), 2u);
    const Found plain = heavy[1];
    EXPECT_GT(inkIn(image, inner(plain), kBlack, kWhite), 0.9);
    // Bold strokes should ink more than 10 percent more pixels than the same word in plain weight.
    EXPECT_GT(inkedPixels(image, inner(bold), 0xFF800080, kWhite),
              inkedPixels(image, inner(plain), kBlack, kWhite) * 11 / 10);
}

TEST_F(ConsolePaint, GlyphFaceTakesTheLineColourWithALightEdge) {
    const TColor green = rgb(0x00, 0x80, 0x00);
    // AddBmp puts a line-type picture before the text; the picture is 34 by 12 pixels, so top
    // centres it on the line.
    console().AddBmp(2, green, "bob has joined");
    const QImage image = grab();
    const TPaintLine line = console().PaintLines().at(0);
    ASSERT_EQ(line.Segments.at(0).Kind, TSegmentKind::Glyph);
    const int left = line.Segments[0].X;
    const int top = line.Top + line.Height / 2 - 6;
    // The glyph face takes the line colour after resolving it with the classic system colours.
    const QRgb face = qrgbOf(resolveColor(green, ClassicSystemColors()));
    EXPECT_EQ(image.pixel(left + 2, top + 2), face);
    // Three edge points expect one fixed lighter value and the lower-right corner another, checked
    // as exact pixels.
    for (const QPoint edge : {QPoint(0, 0), QPoint(0, 8), QPoint(31, 0)})
        EXPECT_EQ(image.pixel(left + edge.x(), top + edge.y()), 0xFF00B200);
    EXPECT_EQ(image.pixel(left + 33, top + 11), 0xFF404040);
    int letters = 0;
    for (int y = top; y < top + 12; ++y) {
        for (int x = left; x < left + 34; ++x) {
            // No pixel of the 34 by 12 area may still hold 0xFFFF00FF after painting.
            EXPECT_NE(image.pixel(x, y), 0xFFFF00FF)
                << "magenta left at " << x - left << "," << y - top;
            letters += image.pixel(x, y) == kWhite;
        }
    }
    // More than 20 white pixels must show, so the lettering stays visible on the face.
    EXPECT_GT(letters, 20);
    // The text after the picture is drawn in the same resolved colour.
    EXPECT_GT(inkIn(image, inner(segment("bob ")), face, kWhite), 0.9);
}

TEST_F(ConsolePaint, SelectionUsesTheHighlightAndComplementColours) {
    console().AddFg(clWindowText, "first line here");
    console().AddFg(clWindowText, "middle");
    console().AddFg(clWindowText, "last line");
    // Index 2 is the top line and 0 the bottom, as paint lines count upward from the bottom.
    const TPaintLine top = console().PaintLines().at(2);
    const TPaintLine bottom = console().PaintLines().at(0);
    const Found here = segment("here");
    // The drag starts one pixel into "here" and ends a few pixels into "line" on the last line, so
    // the first and last lines are only partly selected.
    press({here.segment.X + 1, top.Top + 2});
    move({segment("line").segment.X + 3, bottom.Top + 2}, Qt::LeftButton);
    const QImage image = grab();

    // Looked up again after the drag, since the selection is marked on the segments themselves.
    const Found selectedStart = segment("here");
    EXPECT_TRUE(selectedStart.segment.Selected);
    // Partly selected lines show their selected runs inverted, white on black, while the
    // unselected "first " keeps black on white.
    EXPECT_GT(inkIn(image, inner(selectedStart), kWhite, kBlack), 0.9);
    EXPECT_GT(inkIn(image, inner(segment("first ")), kBlack, kWhite), 0.9);

    const Found middle = segment("middle");
    // A wholly selected line uses the highlight roles instead.
    EXPECT_GT(inkIn(image, inner(middle), kWhite, kHighlight), 0.9);
    EXPECT_EQ(image.pixel(middle.segment.X + middle.segment.Width, middle.line.Top + 3), kWhite)
        << "only the text of a whole line takes the highlight";

    const Found end = segment("last ");
    EXPECT_TRUE(end.segment.Selected);
    EXPECT_GT(inkIn(image, inner(end), kWhite, kBlack), 0.9);
}

TEST_F(ConsolePaint, SystemColoursFollowThePalette) {
    console().AddFg(clWindowText, "text");
    // (300, 5) lies right of the short text, so it shows the ground alone.
    EXPECT_EQ(grab().pixel(300, 5), kWhite);
    QPalette palette = scroller.palette();
    palette.setColor(QPalette::Base, QColor(0xE0, 0xF0, 0xFF));
    palette.setColor(QPalette::Text, QColor(0x60, 0x00, 0x00));
    // After setPalette the next grab uses the new Base and Text with no further call to the
    // console.
    scroller.setPalette(palette);
    const QImage image = grab();
    EXPECT_EQ(image.pixel(300, 5), 0xFFE0F0FF);
    EXPECT_GT(inkIn(image, inner(segment("text")), 0xFF600000, 0xFFE0F0FF), 0.9);
}

TEST_F(ConsolePaint, TimestampsAndSmileysAreDrawnWhereTheModelPlacesThem) {
    console().SetTimeStamps(true);
    console().SetTimestampColor(rgb(0x80, 0x80, 0x80));
    console().SetShowSmileys(true);
    console().AddFg(clWindowText, "hi :)");
    QImage image = grab();
    // The stamp is its own segment of kind Timestamp, found by its text, and takes the timestamp
    // colour.
    const Found stamp = segment("[12:00] ");
    EXPECT_EQ(stamp.segment.Kind, TSegmentKind::Timestamp);
    EXPECT_GT(inkIn(image, inner(stamp), 0xFF808080, kWhite), 0.9);
    const Found smiley = segment(":)");
    ASSERT_EQ(smiley.segment.Kind, TSegmentKind::Smiley);
    // A point three pixels into the smiley, just above mid-height, is expected to hold one fixed
    // picture colour.
    const QPoint cheek(smiley.segment.X + 3, smiley.line.Top + smiley.line.Height / 2 - 1);
    EXPECT_EQ(image.pixel(cheek), 0xFFFFD42A);

    // The drag starts 4 pixels before the smiley's left edge and ends 14 past it, so the selection
    // covers the smiley.
    press({smiley.segment.X - 4, smiley.line.Top + 2});
    move({smiley.segment.X + 14, smiley.line.Top + 2}, Qt::LeftButton);
    image = grab();
    // Inversion takes each channel from 255: 0xFF, 0xD4, 0x2A become 0x00, 0x2B, 0xD5.
    EXPECT_EQ(image.pixel(cheek), 0xFF002BD5) << "a selected smiley is drawn inverted";
}

// A long word with word wrap off is drawn only where the window shows it, and there exactly
// as the whole word would be: compared with a word short enough to be drawn whole.
TEST_F(ConsolePaint, ALongWordIsDrawnAsTheWholeWordWouldBe) {
    // Builds a 2000-letter word by stepping 7 letters at a time modulo 26; since 7 and 26 share no
    // factor all 26 letters recur, starting a, h, o.
    std::string word;
    for (int i = 0; i < 2000; ++i)
        word += static_cast<char>('a' + i * 7 % 26);
    // A second scroller with the same palette and size, built on the fixture's reactor, draws a
    // 120-letter prefix as the reference.
    TTextScroller whole(reactor);
    whole.setPalette(scroller.palette());
    whole.resize(scroller.size());
    whole.show();
    QApplication::processEvents();
    console().AddFg(clWindowText, word);
    whole.console().AddFg(clWindowText, word.substr(0, 120)); // drawn uncut, yet wider too
    // The prefix must itself be wider than the client area, so horizontal scrolling moves both
    // views the same way.
    ASSERT_GT(whole.console().HorzRange(), whole.console().ClientWidth());
    for (int scrolls = 0; scrolls < 3; ++scrolls) {
        const QImage cut = grab();
        // The reference is converted to RGB32 before the exact image comparison.
        const QImage reference =
            whole.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(cut, reference) << "scrolled " << scrolls << " times";
        const Found shown = segments(word).at(0);
        // The shown band of the long word must be mostly inked, so the match cannot come from two
        // empty views.
        EXPECT_GT(
            inkIn(cut, QRect(0, shown.line.Top, cut.width(), shown.line.Height), kBlack, kWhite),
            0.9);
        // Both views step forward one line unit together before the next comparison.
        console().HorizontalScroll(TScrollAction::LineForward);
        whole.console().HorizontalScroll(TScrollAction::LineForward);
    }
}

TEST_F(ConsolePaint, BackgroundPictureIsTiledOrStretched) {
    // A 2 by 1 picture with a different colour in each pixel, so tiling and stretching show up as
    // which colour a point takes.
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, 0xFFFF0000);
    picture.setPixel(1, 0, 0xFF0000FF);
    scroller.SetBackground(picture);
    console().SetBackgroundStyle(TBackgroundStyle::bsTiled);
    QImage image = grab();
    // Tiled: columns repeat every 2 pixels and the single row repeats down, so (1, 7) takes the
    // second pixel and (2, 9) the first again.
    EXPECT_EQ(image.pixel(0, 0), 0xFFFF0000);
    EXPECT_EQ(image.pixel(1, 7), 0xFF0000FF);
    EXPECT_EQ(image.pixel(2, 9), 0xFFFF0000);
    console().SetBackgroundStyle(TBackgroundStyle::bsStretched);
    image = grab();
    const int width = console().ClientWidth();
    // Stretched: the left half of the client width takes the first pixel, the right half the
    // second.
    EXPECT_EQ(image.pixel(width / 4, 50), 0xFFFF0000);
    EXPECT_EQ(image.pixel(width * 3 / 4, 50), 0xFF0000FF);
    console().SetBackgroundStyle(TBackgroundStyle::bsNoBitmap);
    // With no bitmap the Base colour shows again.
    EXPECT_EQ(grab().pixel(width / 4, 50), kWhite);
}

} // namespace
} // namespace kelrin::test
