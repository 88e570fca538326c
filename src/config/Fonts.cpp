/*
 * Reads and writes a font in section Fonts under keys made of the kind's name and a part, such as
 * "ChannelSize" or "InputColor"; each read falls back to the value the font already has.
 */
#include "config/Fonts.h"

namespace kelrin {

namespace {

constexpr const char* section = "Fonts";

// Joins without a separator: FontKind::DCC and "Size" give "DCCSize".
std::string key(FontKind kind, std::string_view part) {
    return std::string(fontKindName(kind)) + std::string(part);
}

} // namespace

std::string_view fontKindName(FontKind kind) {
    switch (kind) {
    case FontKind::Channel:
        return "Channel";
    case FontKind::DCC:
        return "DCC";
    case FontKind::Query:
        return "Query";
    case FontKind::Status:
        return "Status";
    case FontKind::NickList:
        return "NickList";
    case FontKind::Input:
        return "Input";
    }
    // Reached only for a value outside the enum; the empty name leaves keys of the bare part
    // names.
    return {};
}

void loadFont(const IniFile& file, FontKind kind, FontSpec& font) {
    font.Name = file.readString(section, key(kind, "Name"), font.Name);
    font.CharSet = file.readInteger(section, key(kind, "CharSet"), font.CharSet);
    font.Color = file.readColor(section, key(kind, "Color"), font.Color);
    font.Size = file.readInteger(section, key(kind, "Size"), font.Size);
    font.Style = file.readInteger(section, key(kind, "Style"), font.Style);
}

void saveFont(IniFile& file, FontKind kind, const FontSpec& font) {
    // Writes all five keys, so a saved font reads back whole.
    file.writeString(section, key(kind, "Name"), font.Name);
    file.writeInteger(section, key(kind, "CharSet"), font.CharSet);
    file.writeColor(section, key(kind, "Color"), font.Color);
    file.writeInteger(section, key(kind, "Size"), font.Size);
    file.writeInteger(section, key(kind, "Style"), font.Style);
}

} // namespace kelrin
