#include "ui/ChildFonts.h"

#include "config/Fonts.h"

namespace kelrin {

namespace {

FontKind consoleFontKind(TWindowKind kind) {
    switch (kind) {
    case TWindowKind::wtChannel:
        return FontKind::Channel;
    case TWindowKind::wtDCCChat:
        return FontKind::DCC;
    default:
        return FontKind::Query;
    }
}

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

ChildFonts LoadChildFonts(const IniFile& profile, TWindowKind kind, const ChildFonts& builtIn) {
    return {load(profile, consoleFontKind(kind), builtIn.Console),
            load(profile, FontKind::NickList, builtIn.NickList),
            load(profile, FontKind::Input, builtIn.Input)};
}

} // namespace kelrin
