#pragma once

#include "config/FontSpec.h"
#include "ui/WindowKind.h"

namespace kelrin {

class IniFile;

// A child window's fonts from the profile's Fonts section: the console's by window kind
// (Channel, DCC, or Query for the other kinds), the nick list's and the input's. Keys the
// profile lacks keep the built-in fonts given.
struct ChildFonts {
    TFontSpec Console;
    TFontSpec NickList;
    TFontSpec Input;
};

ChildFonts LoadChildFonts(const IniFile& profile, TWindowKind kind, const ChildFonts& builtIn);

} // namespace kelrin
