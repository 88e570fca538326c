#pragma once

#include "config/IniFile.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kelrin {

enum class FontKind { Channel, DCC, Query, Status, NickList, Input };

inline constexpr std::array<FontKind, 6> allFontKinds = {FontKind::Channel,  FontKind::DCC,
                                                         FontKind::Query,    FontKind::Status,
                                                         FontKind::NickList, FontKind::Input};

// The key prefix of a kind in section Fonts: "Channel", "DCC", ... "Input".
std::string_view fontKindName(FontKind kind);

struct FontSpec {
    enum Style { Bold = 1, Italic = 2, Underline = 4, StrikeOut = 8 };

    std::string Name;
    int CharSet = 1;
    std::int32_t Color = 0;
    int Size = 8;  // points
    int Style = 0; // a set of Style bits

    bool operator==(const FontSpec&) const = default;
};

// Reads kind + "Name", "CharSet", "Color", "Size" and "Style"; a missing key keeps the
// value the font already has, so callers pass in their built-in font.
void loadFont(const IniFile& file, FontKind kind, FontSpec& font);
void saveFont(IniFile& file, FontKind kind, const FontSpec& font);

} // namespace kelrin
