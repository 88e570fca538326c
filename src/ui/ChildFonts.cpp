/*
 * Builds a child window's three fonts by starting from the built-in ones and letting loadFont
 * overwrite each with the profile's entry; the window kind picks which profile entry the console
 * uses.
 */
#include "ui/ChildFonts.h"

#include "config/ProfileFonts.h"

namespace kelrin {

namespace {

ProfileFont consoleFont(TWindowKind kind) {
    switch (kind) {
    case TWindowKind::wtChannel:
        return ProfileFont::Channel;
    case TWindowKind::wtDCCChat:
        return ProfileFont::DCC;
    default:
        return ProfileFont::Query;
    }
}

// The font is taken by value, so the caller's built-in set is never changed.
TFontSpec load(const IniFile& profile, ProfileFont which, TFontSpec font) {
    loadFont(profile, which, font);
    return font;
}

} // namespace

ChildFonts LoadChildFonts(const IniFile& profile, TWindowKind kind, const ChildFonts& builtIn) {
    return {load(profile, consoleFont(kind), builtIn.Console),
            load(profile, ProfileFont::NickList, builtIn.NickList),
            load(profile, ProfileFont::Input, builtIn.Input)};
}

} // namespace kelrin
