/*
 * Builds a table of system colours from a Qt palette. Every slot starts with its
 * ClassicSystemColors value. Then each slot listed in kRoles takes its role's colour from the
 * Active group, and the grey-text slot takes the Disabled group's text colour. Colours are stored
 * in the order bgrOf gives.
 */
#include "gui/PaletteSystemColors.h"

#include "gui/QtColors.h"

#include <utility>

namespace kelrin {

namespace {

// Desktop system colour index and the palette role that plays its part.
constexpr std::pair<int, QPalette::ColorRole> kRoles[] = {
    {0, QPalette::Button},
    {2, QPalette::Highlight},
    {4, QPalette::Window},
    {5, QPalette::Base},
    {6, QPalette::Shadow},
    {7, QPalette::WindowText},
    {8, QPalette::Text},
    {9, QPalette::HighlightedText},
    {10, QPalette::Window},
    {11, QPalette::Window},
    {12, QPalette::Dark},
    {13, QPalette::Highlight},
    {14, QPalette::HighlightedText},
    {15, QPalette::Button},
    {16, QPalette::Dark},
    {18, QPalette::ButtonText},
    {20, QPalette::Light},
    {21, QPalette::Shadow},
    {22, QPalette::Midlight},
    {23, QPalette::ToolTipText},
    {24, QPalette::ToolTipBase},
    {26, QPalette::Link},
};
constexpr int kGrayText = 17;

} // namespace

PaletteSystemColors::PaletteSystemColors(const QPalette& palette) {
    load(palette);
}

void PaletteSystemColors::load(const QPalette& palette) {
    const ClassicSystemColors classic;
    // Classic values go in first, so slots absent from kRoles keep them.
    for (int i = 0; i < static_cast<int>(m_colors.size()); ++i)
        m_colors[i] = classic.rgbOf(i);
    for (const auto& [index, role] : kRoles)
        m_colors[index] = bgrOf(palette.color(QPalette::Active, role).rgb());
    // This slot is set on its own because it reads the Disabled group, not Active.
    m_colors[kGrayText] = bgrOf(palette.color(QPalette::Disabled, QPalette::Text).rgb());
}

std::uint32_t PaletteSystemColors::rgbOf(int index) const {
    // An index outside the table gives 0.
    return (index >= 0 && index < static_cast<int>(m_colors.size())) ? m_colors[index] : 0;
}

} // namespace kelrin
