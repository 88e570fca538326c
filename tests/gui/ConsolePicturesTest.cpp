/*
 * Tests the image tables behind the console's pictures and the Qt text measurer without building
 * any widget. lineTypePicture and smileyPicture map a number to an image and return a null QImage
 * outside their ranges, and paintedLineTypePicture recolours a line-type picture's face.
 * QtTextMeasurer takes one TFontSpec per font kind through setFonts and answers widths, heights,
 * fonts and metrics per kind and style flags.
 */
#include "display/ConsoleTypes.h"
#include "gui/LineTypePictures.h"
#include "gui/QtTextMeasurer.h"
#include "gui/SmileyPictures.h"

#include <QFontInfo>

#include <gtest/gtest.h>

#include <array>

namespace kelrin::test {
namespace {

// The numbers that have a picture: 1 to 16 and 99; numbers between them, such as 17 and 98, have
// none.
constexpr std::array<int, 17> kLineTypes = {1,  2,  3,  4,  5,  6,  7,  8, 9,
                                            10, 11, 12, 13, 14, 15, 16, 99};

TEST(LineTypePictures, EveryTypeHasAPictureAndOthersNone) {
    for (const int number : kLineTypes) {
        const QImage picture = lineTypePicture(number);
        EXPECT_EQ(picture.size(), QSize(34, 12)) << number;
        // Every picture is 34 by 12 with kGlyphFace at (2, 2), the value that painting replaces.
        EXPECT_EQ(picture.pixel(2, 2), kGlyphFace) << number;
    }
    for (const int number : {0, -1, 17, 98, 100})
        EXPECT_TRUE(lineTypePicture(number).isNull()) << number;
    EXPECT_EQ(lineTypePicture(5), lineTypePicture(12)); // both say NOTE
    EXPECT_NE(lineTypePicture(2), lineTypePicture(3));
}

// A closed letter (the O of JOIN, the A of PART) must not keep a magenta hole.
TEST(LineTypePictures, PaintingLeavesNoMagentaAnywhere) {
    for (const int number : kLineTypes) {
        // Painting with 0x008000 must turn every face pixel into that colour made opaque,
        // 0xFF008000, and those pixels must be more than half the picture, 204 of 408.
        const QImage painted = paintedLineTypePicture(lineTypePicture(number), 0x008000);
        int faces = 0;
        for (int y = 0; y < painted.height(); ++y) {
            for (int x = 0; x < painted.width(); ++x) {
                ASSERT_NE(painted.pixel(x, y), kGlyphFace) << number << " at " << x << "," << y;
                faces += painted.pixel(x, y) == 0xFF008000;
            }
        }
        EXPECT_GT(faces, 34 * 12 / 2) << number;
    }
}

TEST(SmileyPictures, NineDistinctFacesOnATransparentGround) {
    std::array<QImage, 9> faces;
    for (int n = 1; n <= 9; ++n) {
        faces[n - 1] = smileyPicture(n);
        ASSERT_EQ(faces[n - 1].size(), QSize(15, 15)) << n;
        // The corner is fully transparent and the centre fully opaque; each face is compared with
        // every earlier one, so all nine differ.
        EXPECT_EQ(qAlpha(faces[n - 1].pixel(0, 0)), 0) << n;
        EXPECT_EQ(qAlpha(faces[n - 1].pixel(7, 7)), 255) << n;
        for (int k = 1; k < n; ++k)
            EXPECT_NE(faces[k - 1], faces[n - 1]) << k << " and " << n;
    }
    EXPECT_TRUE(smileyPicture(0).isNull());
    EXPECT_TRUE(smileyPicture(10).isNull());
}

TEST(QtTextMeasurer, FallsBackToInstalledFontsAndFollowsNewSizes) {
    QtTextMeasurer measurer;
    // Unknown names fall back to installed fonts; index 0 is the Main kind, as the resize below
    // shows.
    std::array<TFontSpec, kFontKindCount> fonts = {TFontSpec{"No Such Font"},
                                                   TFontSpec{"No Such Fixed"}, TFontSpec{"Symbol"},
                                                   TFontSpec{"Wingdings"}, TFontSpec{"Webdings"}};
    measurer.setFonts(fonts);
    // The fallback for Fixed is monospaced: four narrow and four wide letters measure the same.
    EXPECT_EQ(measurer.textWidth("iiii", TFontKind::Fixed, 0),
              measurer.textWidth("MMMM", TFontKind::Fixed, 0));
    // The Webding kind is expected to end up in the same family as Main.
    EXPECT_EQ(QFontInfo(measurer.font(TFontKind::Webding, 0)).family(),
              QFontInfo(measurer.font(TFontKind::Main, 0)).family());
    EXPECT_EQ(measurer.textWidth("", TFontKind::Main, 0), 0);

    const int plain = measurer.textWidth("Kelrin", TFontKind::Main, 0);
    EXPECT_EQ(plain, measurer.metrics(TFontKind::Main, 0).horizontalAdvance("Kelrin"));
    // Style flags count: fsBold gives a wider run.
    EXPECT_GT(measurer.textWidth("Kelrin", TFontKind::Main, fsBold), plain);
    const int height = measurer.textHeight(TFontKind::Main, 0);

    // Calling setFonts again with a larger size must replace the old measures, growing width and
    // height by more than half.
    fonts[0].Size = 18;
    measurer.setFonts(fonts);
    EXPECT_GT(measurer.textWidth("Kelrin", TFontKind::Main, 0), plain * 3 / 2);
    EXPECT_GT(measurer.textHeight(TFontKind::Main, 0), height * 3 / 2);
}

} // namespace
} // namespace kelrin::test
