/*
 * Turns colour values into 0x00BBGGRR for drawing and derives new colours from them. A system
 * colour is looked up through a SystemColors table, here a fixed 31-entry scheme. A plain colour
 * keeps its low three bytes. The complement and lighter-tint helpers then work on that result one
 * channel at a time.
 */
#include "display/Color.h"

#include <algorithm>
#include <array>

namespace kelrin {

namespace {

// Indices 0..30 of the classic scheme, as 0x00BBGGRR.
constexpr std::array<std::uint32_t, 31> kClassic = {
    0xC8D0D4, 0xA56E3A, 0x6A240A, 0x808080, 0xC8D0D4, 0xFFFFFF, 0x000000, 0x000000,
    0x000000, 0xFFFFFF, 0xC8D0D4, 0xC8D0D4, 0x808080, 0x6A240A, 0xFFFFFF, 0xC8D0D4,
    0x808080, 0x808080, 0x000000, 0xC8D0D4, 0xFFFFFF, 0x404040, 0xC8D0D4, 0x000000,
    0xE1FFFF, 0xB5B5B5, 0x800000, 0xF0CAA6, 0xC0C0C0, 0xFF0000, 0xC8D0D4};

// Shift 0 gives red, 8 gives green and 16 gives blue.
std::uint32_t channel(std::uint32_t rgb, int shift) {
    return (rgb >> shift) & 0xFF;
}

} // namespace

std::uint32_t ClassicSystemColors::rgbOf(int index) const {
    // A negative index or one of 31 or more gives 0 (black) rather than reading past the table.
    return (index >= 0 && index < static_cast<int>(kClassic.size())) ? kClassic[index] : 0;
}

std::uint32_t resolveColor(TColor color, const SystemColors& system) {
    if (isSystemColor(color))
        return system.rgbOf(color & 0xFF) & 0xFFFFFF;
    return static_cast<std::uint32_t>(color) & 0xFFFFFF;
}

std::uint32_t complementRgb(std::uint32_t rgb) {
    return ~rgb & 0xFFFFFF;
}

std::uint32_t lighterTintRgb(std::uint32_t rgb) {
    std::uint32_t out = 0;
    for (const int shift : {0, 8, 16}) {
        const std::uint32_t c = channel(rgb, shift);
        // Adding 127 before dividing rounds to the nearest value. For c = 100: (10000 + 127) / 255
        // = 39, so the channel becomes 139. For c = 200 the sum is 278, which is clamped to 255. A
        // channel of 0 stays 0.
        const std::uint32_t lighter = std::min<std::uint32_t>(255, c + (c * 100 + 127) / 255);
        out |= lighter << shift;
    }
    return out;
}

} // namespace kelrin
