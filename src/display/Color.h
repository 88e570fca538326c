#pragma once

#include <cstdint>

namespace kelrin {

// A colour value: 0x00BBGGRR (red in the low byte) for a plain colour; top byte 0x80 for a
// system colour of the platform whose index is the low byte. Settings store it as a signed
// decimal, so it is a signed 32-bit number.
using TColor = std::int32_t;

constexpr TColor rgb(int red, int green, int blue) {
    return static_cast<TColor>((blue & 0xFF) << 16 | (green & 0xFF) << 8 | (red & 0xFF));
}

constexpr TColor systemColor(int index) {
    return static_cast<TColor>(0x80000000u | static_cast<std::uint32_t>(index & 0xFF));
}

constexpr bool isSystemColor(TColor color) {
    return (static_cast<std::uint32_t>(color) >> 24) == 0x80;
}

inline constexpr TColor clWindow = systemColor(5);
inline constexpr TColor clWindowText = systemColor(8);
inline constexpr TColor clHighlight = systemColor(13);
inline constexpr TColor clHighlightText = systemColor(14);

// The platform's system colours as 0x00BBGGRR, filled by the front end from its theme.
class SystemColors {
public:
    virtual ~SystemColors() = default;
    virtual std::uint32_t rgbOf(int index) const = 0;
};

// The classic desktop scheme: what a console shows before a front end gives its own.
class ClassicSystemColors : public SystemColors {
public:
    std::uint32_t rgbOf(int index) const override;
};

// The colour to draw: a system colour through the table, a plain one as it is (top byte
// dropped for any other unknown top byte).
std::uint32_t resolveColor(TColor color, const SystemColors& system);
// 255 - c per channel.
std::uint32_t complementRgb(std::uint32_t rgb);
// Each channel c becomes min(255, c + c * 100 / 255), rounded: the light edge of a glyph.
std::uint32_t lighterTintRgb(std::uint32_t rgb);

} // namespace kelrin
