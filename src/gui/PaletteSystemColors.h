#pragma once

#include "display/Color.h"

#include <QPalette>

#include <array>
#include <cstdint>

namespace kelrin {

// System colours (window, window text, highlight...) taken from a widget's palette, so a
// console follows the desktop's theme; indices the palette has no role for keep the classic
// scheme.
class PaletteSystemColors : public SystemColors {
public:
    explicit PaletteSystemColors(const QPalette& palette = QPalette());
    void load(const QPalette& palette);
    std::uint32_t rgbOf(int index) const override;

private:
    std::array<std::uint32_t, 31> m_colors{};
};

} // namespace kelrin
