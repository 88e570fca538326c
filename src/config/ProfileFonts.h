#pragma once

#include "config/FontSpec.h"
#include "config/IniFile.h"

#include <array>
#include <string_view>

namespace kelrin {

// Which font of a profile's section Fonts: the consoles of channel, DCC chat, query and
// server windows, the nick lists and the input lines.
enum class ProfileFont { Channel, DCC, Query, Status, NickList, Input };

inline constexpr std::array<ProfileFont, 6> allProfileFonts = {
    ProfileFont::Channel, ProfileFont::DCC,      ProfileFont::Query,
    ProfileFont::Status,  ProfileFont::NickList, ProfileFont::Input};

// The key prefix in section Fonts: "Channel", "DCC", ... "Input".
std::string_view profileFontName(ProfileFont which);

// Reads which + "Name", "CharSet", "Color", "Size" and "Style"; a missing key keeps the
// value the font already has, so callers pass in their built-in font. Style bits other than
// bold, italic, underline and strike-out are dropped.
void loadFont(const IniFile& file, ProfileFont which, TFontSpec& font);
void saveFont(IniFile& file, ProfileFont which, const TFontSpec& font);

} // namespace kelrin
