/*
 * Keeps the 36 named colours of the display in an array indexed by NamedColor, starting from the
 * defaults in kEntries, and moves them to and from the Colors section of a profile. Lookups by
 * name scan kEntries without regard to case, so the table's order must match the enum: the
 * position found for a name is the position in m_colors.
 */
#include "display/NamedColors.h"

#include "base/AsciiCase.h"
#include "config/IniFile.h"

namespace kelrin {

namespace {

constexpr std::string_view kSection = "Colors";

struct Entry {
    std::string_view name;
    TColor color;
};

constexpr std::array<Entry, kNamedColorCount> kEntries = {{
    {"clOutputBg", clWindow},
    {"clOutputFg", clWindowText},
    {"clNickListFG", clWindowText},
    {"clNickListBG", clWindow},
    {"clInputFG", clWindowText},
    {"clInputBG", clWindow},
    {"clHyperLink", rgb(0x00, 0x80, 0x00)},
    {"clMyText", clWindowText},
    {"clAction", rgb(0x00, 0x80, 0x80)},
    {"clJoin", rgb(0x00, 0x80, 0x00)},
    {"clPart", rgb(0x00, 0x00, 0x80)},
    {"clQuit", rgb(0x00, 0x00, 0x80)},
    {"clPrivMsg", rgb(0x80, 0x80, 0x80)},
    {"clNotice", rgb(0x80, 0x00, 0x00)},
    {"clTopic", rgb(0x00, 0x80, 0x00)},
    {"clMode", rgb(0x00, 0x80, 0x00)},
    {"clKick", rgb(0xFF, 0x00, 0x00)},
    {"clCtcp", rgb(0x80, 0x00, 0x00)},
    {"clDCC", rgb(0x80, 0x00, 0x00)},
    {"clNick", rgb(0x00, 0x00, 0xFF)},
    {"clError", rgb(0x80, 0x00, 0x00)},
    {"clStatus", rgb(0x00, 0x00, 0x80)},
    {"clIRCX", rgb(0x80, 0x80, 0x00)},
    {"clMedia", rgb(0x80, 0x00, 0x80)},
    {"clNotify", rgb(0x00, 0x00, 0xFF)},
    {"clOpnotice", rgb(0x80, 0x00, 0x80)},
    {"clBoldText", clWindowText},
    {"clItalicText", clWindowText},
    {"clNickListOps", rgb(0x80, 0x00, 0x00)},
    {"clNickListHalfOps", rgb(0xFF, 0x80, 0x40)},
    {"clNickListVoice", rgb(0x00, 0x80, 0x00)},
    {"clNickListOwner", rgb(0x80, 0x00, 0x80)},
    {"clNickListNotify", rgb(0x00, 0x80, 0x80)},
    {"clNickListIgnored", rgb(0xFF, 0x00, 0x00)},
    {"clNickListProtected", rgb(0x80, 0x80, 0x00)},
    {"clTimestamp", rgb(0x80, 0x80, 0x80)},
}};

// A linear scan over the 36 entries; the first name equal ignoring case wins, so "CLJOIN" finds
// clJoin at 9.
std::optional<int> indexOf(std::string_view name) {
    for (int i = 0; i < kNamedColorCount; ++i) {
        if (equalsIgnoreCase(kEntries[i].name, name))
            return i;
    }
    return std::nullopt;
}

} // namespace

// Starting from the defaults is what lets Load keep a default for each key the profile lacks.
TNamedColors::TNamedColors() {
    for (int i = 0; i < kNamedColorCount; ++i)
        m_colors[i] = kEntries[i].color;
}

bool TNamedColors::SetColorByName(std::string_view name, TColor color) {
    const std::optional<int> index = indexOf(name);
    if (index)
        m_colors[*index] = color;
    // The result tells whether the name was found, not whether the colour changed.
    return index.has_value();
}

std::optional<TColor> TNamedColors::ColorByName(std::string_view name) const {
    const std::optional<int> index = indexOf(name);
    return index ? std::optional<TColor>(m_colors[*index]) : std::nullopt;
}

void TNamedColors::Load(const IniFile& file) {
    for (int i = 0; i < kNamedColorCount; ++i)
        m_colors[i] = file.readColor(kSection, kEntries[i].name, m_colors[i]);
}

void TNamedColors::Save(IniFile& file) const {
    // All 36 keys are written, defaults included, under the names in kEntries.
    for (int i = 0; i < kNamedColorCount; ++i)
        file.writeColor(kSection, kEntries[i].name, m_colors[i]);
}

// The enumerator's value is used directly as the position in kEntries.
std::string_view TNamedColors::NameOf(NamedColor which) {
    return kEntries[static_cast<int>(which)].name;
}

TColor TNamedColors::DefaultOf(NamedColor which) {
    return kEntries[static_cast<int>(which)].color;
}

} // namespace kelrin
