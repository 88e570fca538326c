/*
 * Reads and writes one font's Name, CharSet, Color, Size and Style in the Fonts section, under
 * keys formed from the font's name and the part, such as "ChannelSize". loadFont passes each
 * field's current value as fallback, so a missing or unreadable key leaves it unchanged.
 */
#include "config/ProfileFonts.h"

#include <string>

namespace kelrin {

namespace {

constexpr const char* section = "Fonts";
constexpr int knownStyles = fsBold | fsItalic | fsUnderline | fsStrikeOut;

std::string key(ProfileFont which, std::string_view part) {
    return std::string(profileFontName(which)) + std::string(part);
}

} // namespace

std::string_view profileFontName(ProfileFont which) {
    switch (which) {
    case ProfileFont::Channel:
        return "Channel";
    case ProfileFont::DCC:
        return "DCC";
    case ProfileFont::Query:
        return "Query";
    case ProfileFont::Status:
        return "Status";
    case ProfileFont::NickList:
        return "NickList";
    case ProfileFont::Input:
        return "Input";
    }
    // A value outside the enum gives an empty name, so its keys would be just "Name", "Size" and
    // so on.
    return {};
}

void loadFont(const IniFile& file, ProfileFont which, TFontSpec& font) {
    font.Name = file.readString(section, key(which, "Name"), font.Name);
    font.CharSet = file.readInteger(section, key(which, "CharSet"), font.CharSet);
    font.Color = file.readColor(section, key(which, "Color"), font.Color);
    font.Size = file.readInteger(section, key(which, "Size"), font.Size);
    const int style = file.readInteger(section, key(which, "Style"), font.Style);
    // Bits outside the four known style flags are cleared before the cast.
    font.Style = static_cast<TFontStyles>(style & knownStyles);
}

void saveFont(IniFile& file, ProfileFont which, const TFontSpec& font) {
    file.writeString(section, key(which, "Name"), font.Name);
    file.writeInteger(section, key(which, "CharSet"), font.CharSet);
    file.writeColor(section, key(which, "Color"), font.Color);
    file.writeInteger(section, key(which, "Size"), font.Size);
    file.writeInteger(section, key(which, "Style"), font.Style);
}

} // namespace kelrin
