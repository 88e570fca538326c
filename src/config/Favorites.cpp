#include "config/Favorites.h"

#include <algorithm>

namespace kelrin {

namespace {

constexpr const char* section = "Favorites";

// A channel named like one of the section's own keys would overwrite it with its
// description, so such a description is not stored.
bool ownKey(std::string_view name) {
    if (equalsIgnoreCase(name, "Count") || equalsIgnoreCase(name, "AutoClose"))
        return true;
    return !name.empty() &&
           std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

void FavoritesSettings::load(const IniFile& file) {
    Channels.clear();
    for (const std::string& channel : file.readList(section)) {
        std::string description = ownKey(channel) ? "" : file.readString(section, channel);
        Channels.push_back({channel, description});
    }
    AutoClose = file.readBool(section, "AutoClose", false);
}

void FavoritesSettings::save(IniFile& file) const {
    file.eraseSection(section);
    std::vector<std::string> names;
    for (const Favorite& favorite : Channels)
        names.push_back(favorite.channel);
    file.writeList(section, names);
    for (const Favorite& favorite : Channels) {
        if (!ownKey(favorite.channel) && !favorite.description.empty())
            file.writeString(section, favorite.channel, favorite.description);
    }
    file.writeBool(section, "AutoClose", AutoClose);
}

} // namespace kelrin
