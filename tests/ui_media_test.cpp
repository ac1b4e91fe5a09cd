/*
 * Checks the media player's state bookkeeping with audio switched off through an environment
 * variable, and checks that choosing a media backend keeps a value the user set. Playback starts
 * Unavailable, becomes Stopped once an existing file is named, then Playing and Stopped again.
 */
#include "ui/mediaplayer.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using ui::MediaPlayer;

namespace {

// Tests never sound: the player keeps its bookkeeping without a device.
struct SilentAudio {
    // Declared first in each test, so the variable is set before the player exists and is cleared
    // when the test ends.
    SilentAudio() { qputenv("ZORVEK_AUDIO", "off"); }
    ~SilentAudio() { qunsetenv("ZORVEK_AUDIO"); }
};

} // namespace

TEST(UiMedia, MissingFileStaysUnavailable) {
    SilentAudio silent;
    MediaPlayer player;
    EXPECT_EQ(player.state(), MediaPlayer::State::Unavailable);
    // With no such file the state stays Unavailable, and play and seeking are ignored.
    player.setFileName("/nonexistent/sons/coin2.mp3");
    EXPECT_EQ(player.state(), MediaPlayer::State::Unavailable);
    player.play();
    EXPECT_EQ(player.state(), MediaPlayer::State::Unavailable);
    player.setCurrentTime(500);
    EXPECT_EQ(player.currentTime(), 0);
}

TEST(UiMedia, LoadedFileWithoutDevicePlaysUntilStopped) {
    SilentAudio silent;
    QTemporaryDir dir;
    const QString path = dir.filePath("coin2.mp3");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The bytes are not a real sound: with no device, an existing file is enough.
    file.write("not really a sound");
    file.close();

    MediaPlayer player;
    player.setFileName(path);
    EXPECT_EQ(player.fileName(), path);
    EXPECT_EQ(player.state(), MediaPlayer::State::Stopped);
    // Volumes above 1 are held at 1.0.
    player.setVolume(1.5);
    EXPECT_DOUBLE_EQ(player.volume(), 1.0);
    player.play();
    EXPECT_EQ(player.state(), MediaPlayer::State::Playing);
    player.setCurrentTime(0);
    player.stop();
    EXPECT_EQ(player.state(), MediaPlayer::State::Stopped);
    player.setFileName(QString());
    EXPECT_EQ(player.state(), MediaPlayer::State::Unavailable);
}

TEST(UiMedia, BackendChoiceRespectsTheUser) {
    // A backend the user already set is kept; with none set, ffmpeg is chosen.
    const QByteArray saved = qgetenv("QT_MEDIA_BACKEND");
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    ui::selectMediaBackend();
    EXPECT_EQ(qgetenv("QT_MEDIA_BACKEND"), "gstreamer");
    qunsetenv("QT_MEDIA_BACKEND");
    ui::selectMediaBackend();
    EXPECT_EQ(qgetenv("QT_MEDIA_BACKEND"), "ffmpeg");
    qputenv("QT_MEDIA_BACKEND", saved);
}
