// The game's sounds: every name the game plays has a WAV from the generator, of a sane length and
// level; loops join without a click; the generator is deterministic and names the line of a mistake.

#ifdef ZORVEK_SOUNDGEN

#include "game/usounds.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

enum class Kind { Effect, Loop, Once };

struct Expected {
    const char* name;
    Kind kind;
};

// Every sound the game names: its effects and screen music, and the level music of the level texts.
const Expected gameSounds[] = {
    {nomsSons::saut, Kind::Effect},         {nomsSons::diamant, Kind::Effect},
    {nomsSons::nourriture, Kind::Effect},   {nomsSons::vie, Kind::Effect},
    {nomsSons::console, Kind::Effect},      {nomsSons::toucheJoueur, Kind::Effect},
    {nomsSons::toucheEnnemi, Kind::Effect}, {nomsSons::ennemiMeurt, Kind::Effect},
    {nomsSons::coup, Kind::Effect},         {nomsSons::tomber, Kind::Effect},
    {nomsSons::joueurMeurt, Kind::Effect},  {nomsSons::clic, Kind::Effect},
    {nomsSons::musiqueBoss, Kind::Loop},    {nomsSons::musiqueGameOver, Kind::Once},
    {nomsSons::musiqueBonus, Kind::Loop},   {nomsSons::musiqueIntro, Kind::Once},
    {nomsSons::musiqueMenu, Kind::Loop},    {nomsSons::musiqueHistoire, Kind::Loop},
    {"AAPMusic01_Looped", Kind::Loop},      {"AAPMusic02_Looped", Kind::Loop},
    {"AAPMusic03_Looped", Kind::Loop},      {"AAPMusic04_Looped", Kind::Loop},
    {"AAPMusic06_Looped", Kind::Loop},      {"ItalianMom", Kind::Loop},
};

struct Wav {
    int rate = 0, channels = 0, bits = 0;
    std::vector<std::int16_t> samples; // interleaved

    size_t frames() const { return channels ? samples.size() / channels : 0; }
    double seconds() const { return rate ? static_cast<double>(frames()) / rate : 0.0; }
    double at(size_t frame, int channel) const { return samples[frame * channels + channel] / 32768.0; }
};

std::uint32_t little(const QByteArray& b, qsizetype at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<std::uint8_t>(b[at + i]);
    return v;
}

std::optional<Wav> readWav(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray b = f.readAll();
    if (b.size() < 12 || b.left(4) != "RIFF" || b.mid(8, 4) != "WAVE")
        return std::nullopt;
    Wav w;
    for (qsizetype at = 12; at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        const auto size = static_cast<qsizetype>(little(b, at + 4, 4));
        if (at + 8 + size > b.size())
            return std::nullopt;
        if (id == "fmt " && size >= 16 && little(b, at + 8, 2) == 1) {
            w.channels = static_cast<int>(little(b, at + 10, 2));
            w.rate = static_cast<int>(little(b, at + 12, 4));
            w.bits = static_cast<int>(little(b, at + 22, 2));
        } else if (id == "data") {
            for (qsizetype i = 0; i + 1 < size; i += 2)
                w.samples.push_back(static_cast<std::int16_t>(little(b, at + 8 + i, 2)));
        }
        at += 8 + size + (size & 1);
    }
    if (w.channels < 1 || w.bits != 16)
        return std::nullopt;
    return w;
}

double toDb(double v) {
    return 20.0 * std::log10(std::max(v, 1e-9));
}

double peakDb(const Wav& w) {
    int peak = 0;
    for (const std::int16_t s : w.samples)
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    return toDb(peak / 32768.0);
}

double rmsDb(const Wav& w) {
    double sum = 0;
    for (const std::int16_t s : w.samples)
        sum += (s / 32768.0) * (s / 32768.0);
    return toDb(std::sqrt(sum / static_cast<double>(std::max<size_t>(w.samples.size(), 1))));
}

// A loop clicks when the step from its last sample to its first is larger than any step the
// sound itself takes within 10 ms either side (and larger than a hundredth of full scale).
bool clicksAtSeam(const Wav& w) {
    const size_t n = w.frames(), span = static_cast<size_t>(w.rate / 100);
    for (int c = 0; c < w.channels; ++c) {
        double around = 0.01;
        for (size_t k = 0; k + 1 < span && k + 2 < n; ++k) {
            around = std::max(around, std::abs(w.at(k + 1, c) - w.at(k, c)));
            around = std::max(around, std::abs(w.at(n - 1 - k, c) - w.at(n - 2 - k, c)));
        }
        if (std::abs(w.at(0, c) - w.at(n - 1, c)) > around)
            return true;
    }
    return false;
}

struct Outcome {
    int exitCode = -1;
    QString errors;
};

Outcome soundgen(const QString& sources, const QString& out, const QStringList& only = {}) {
    QStringList args = {"--sources", sources, "--out", out};
    for (const QString& name : only)
        args << "--only" << name;
    QProcess p;
    p.start(ZORVEK_SOUNDGEN, args);
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardError())};
}

// Every sound, made once per test process into a temporary folder.
struct Generated {
    QTemporaryDir dir;
    Outcome run;

    Generated() : run(soundgen(ZORVEK_SOUND_SOURCES, dir.path())) {}
    QString wav(const QString& name) const { return dir.filePath(name + ".wav"); }
};

const Generated& generated() {
    static const Generated g;
    return g;
}

TEST(Sounds, EveryGameSoundHasAWavOfSaneLengthAndLevel) {
    ASSERT_EQ(generated().run.exitCode, 0) << generated().run.errors.toStdString();
    std::vector<double> musicRms;
    for (const Expected& e : gameSounds) {
        SCOPED_TRACE(e.name);
        const auto wav = readWav(generated().wav(e.name));
        ASSERT_TRUE(wav.has_value());
        EXPECT_TRUE(wav->rate == 44100 || (wav->rate == 22050 && e.kind == Kind::Effect));
        const double s = wav->seconds();
        if (e.kind == Kind::Effect) {
            EXPECT_TRUE(s >= 0.1 && s <= 1.5) << s;
            EXPECT_GT(peakDb(*wav), -12.0);
        } else {
            EXPECT_TRUE(e.kind == Kind::Loop ? (s >= 30 && s <= 90) : (s >= 3 && s <= 15)) << s;
            musicRms.push_back(rmsDb(*wav));
        }
        EXPECT_LT(peakDb(*wav), -1.0);
        if (e.kind != Kind::Loop) { // a sound that plays once dies away rather than stopping dead
            EXPECT_LT(std::abs(wav->at(wav->frames() - 1, 0)), 0.001);
        }
    }
    const auto [quietest, loudest] = std::minmax_element(musicRms.begin(), musicRms.end());
    EXPECT_LT(*loudest - *quietest, 3.0) << "music levels differ between tracks";
}

// A sources folder holding one file besides the shared drum kit.
bool writeSources(const QTemporaryDir& dir, const QString& file, const QByteArray& text) {
    QDir(dir.path()).mkpath("effects");
    QDir(dir.path()).mkpath("music");
    QFile f(dir.filePath(file));
    return QFile::copy(QString(ZORVEK_SOUND_SOURCES) + "/drums.kit", dir.filePath("drums.kit")) &&
           f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

TEST(Sounds, LoopsJoinWithoutAClick) {
    // A bell struck on the last step, with an echo: both ring on past the end of the loop, so they
    // must sound again at its start rather than be cut off.
    QTemporaryDir src, out;
    ASSERT_TRUE(writeSources(src, "music/bell.score",
                             "tempo 120\nloop on\necho 0.5 0.5\n"
                             "instrument bell sine attack=0.01 decay=2 sustain=0 release=0.5 echo=0.5\n"
                             "pattern A\nbell . . . . . . . . . . . . . . . C5\nsong A\n"));
    ASSERT_EQ(soundgen(src.path(), out.path()).exitCode, 0);
    const auto bell = readWav(out.filePath("bell.wav"));
    ASSERT_TRUE(bell.has_value());
    EXPECT_FALSE(clicksAtSeam(*bell));
    EXPECT_GT(std::abs(bell->at(bell->rate / 200, 0)), 0.01) << "the ringing bell should wrap to the start";

    for (const Expected& e : gameSounds) {
        if (e.kind != Kind::Loop)
            continue;
        SCOPED_TRACE(e.name);
        const auto wav = readWav(generated().wav(e.name));
        ASSERT_TRUE(wav.has_value());
        EXPECT_FALSE(clicksAtSeam(*wav));
    }
}

// Every score of the sources that loops, so that a new track is checked without being listed.
QStringList loopingScores() {
    QStringList out;
    const QDir music(QString(ZORVEK_SOUND_SOURCES) + "/music");
    for (const QString& file : music.entryList({"*.score"}, QDir::Files, QDir::Name)) {
        QFile f(music.filePath(file));
        if (f.open(QIODevice::ReadOnly | QIODevice::Text) &&
            QString::fromUtf8(f.readAll()).split('\n').contains("loop on"))
            out << QFileInfo(file).completeBaseName();
    }
    return out;
}

TEST(Sounds, EveryLoopStartsAndEndsOnSilence) {
    // A player starts the file from silence and joins its end to its start: a loop that begins or
    // ends away from zero clicks at both, however smooth the seam is.
    ASSERT_EQ(generated().run.exitCode, 0) << generated().run.errors.toStdString();
    const QStringList loops = loopingScores();
    ASSERT_TRUE(loops.contains(nomsSons::musiqueBoss) && loops.contains("AAPMusic04_Looped"));
    for (const QString& name : loops) {
        SCOPED_TRACE(name.toStdString());
        const auto wav = readWav(generated().wav(name));
        ASSERT_TRUE(wav.has_value());
        for (int c = 0; c < wav->channels; ++c) {
            EXPECT_LE(std::abs(wav->at(0, c)), 2 / 32768.0) << "channel " << c << " starts away from zero";
            EXPECT_LE(std::abs(wav->at(wav->frames() - 1, c)), 2 / 32768.0)
                << "channel " << c << " ends away from zero";
        }
        EXPECT_FALSE(clicksAtSeam(*wav));
    }
}

TEST(Sounds, GenerationIsDeterministic) {
    // Noise, a drum kit, an echo and a sound that plays once: everything that could drift.
    const QStringList names = {nomsSons::coup, nomsSons::musiqueMenu, "AAPMusic04_Looped",
                               nomsSons::musiqueIntro};
    QTemporaryDir first, second;
    ASSERT_EQ(soundgen(ZORVEK_SOUND_SOURCES, first.path(), names).exitCode, 0);
    ASSERT_EQ(soundgen(ZORVEK_SOUND_SOURCES, second.path(), names).exitCode, 0);
    for (const QString& name : names) {
        QFile a(first.filePath(name + ".wav")), b(second.filePath(name + ".wav"));
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_TRUE(a.readAll() == b.readAll()) << name.toStdString();
    }
}

TEST(SoundSources, AMistakeIsReportedWithItsLineAndMakesNoSound) {
    struct Case {
        const char* file;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"effects/typo.sfx", "rate 22050\nlayer square freq=440 dur=0.1 sustian=0.5\n", "typo.sfx:2"},
        {"music/uneven.score",
         "instrument lead square\ninstrument bass triangle\npattern A\nlead C4 - - -\nbass C2 - -\nsong A\n",
         "uneven.score:5"},
        {"music/chord.score", "instrument lead square\npattern A\nlead C4:maj9 - - -\nsong A\n",
         "chord.score:3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        QTemporaryDir src, out;
        ASSERT_TRUE(writeSources(src, c.file, c.text));
        const Outcome run = soundgen(src.path(), out.path());
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.errors.contains(c.message)) << run.errors.toStdString();
        EXPECT_TRUE(QDir(out.path()).entryList({"*.wav"}).isEmpty());
    }
}

} // namespace

#endif
