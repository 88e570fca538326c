#pragma once

#include <QImage>

#include <cstdint>

namespace kelrin {

inline constexpr QRgb kGlyphFace = 0xFFFF00FF; // the magenta face that painting fills

// The 34 x 12 line-type picture n (1-16, 99): a word in white with a dark shadow on a magenta
// face that has a dark edge at the right and bottom. A null image for any other number.
QImage lineTypePicture(int number);

// The picture as a console line shows it: the face flood-filled from (2, 2) with the line's
// colour (0x00BBGGRR), and a light top and left edge in a lighter tint of that colour.
QImage paintedLineTypePicture(const QImage& picture, std::uint32_t faceBgr);

} // namespace kelrin
