/*
 * Plays a sound file through a QMediaPlayer and QAudioOutput, which ensurePlayer makes on first
 * need. Without them, m_silentPlaying and m_silentTime stand in for the playback state and
 * position. m_loaded gates play, stop and setCurrentTime: they do nothing unless the last
 * setFileName named an existing file.
 */
#include "ui/mediaplayer.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

namespace ui {

void selectMediaBackend() {
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

bool MediaPlayer::audioAvailable() {
    if (qEnvironmentVariable("ZORVEK_AUDIO").compare(QLatin1String("off"), Qt::CaseInsensitive) == 0)
        return false;
    // Set on the first call that gets past the switch; a call returning early on "off" does not
    // fill it.
    static const bool hasDevice = !QMediaDevices::audioOutputs().isEmpty();
    return hasDevice;
}

MediaPlayer::MediaPlayer(QObject* parent) : QObject(parent) {}

MediaPlayer::~MediaPlayer() = default;

bool MediaPlayer::ensurePlayer() {
    if (m_player)
        return true;
    if (!audioAvailable())
        return false;
    m_output = std::make_unique<QAudioOutput>();
    // Carries over any volume set before the player existed.
    m_output->setVolume(float(m_volume));
    m_player = std::make_unique<QMediaPlayer>();
    m_player->setAudioOutput(m_output.get());
    return true;
}

void MediaPlayer::setFileName(const QString& path) {
    m_fileName = path;
    m_loaded = !path.isEmpty() && QFileInfo(path).isFile();
    m_silentPlaying = false;
    m_silentTime = 0;
    if (!m_loaded) {
        // An existing player's source is cleared so it no longer refers to the old file.
        if (m_player)
            m_player->setSource(QUrl());
        return;
    }
    // When audio is unavailable the file still counts as loaded and the player runs in silent
    // mode.
    if (ensurePlayer())
        m_player->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

MediaPlayer::State MediaPlayer::state() const {
    if (!m_loaded)
        return State::Unavailable;
    if (!m_player)
        return m_silentPlaying ? State::Playing : State::Stopped;
    // A file that exists but cannot be decoded reports Unavailable.
    if (m_player->mediaStatus() == QMediaPlayer::InvalidMedia)
        return State::Unavailable;
    return m_player->playbackState() == QMediaPlayer::PlayingState ? State::Playing : State::Stopped;
}

qint64 MediaPlayer::currentTime() const {
    return m_player ? m_player->position() : m_silentTime;
}

void MediaPlayer::setCurrentTime(qint64 ms) {
    if (!m_loaded)
        return;
    // Negative positions become 0.
    ms = std::max<qint64>(0, ms);
    if (m_player)
        m_player->setPosition(ms);
    else
        m_silentTime = ms;
}

void MediaPlayer::setVolume(double volume) {
    // 1.5 becomes 1 and -0.2 becomes 0.
    m_volume = std::clamp(volume, 0.0, 1.0);
    if (m_output)
        m_output->setVolume(float(m_volume));
}

void MediaPlayer::play() {
    if (!m_loaded)
        return;
    if (m_player)
        m_player->play();
    else
        m_silentPlaying = true;
}

void MediaPlayer::stop() {
    if (!m_loaded)
        return;
    if (m_player)
        m_player->stop();
    else
        m_silentPlaying = false;
}

} // namespace ui
