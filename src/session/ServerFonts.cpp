#include "session/ServerFonts.h"

#include "config/Fonts.h"

namespace kelrin {

namespace {

const TFontSpec kInputFont{"Tahoma", 8};

// The stored style bits 1, 2 and 4 are the console's; strike-out has no place there.
TFontSpec load(const IniFile& profile, FontKind kind, const TFontSpec& builtIn) {
    FontSpec stored;
    stored.Name = builtIn.Name;
    stored.Size = builtIn.Size;
    stored.Style = builtIn.Style;
    stored.Color = builtIn.Color;
    loadFont(profile, kind, stored);
    return TFontSpec{stored.Name, stored.Size,
                     static_cast<TFontStyles>(stored.Style & (fsBold | fsItalic | fsUnderline)),
                     stored.Color};
}

} // namespace

ServerFonts LoadServerFonts(const IniFile& profile, const TFontSpec& console) {
    return {load(profile, FontKind::Status, console), load(profile, FontKind::Input, kInputFont)};
}

} // namespace kelrin
