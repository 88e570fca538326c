/*
 * Draws the small line-type pictures from a built-in five-row pixel font. A number picks a word,
 * or for 15 a fixed sign, and the word is laid out letter by letter into rows of 'X' and '.'. The
 * rows are set pixel by pixel, shadow first, onto a magenta face with dark right and bottom edges.
 * Painting copies such a picture, flood-fills the magenta face with a line's colour and draws a
 * light top and left edge; the white letters and their shadows keep their colours.
 */
#include "gui/LineTypePictures.h"

#include "display/Color.h"
#include "display/PictureSizes.h"
#include "gui/QtColors.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace kelrin {

namespace {

constexpr QRgb kLetter = 0xFFFFFFFF;
constexpr QRgb kLetterShadow = 0xFF202020;
constexpr QRgb kEdgeShadow = 0xFF404040;

// A five-row pixel font: crisp at this size, and no blended edge pixels that a flood fill of
// the face would leave behind.
struct PixelLetter {
    char letter;
    std::array<std::string_view, 5> rows;
};

constexpr std::array<PixelLetter, 16> kLetters = {{
    {'A', {".XX.", "X..X", "XXXX", "X..X", "X..X"}},
    {'C', {".XXX", "X...", "X...", "X...", ".XXX"}},
    {'D', {"XXX.", "X..X", "X..X", "X..X", "XXX."}},
    {'E', {"XXXX", "X...", "XXX.", "X...", "XXXX"}},
    {'I', {"XXX", ".X.", ".X.", ".X.", "XXX"}},
    {'J', {"..XX", "...X", "...X", "X..X", ".XX."}},
    {'K', {"X..X", "X.X.", "XX..", "X.X.", "X..X"}},
    {'M', {"X...X", "XX.XX", "X.X.X", "X...X", "X...X"}},
    {'N', {"X..X", "XX.X", "X.XX", "X..X", "X..X"}},
    {'O', {".XX.", "X..X", "X..X", "X..X", ".XX."}},
    {'P', {"XXX.", "X..X", "XXX.", "X...", "X..."}},
    {'Q', {".XX.", "X..X", "X..X", "X.X.", ".X.X"}},
    {'R', {"XXX.", "X..X", "XXX.", "X.X.", "X..X"}},
    {'T', {"XXX", ".X.", ".X.", ".X.", ".X."}},
    {'U', {"X..X", "X..X", "X..X", "X..X", ".XX."}},
    {'X', {"X..X", "X..X", ".XX.", "X..X", "X..X"}},
}};

// The media-player sign: two back arrows, a bar, two forward arrows.
constexpr std::array<std::string_view, 7> kMediaSign = {
    "...X...X..XX..X...X...", "..XX..XX..XX..XX..XX..", ".XXX.XXX..XX..XXX.XXX.",
    "XXXXXXXX..XX..XXXXXXXX", ".XXX.XXX..XX..XXX.XXX.", "..XX..XX..XX..XX..XX..",
    "...X...X..XX..X...X...",
};

// Searches the sixteen letters in turn and returns null for a character the font lacks. Every
// letter of every word wordOf returns is in the table.
const PixelLetter* letterOf(char c) {
    for (const PixelLetter& letter : kLetters) {
        if (letter.letter == c)
            return &letter;
    }
    return nullptr;
}

// An empty view means the number has no word; 5, 12, 14 and 99 share one word.
std::string_view wordOf(int number) {
    switch (number) {
    case 1:
        return "ACTION";
    case 2:
        return "JOIN";
    case 3:
        return "PART";
    case 4:
        return "QUIT";
    case 5:
    case 12:
    case 14:
    case 99:
        return "NOTE";
    case 6:
        return "TOPIC";
    case 7:
        return "MODE";
    case 8:
        return "KICK";
    case 9:
        return "CTCP";
    case 10:
        return "DCC";
    case 11:
        return "NICK";
    case 13:
        return "ERROR";
    case 16:
        return "IRCX";
    default:
        return {};
    }
}

// A word or sign as rows of pixels, letters one column apart.
std::vector<std::string> rowsOf(int number) {
    // 15 has no word and takes the seven-row sign instead of the five-row font.
    if (number == 15)
        return {kMediaSign.begin(), kMediaSign.end()};
    std::vector<std::string> rows(5);
    for (const char c : wordOf(number)) {
        const PixelLetter* letter = letterOf(c);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            // A '.' column goes between letters but not before the first. QUIT is therefore 4 + 4
            // + 3 + 3 letter columns plus 3 gaps, 17 wide.
            if (!rows[r].empty())
                rows[r] += '.';
            rows[r] += letter->rows[r];
        }
    }
    return rows;
}

// Draws the rows centred on the face, each pixel with its shadow below right.
void drawCentred(QImage& image, const std::vector<std::string>& rows) {
    // One extra column and row make room for the shadow, which sits one pixel down and to the
    // right.
    const int width = static_cast<int>(rows.front().size()) + 1;
    const int height = static_cast<int>(rows.size()) + 1;
    // Centres the block in the picture's width less the dark right column, then moves it one pixel
    // right. Were the picture 34 wide, a 17-column word (18 with its shadow) would start at (33 -
    // 18) / 2 + 1 = 8.
    const int left = (kGlyphPictureWidth - 1 - width) / 2 + 1;
    const int top = (kGlyphPictureHeight - 1 - height) / 2 + 1;
    // The shadow pass runs first, so the letter pass overwrites any shadow pixel that falls under
    // a letter pixel.
    for (const QRgb colour : {kLetterShadow, kLetter}) {
        const int shift = colour == kLetter ? 0 : 1;
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
                if (rows[r][c] == 'X')
                    image.setPixel(left + c + shift, top + r + shift, colour);
            }
        }
    }
}

// Eight neighbours, so the fill also reaches the inside of letters such as O and A, which a
// pixel font closes off from the rest of the face.
void floodFill(QImage& image, QPoint from, QRgb target, QRgb colour) {
    // Filling a colour with itself would loop for ever, since painted pixels would still match the
    // target. A start pixel of another colour means there is no face to fill from there.
    if (target == colour || image.pixel(from) != target)
        return;
    std::vector<QPoint> stack{from};
    // Each pixel is recoloured as it is pushed, so it no longer matches the target and is never
    // pushed twice.
    image.setPixel(from, colour);
    while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint q(p.x() + dx, p.y() + dy);
                // valid() keeps the neighbours of border pixels inside the image.
                if (image.valid(q) && image.pixel(q) == target) {
                    image.setPixel(q, colour);
                    stack.push_back(q);
                }
            }
        }
    }
}

} // namespace

QImage lineTypePicture(int number) {
    // The known numbers are 1 to 16 and 99; anything else gives a null QImage.
    const bool known = number == 15 || !wordOf(number).empty();
    if (!known)
        return {};
    QImage image(kGlyphPictureWidth, kGlyphPictureHeight, QImage::Format_RGB32);
    image.fill(kGlyphFace);
    // The bottom row and right column are painted dark before the word is drawn, and the word is
    // centred away from them.
    for (int x = 0; x < kGlyphPictureWidth; ++x)
        image.setPixel(x, kGlyphPictureHeight - 1, kEdgeShadow);
    for (int y = 0; y < kGlyphPictureHeight; ++y)
        image.setPixel(kGlyphPictureWidth - 1, y, kEdgeShadow);
    drawCentred(image, rowsOf(number));
    return image;
}

QImage paintedLineTypePicture(const QImage& picture, std::uint32_t faceBgr) {
    QImage image = picture;
    // A null picture, as for an unknown number, is handed back unchanged.
    if (image.isNull())
        return image;
    const QRgb face = qrgbOf(faceBgr);
    // Only pixels still of kGlyphFace change, so the white letters, their shadows and the dark
    // edges keep their colours.
    floodFill(image, QPoint(2, 2), kGlyphFace, face);
    const QRgb light = qrgbOf(lighterTintRgb(faceBgr));
    // The light edge is drawn after the fill, over column 0 and row 0, so the fill cannot recolour
    // it.
    for (int y = 0; y < 9; ++y)
        image.setPixel(0, y, light);
    for (int x = 0; x < 32; ++x)
        image.setPixel(x, 0, light);
    return image;
}

} // namespace kelrin
