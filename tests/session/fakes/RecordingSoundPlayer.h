#pragma once

#include "platform/SoundPlayer.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kelrin::test {

// Records each file played; fails with the error given, when one is.
class RecordingSoundPlayer : public SoundPlayer {
public:
    std::optional<std::string> play(const std::filesystem::path& file) override {
        played.push_back(file);
        return error;
    }
    bool isPlaying() const override { return playing; }

    std::vector<std::filesystem::path> played;
    std::optional<std::string> error;
    bool playing = false;
};

} // namespace kelrin::test
