/*
 * Tests of the game's utility helpers: cutting numbered tiles out of a sheet, copying a zone that
 * overruns its source, loading embedded pictures by name, reading easing names, the application
 * folder and loading sounds. planche builds a sheet whose tile n is filled with grey level n, so
 * one pixel read back from a cut tile tells which tile came out. pixel reads that pixel in a
 * single fixed format. The sound test points the application folder at a temporary folder and
 * passes an empty QString when it is done.
 */
#include "game/usounds.h"
#include "game/uutils.h"
#include "ui/mediaplayer.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A sheet of 32 x 32 tiles whose tile n is filled with the grey level n.
QPixmap planche(int parLigne, int lignes) {
    QImage img(parLigne * 32, lignes * 32, QImage::Format_ARGB32);
    for (int n = 1; n <= parLigne * lignes; ++n) {
        // Tiles are counted from one along each row. With 32 tiles to a row, tile 33 gives n - 1 =
        // 32, so c = 0 and l = 1: the first tile of the second row.
        const int c = (n - 1) % parLigne, l = (n - 1) / parLigne;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                img.setPixel(c * 32 + x, l * 32 + y, qRgb(n, n, n));
    }
    return QPixmap::fromImage(img);
}

QRgb pixel(const QPixmap& p, int x, int y) {
    // Converting to ARGB32 first means the value compared with qRgb and qAlpha has the same format
    // whatever format the pixmap held.
    return p.toImage().convertToFormat(QImage::Format_ARGB32).pixel(x, y);
}

} // namespace

TEST(Tuiles, NumberedFromOneRowByRow) {
    const QPixmap feuille = planche(32, 2);
    struct Cas {
        int numero;
        int gris; // 0 means transparent
    } const cas[] = {{1, 1}, {32, 32}, {33, 33}, {45, 45}, {64, 64}, {65, 0}, {0, 0}, {-3, 0}};
    for (const Cas& c : cas) {
        const QPixmap t = extraireTuile(c.numero, 32, 32, feuille);
        ASSERT_EQ(t.size(), QSize(32, 32)) << c.numero;
        const QRgb p = pixel(t, 5, 5);
        if (c.gris == 0)
            EXPECT_EQ(qAlpha(p), 0) << c.numero;
        else
            EXPECT_EQ(p, qRgb(c.gris, c.gris, c.gris)) << c.numero;
    }
}

TEST(Tuiles, ZeroSizesGiveNothingInsteadOfDividingByZero) {
    const QPixmap feuille = planche(2, 1);
    // A zero in either size argument gives a null pixmap, while a null sheet with valid sizes
    // still gives a 32 x 32 tile.
    EXPECT_TRUE(extraireTuile(1, 32, 0, feuille).isNull());
    EXPECT_TRUE(extraireTuile(1, 0, 2, feuille).isNull());
    EXPECT_EQ(extraireTuile(1, 32, 2, QPixmap()).size(), QSize(32, 32));
}

TEST(Tuiles, CopyIsClippedToTheSource) {
    const QPixmap feuille = planche(2, 1); // 64 x 32
    // The sheet is only 64 wide, so from x 48 just 16 columns exist. The copy keeps the asked 32 x
    // 40 size: columns 0 to 15 hold tile 2, which is grey 2, and column 20 and rows from 32 down
    // stay transparent.
    const QPixmap zone = copierZone(feuille, 48, 0, 32, 40);
    ASSERT_EQ(zone.size(), QSize(32, 40));
    EXPECT_EQ(pixel(zone, 0, 0), qRgb(2, 2, 2));
    EXPECT_EQ(qAlpha(pixel(zone, 20, 0)), 0);
    EXPECT_EQ(qAlpha(pixel(zone, 0, 35)), 0);
    // A zero width gives a null pixmap, not an empty 0 x 10 one.
    EXPECT_TRUE(copierZone(feuille, 0, 0, 0, 10).isNull());
}

TEST(Images, ResourceNamesIgnoreCaseFolderAndNeedPng) {
    QPixmap b;
    // The folder and the letter case are ignored, but the name must end in .png. Each refused load
    // leaves the pixmap it was given untouched, so garde keeps its 3 x 3 size.
    ASSERT_TRUE(chargerImage(b, "/any/folder/images/Idle.PNG"));
    EXPECT_FALSE(b.isNull());
    QPixmap garde(3, 3);
    EXPECT_FALSE(chargerImage(garde, "idle"));
    EXPECT_EQ(garde.size(), QSize(3, 3));
    EXPECT_FALSE(chargerImage(garde, "no-such-picture.png"));
    EXPECT_EQ(garde.size(), QSize(3, 3));
}

TEST(Images, EasingNamesAndTypesAreExact) {
    using ui::AnimationType;
    using ui::Interpolation;
    // Names match only in exact lower case: "Sinusoidal" and the empty name both fall back to
    // Linear.
    const std::pair<const char*, Interpolation> noms[] = {
        {"sinusoidal", Interpolation::Sinusoidal},
        {"Sinusoidal", Interpolation::Linear},
        {"bounce", Interpolation::Bounce},
        {"elastic", Interpolation::Elastic},
        {"back", Interpolation::Back},
        {"linear", Interpolation::Linear},
        {"", Interpolation::Linear},
        {"quintic", Interpolation::Quintic},
    };
    for (const auto& [nom, attendu] : noms)
        EXPECT_EQ(getInterpolation(nom), attendu) << nom;
    EXPECT_EQ(getAnimationType("inout"), AnimationType::InOut);
    // Animation types are exact too, and an unknown "InOut" falls back to In.
    EXPECT_EQ(getAnimationType("InOut"), AnimationType::In);
    EXPECT_EQ(getAnimationType("out"), AnimationType::Out);
    EXPECT_EQ(getAnimationType("in"), AnimationType::In);
}

TEST(Images, ApplicationFolderHasNoTrailingSeparator) {
    EXPECT_FALSE(getCheminApplication().endsWith('/'));
    // The trailing slash of the given folder is dropped when the folder is read back.
    remplacerCheminApplication("/tmp/zorvek/");
    EXPECT_EQ(getCheminApplication(), "/tmp/zorvek");
    remplacerCheminApplication(QString());
}

TEST(Sons, MissingOrUnsafeNamesLeaveThePlayerAsItWas) {
    qputenv("ZORVEK_AUDIO", "off");
    QTemporaryDir dir;
    // The temporary folder holds an empty sons/coin2.mp3 and, outside sons, an empty secret.mp3
    // that loads must never reach.
    QDir(dir.path()).mkpath("sons");
    QFile f(dir.filePath("sons/coin2.mp3"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    QFile dehors(dir.filePath("secret.mp3"));
    ASSERT_TRUE(dehors.open(QIODevice::WriteOnly));
    dehors.close();
    remplacerCheminApplication(dir.path());

    ui::MediaPlayer lecteur;
    chargerSon(&lecteur, "coin2");
    const QString charge = lecteur.fileName();
    // A bare name is looked up as sons/<name>.mp3 under the application folder.
    EXPECT_TRUE(charge.endsWith("sons/coin2.mp3"));
    // A missing name, names climbing out of sons with .., and the empty name each leave the file
    // loaded before in place.
    for (const char* nom : {"missing", "../secret", "sub/../../secret", ""}) {
        chargerSon(&lecteur, nom);
        EXPECT_EQ(lecteur.fileName(), charge) << nom;
    }
    ui::MediaPlayer vide;
    // A player that was never given a file stays Unavailable after being asked to play a sound or
    // music.
    jouerSon(&vide, 0.9f);
    jouerMusique(&vide, 0.7f);
    EXPECT_EQ(vide.state(), ui::MediaPlayer::State::Unavailable);
    remplacerCheminApplication(QString());
}
