/*
 * Checks that every embedded level and the three fixture levels parse, name only pictures that
 * exist, send each action to a real destination, and keep some layout rules for slopes and falling
 * platforms. The helpers gather the pictures a level names and check its actions and console
 * placement against a Monde, which holds every loaded level and every known picture name. Each
 * Monde is filled with all its levels and pictures before any level is checked, because an action
 * may point to another level. The tests that read ":/levels" or ":/images" call
 * zorvekInitEmbeddedResources first.
 */
#include "game/leveltext.h"
#include "game/placement.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <optional>
#include <utility>

// Called at the start of each test that reads a ":/" path.
void zorvekInitEmbeddedResources();

namespace {

// A file that cannot be opened gives an empty array, so the level reader receives empty text and
// reports the failure itself.
QByteArray lire(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Names of the art manifest's pictures; empty when the art is not part of this tree yet.
QSet<QString> picturesDuManifeste() {
    QSet<QString> noms;
    // The manifest sits two folders above the fixtures folder. When it is missing or malformed,
    // fromJson gives a null document, the loop runs zero times, and the empty set makes
    // verifierNiveau skip the picture checks.
    const QByteArray texte = lire(QStringLiteral(ZORVEK_TEST_FIXTURES "/../../assets/art/manifest.json"));
    for (const QJsonValue& v :
         QJsonDocument::fromJson(texte).object().value(QLatin1String("pictures")).toArray())
        noms.insert(v.toObject().value(QLatin1String("name")).toString());
    return noms;
}

// Lower-cases the name and strips a trailing ".png" in any case, so "Tree.PNG" gives "tree"; a
// name without the extension is only lower-cased.
QString base(const QString& image) {
    return image.toLower().chopped(image.endsWith(QLatin1String(".png"), Qt::CaseInsensitive) ? 4 : 0);
}

// Pictures a level leaves unset are empty strings, and removeAll drops them so they are not
// reported as missing.
QStringList picturesNommees(const TNiveauTexte& n) {
    QStringList p = {n.tileImage, n.tilebackImage};
    for (const QString& s : n.sprites)
        p << s;
    for (const TScrollingTexte& s : n.scrollings)
        p << s.image;
    for (const TDecor& d : n.decors)
        p << d.image;
    for (const TBonus& b : n.bonus)
        p << b.image;
    for (const TEnnemi& e : n.ennemis)
        p << e.image1 << e.image2;
    for (const TSpecial& s : n.speciaux)
        p << s.image;
    p.removeAll(QString());
    return p;
}

// Levels and picture names that a level's references are resolved against.
struct Monde {
    QHash<QString, TNiveauTexte> niveaux; // by lower-case name
    QSet<QString> pictures;               // the manifest's, plus the levels' own plane pictures
};

// Bounds of the level grid: with width 20, columns 0 to 19 pass and column 20 fails.
bool dansLeNiveau(const TNiveauTexte& n, int colonne, int ligne) {
    return colonne >= 0 && colonne < n.width && ligne >= 0 && ligne < n.height;
}

// Every action leads somewhere: the map, a teleport inside the level, or a level of this world.
void verifierActions(const TNiveauTexte& n, const Monde& monde) {
    for (const TSpecial& s : n.speciaux) {
        const QString a = s.niveauSuivant;
        SCOPED_TRACE(a.toStdString());
        // Targets "map", "none" and any "store:" target are accepted without further checks.
        if (a.compare(QLatin1String("map"), Qt::CaseInsensitive) == 0 ||
            a.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0 ||
            a.startsWith(QLatin1String("store:"), Qt::CaseInsensitive))
            continue;
        // The "goto:column:row:n" form, for example "goto:3:7:2", splits into four fields. The
        // column and row must lie inside this level, and the last field must be "1" or "2".
        if (a.startsWith(QLatin1String("goto:"), Qt::CaseInsensitive)) {
            const QStringList f = a.split(QLatin1Char(':'));
            ASSERT_EQ(f.size(), 4);
            EXPECT_TRUE(dansLeNiveau(n, f[1].toInt(), f[2].toInt()));
            EXPECT_TRUE(f[3] == QLatin1String("1") || f[3] == QLatin1String("2"));
            continue;
        }
        // Any other target is a level name, optionally followed by ";column;row", for example
        // "foretNord;4;9". The name is looked up lower-cased, and the coordinates are checked
        // against that level's size. The ASSERT stops this level's action checks at the first
        // unknown level.
        const QStringList f = a.split(QLatin1Char(';'));
        ASSERT_TRUE(monde.niveaux.contains(f[0].toLower())) << "no level " << f[0].toStdString();
        ASSERT_TRUE(f.size() == 1 || f.size() == 4);
        if (f.size() == 4) {
            EXPECT_TRUE(dansLeNiveau(monde.niveaux[f[0].toLower()], f[1].toInt(), f[2].toInt()));
        }
    }
}

void verifierNiveau(const TNiveauTexte& n, const Monde& monde) {
    SCOPED_TRACE(n.nomNiveau.toStdString());
    // An empty picture set means the manifest was not found, so picture names are not checked.
    if (!monde.pictures.isEmpty()) {
        for (const QString& p : picturesNommees(n))
            EXPECT_TRUE(monde.pictures.contains(base(p))) << "no picture " << p.toStdString();
    }
    verifierActions(n, monde);
    bool console = false;
    // Scans every enemy placement list of both planes. Each placement indexes the level's enemy
    // catalogue, and an enemy whose pv equals pvConsole is the console. A level with needConsole
    // set must place at least one.
    for (const TPlanTexte* plan : {&n.niveau, &n.niveau2}) {
        for (const QString& liste : {plan->ennemis, plan->ennemisNormal, plan->ennemisDifficile}) {
            for (const TPlacement& p : lirePlacements(liste, true))
                console = console || n.ennemis[p.index].pv == pvConsole;
        }
    }
    EXPECT_TRUE(!n.needConsole || console) << "the level needs a console it does not place";
}

} // namespace

// chopped(5) strips ".json" to give the level's key. Every level is loaded before any is checked,
// so actions between levels can be resolved.
TEST(Levels, EveryShippedLevelLoadsAndNamesWhatExists) {
    zorvekInitEmbeddedResources();
    Monde monde;
    monde.pictures = picturesDuManifeste();
    const QStringList fichiers = QDir(QStringLiteral(":/levels")).entryList({QStringLiteral("*.json")});
    // These two names guard against an empty resource folder, which would otherwise pass without
    // checking anything.
    EXPECT_TRUE(fichiers.contains(QLatin1String("foretouest.json")));
    EXPECT_TRUE(fichiers.contains(QLatin1String("foretnord.json")));
    for (const QString& f : fichiers) {
        const TLectureNiveau r = lireNiveauTexte(lire(QStringLiteral(":/levels/") + f), f.chopped(5));
        ASSERT_TRUE(r.ok()) << r.erreur.toStdString();
        monde.niveaux.insert(f.chopped(5), *r.niveau);
    }
    // Plane pictures must be added before verifierNiveau runs; otherwise every level's own plane
    // picture would be reported missing.
    for (const TNiveauTexte& n : std::as_const(monde.niveaux)) {
        for (const TPlanTexte* plan : {&n.niveau, &n.niveau2}) {
            // A level's own plane pictures are embedded with it, at one pixel per level pixel.
            const QImage image(QStringLiteral(":/images/") + plan->decorImage.toLower());
            // A level 20 tiles wide and 11 high with 32-pixel tiles needs a 640 x 352 picture. A
            // picture that fails to load is a null image with no size, so it fails here too.
            EXPECT_EQ(image.size(), QSize(n.width * n.tileSize, n.height * n.tileSize))
                << plan->decorImage.toStdString();
            monde.pictures.insert(base(plan->decorImage));
        }
    }
    for (const TNiveauTexte& n : std::as_const(monde.niveaux))
        verifierNiveau(n, monde);
}

// Fixtures are read from disk, so no resources are needed. The three fixtures form their own
// Monde, which means their actions can only name each other or targets that need no level.
TEST(Levels, FixtureLevelsNameWhatExists) {
    Monde monde;
    monde.pictures = picturesDuManifeste();
    for (const char* nom : {"complet", "minimal", "bonus"}) {
        const QString chemin = QStringLiteral(ZORVEK_TEST_FIXTURES "/levels/%1.json").arg(QLatin1String(nom));
        const TLectureNiveau r = lireNiveauTexte(lire(chemin), QLatin1String(nom));
        ASSERT_TRUE(r.ok()) << r.erreur.toStdString();
        monde.niveaux.insert(QLatin1String(nom), *r.niveau);
    }
    for (const TNiveauTexte& n : std::as_const(monde.niveaux))
        verifierNiveau(n, monde);
}

namespace {

// The file name is lower-cased, but the name passes to the reader as given. A failed read records
// a non-fatal failure and returns whatever the reader produced; callers assert that a level is
// present.
std::optional<TNiveauTexte> niveauEmbarque(const char* nom) {
    const QString n = QLatin1String(nom);
    TLectureNiveau r = lireNiveauTexte(lire(QStringLiteral(":/levels/%1.json").arg(n.toLower())), n);
    EXPECT_TRUE(r.ok()) << nom << ": " << r.erreur.toStdString();
    return r.niveau;
}

} // namespace

// The world map enters each open zone at its first level, and a return to the map with the console
// caught in time enters the zone's bonus stage: all of them ship, and the bonus stage flies.
TEST(Levels, ZonesEnterShippedLevelsAndBonusStages) {
    zorvekInitEmbeddedResources();
    struct Zone {
        const char* premier;
        const char* bonus;
        const char* console; // shown when the stage is won
    } const zones[] = {{"foretOuest", "bonusnes", "nesbonus.png"},
                       {"village", "bonusms", "msbonus.png"},
                       {"jungle", "bonuspc", "pcbonus.png"}};
    for (const auto& [premier, bonus, console] : zones) {
        SCOPED_TRACE(premier);
        const std::optional<TNiveauTexte> niveau = niveauEmbarque(premier);
        ASSERT_TRUE(niveau);
        // A zone's first level must not be a bonus stage, and its bonus level must be one.
        EXPECT_FALSE(niveau->niveauBonus());
        const std::optional<TNiveauTexte> vol = niveauEmbarque(bonus);
        ASSERT_TRUE(vol);
        EXPECT_TRUE(vol->niveauBonus());
        EXPECT_EQ(vol->gravity, 0.0);
        EXPECT_EQ(vol->playerHitBox, QRect(4, 4, 50, 42));
        EXPECT_GT(vol->width, 0);         // gold items on the screen
        EXPECT_GT(vol->height, 0);        // gold items to catch
        EXPECT_GT(vol->attaqueHitBox, 0); // clouds
        EXPECT_EQ(vol->tileImage, console);
    }
}

// Near a slope's foot the slope is thinner than one fall step: a flat platform must lie under the
// foot, its top on the slope's bottom line, or a hero landing there falls through the ground.
TEST(Levels, EverySlopeFootHasGroundUnderIt) {
    zorvekInitEmbeddedResources();
    const QStringList fichiers = QDir(QStringLiteral(":/levels")).entryList({QStringLiteral("*.json")});
    for (const QString& f : fichiers) {
        const std::optional<TNiveauTexte> n = niveauEmbarque(f.chopped(5).toLatin1().constData());
        ASSERT_TRUE(n);
        const int t = n->tileSize;
        for (const TPlanTexte* plan : {&n->niveau, &n->niveau2}) {
            const QList<TPlacement> places = lirePlacements(plan->plateformes);
            for (const TPlacement& pente : places) {
                const TPlateforme& p = n->plateformes[pente.index];
                if (p.style != TPlateformeStyle::monte && p.style != TPlateformeStyle::descend)
                    continue;
                // A rising slope has its foot at its left edge, and a descending slope at its last
                // tile on the right. With t = 32, column 5 and width 96, a rising slope gives 160
                // and a descending slope gives 160 + 96 - 32 = 224.
                const int pied =
                    p.style == TPlateformeStyle::monte ? pente.colonne * t : pente.colonne * t + p.width - t;
                const bool soutenu = std::any_of(places.begin(), places.end(), [&](const TPlacement& q) {
                    const TPlateforme& plat = n->plateformes[q.index];
                    // A platform supports the foot when it is horizontal, its top (row * t -
                    // height) equals the slope's row * t, and the foot's x lies in its span
                    // [column * t, column * t + width). For example, a platform at row 10 with
                    // height 32 has its top at 288, matching a slope at row 9. Only platforms
                    // placed in the same plane are searched.
                    return plat.style == TPlateformeStyle::horizontal &&
                           q.ligne * t - plat.height == pente.ligne * t && q.colonne * t <= pied &&
                           pied < q.colonne * t + plat.width;
                });
                EXPECT_TRUE(soutenu) << f.toStdString() << ": slope at column " << pente.colonne << ", row "
                                     << pente.ligne;
            }
        }
    }
}

// Falling stones must read as such: drawn with the cracked tiles, which no steady platform uses.
TEST(Levels, FallingPlatformsAndOnlyTheyLookCracked) {
    zorvekInitEmbeddedResources();
    const QStringList fichiers = QDir(QStringLiteral(":/levels")).entryList({QStringLiteral("*.json")});
    int tombantes = 0;
    for (const QString& f : fichiers) {
        const std::optional<TNiveauTexte> n = niveauEmbarque(f.chopped(5).toLatin1().constData());
        ASSERT_TRUE(n);
        for (const TPlateforme& p : n->plateformes) {
            const bool tombe = p.style == TPlateformeStyle::tombe;
            tombantes += tombe ? 1 : 0;
            // A platform's image is a list of tile numbers separated by colons. Each tile of a
            // falling platform must be in 33 to 36, and no tile of any other platform may be. A
            // tile that is not a number reads as 0 and counts as uncracked.
            for (const QString& tuile : p.image.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
                const bool fendue = tuile.toInt() >= 33 && tuile.toInt() <= 36;
                EXPECT_EQ(fendue, tombe) << f.toStdString() << ": platform \"" << p.name.toStdString()
                                         << "\" with tile " << tuile.toStdString();
            }
        }
    }
    // Requires at least one falling platform, so the check above is never satisfied by default.
    EXPECT_GT(tombantes, 0);
}
