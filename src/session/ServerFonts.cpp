/*
 * Builds the server window's console and input fonts, each starting from a default, the given
 * console font or 8-point Tahoma, that loadFont may replace from the profile.
 */
#include "session/ServerFonts.h"

#include "config/ProfileFonts.h"

namespace kelrin {

namespace {

const TFontSpec kInputFont{"Tahoma", 8};

TFontSpec load(const IniFile& profile, ProfileFont which, TFontSpec font) {
    loadFont(profile, which, font);
    return font;
}

} // namespace

ServerFonts LoadServerFonts(const IniFile& profile, const TFontSpec& console) {
    return {load(profile, ProfileFont::Status, console),
            load(profile, ProfileFont::Input, kInputFont)};
}

} // namespace kelrin
