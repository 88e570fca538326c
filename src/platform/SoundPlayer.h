#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace kelrin {

// The media device that plays sound files.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Starts playing the file in place of anything playing; the player's error text when it
    // cannot.
    virtual std::optional<std::string> play(const std::filesystem::path& file) = 0;
    virtual bool isPlaying() const = 0;
};

} // namespace kelrin
