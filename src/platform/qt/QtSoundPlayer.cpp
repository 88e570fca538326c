/*
 * Plays sound files through one QMediaPlayer and QAudioOutput pair, which is created on the first
 * play and reused after that.
 */
#include "platform/qt/QtSoundPlayer.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

namespace kelrin {

QtSoundPlayer::QtSoundPlayer() = default;

QtSoundPlayer::~QtSoundPlayer() = default;

std::optional<std::string> QtSoundPlayer::play(const std::filesystem::path& file) {
    if (!m_player) {
        m_output = std::make_unique<QAudioOutput>();
        m_player = std::make_unique<QMediaPlayer>();
        m_player->setAudioOutput(m_output.get());
    }
    // Stopping before setSource means a new file always starts from its beginning, in place of the
    // old sound.
    m_player->stop();
    m_player->setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
    m_player->play();
    if (m_player->error() != QMediaPlayer::NoError)
        return m_player->errorString().toStdString();
    return std::nullopt;
}

bool QtSoundPlayer::isPlaying() const {
    return m_player && m_player->playbackState() == QMediaPlayer::PlayingState;
}

} // namespace kelrin
