#pragma once

#include "config/IniFile.h"

#include <string>
#include <string_view>
#include <vector>

namespace kelrin {

struct Favorite {
    std::string channel;
    std::string description; // empty when none was given

    bool operator==(const Favorite&) const = default;
};

// A profile's favourite channels, section Favorites: the channel names as a list, and for
// each channel a key of its name holding its description.
struct FavoritesSettings {
    std::vector<Favorite> Channels;
    bool AutoClose = false; // close the favourites dialog after joining

    // What the dialog shows for a favourite without a description.
    static constexpr std::string_view noDescription = "(No Description)";

    void load(const IniFile& file);
    // Erases the section and writes it afresh.
    void save(IniFile& file) const;
};

} // namespace kelrin
