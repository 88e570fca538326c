#pragma once

#include "display/ConsoleTypes.h"

namespace kelrin {

class IniFile;

// The server window's fonts from the profile's Fonts section: the console's (kind Status)
// and the input line's (kind Input). Keys the profile lacks keep the console's font given
// and an 8-point Tahoma input.
struct ServerFonts {
    TFontSpec Console;
    TFontSpec Input;
};

ServerFonts LoadServerFonts(const IniFile& profile, const TFontSpec& console);

} // namespace kelrin
