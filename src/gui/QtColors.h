#pragma once

#include <QColor>

#include <cstdint>

namespace kelrin {

// The console's resolved colours are 0x00BBGGRR; Qt wants 0xAARRGGBB.
inline QRgb qrgbOf(std::uint32_t bgr) {
    return qRgb(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}

inline std::uint32_t bgrOf(QRgb rgb) {
    return static_cast<std::uint32_t>(qRed(rgb)) | static_cast<std::uint32_t>(qGreen(rgb)) << 8 |
           static_cast<std::uint32_t>(qBlue(rgb)) << 16;
}

} // namespace kelrin
