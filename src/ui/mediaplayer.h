#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QAudioOutput;
class QMediaPlayer;

namespace ui {

// One sound, loaded once from a file and replayed on demand. The Qt player behind it is made on first
// use. Without an audio device (or with ZORVEK_AUDIO=off) nothing is made and nothing sounds: a loaded
// file then reports Playing from play() until stop(), since nothing can end it.
class MediaPlayer : public QObject {
    Q_OBJECT
public:
    enum class State { Unavailable, Playing, Stopped };

    explicit MediaPlayer(QObject* parent = nullptr);
    ~MediaPlayer() override;
    MediaPlayer(const MediaPlayer&) = delete;
    MediaPlayer& operator=(const MediaPlayer&) = delete;

    QString fileName() const { return m_fileName; }
    // Loads the file; a missing file leaves the player Unavailable. An empty name unloads.
    void setFileName(const QString& path);
    // Unavailable without a loaded file; Stopped once a playing sound reached its end.
    State state() const;
    // Position in milliseconds; 0 rewinds.
    qint64 currentTime() const;
    void setCurrentTime(qint64 ms);
    // 0..1.
    double volume() const { return m_volume; }
    void setVolume(double volume);
    void play();
    void stop();

    // Whether sounds can be heard on this machine (checked once; the env switch every time).
    static bool audioAvailable();

private:
    bool ensurePlayer();

    QString m_fileName;
    std::unique_ptr<QAudioOutput> m_output;
    std::unique_ptr<QMediaPlayer> m_player; // declared after the output: destroyed first
    qint64 m_silentTime = 0;
    double m_volume = 1.0;
    bool m_loaded = false;
    bool m_silentPlaying = false;
};

// Chooses Qt's FFmpeg media back end unless QT_MEDIA_BACKEND is set; call before the application object.
void selectMediaBackend();

} // namespace ui
