#pragma once

#include "platform/SoundPlayer.h"

#include <memory>

class QAudioOutput;
class QMediaPlayer;

namespace kelrin {

// Sound files through Qt Multimedia, on the default audio output. The player is made at the
// first sound, so a program that plays none never loads a media back end.
class QtSoundPlayer : public SoundPlayer {
public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;

    // Errors the player reports while starting; those found later while decoding are not.
    std::optional<std::string> play(const std::filesystem::path& file) override;
    bool isPlaying() const override;

private:
    std::unique_ptr<QAudioOutput> m_output;
    std::unique_ptr<QMediaPlayer> m_player;
};

} // namespace kelrin
