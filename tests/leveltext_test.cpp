/*
 * Tests lireNiveauTexte against fixture files. The complete fixture must fill every key, the
 * minimal and bonus fixtures must be accepted, and the reader must handle invalid, lenient and
 * non-object texts. Each invalid variant is built by changer, which rewrites one path inside the
 * parsed complete fixture and feeds the result back to the reader. Errors and warnings must begin
 * with the level name passed to the reader.
 */
#include "game/leveltext.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QByteArray fixture(const char* nom) {
    QFile f(QStringLiteral(ZORVEK_TEST_FIXTURES "/levels/") + QLatin1String(nom));
    // A missing fixture records a failure but still returns the empty read, so the test goes on
    // and fails at the parse.
    if (!f.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "missing fixture " << nom;
    return f.readAll();
}

// Sets, or removes, the value at a path of keys and array positions.
QJsonValue changer(const QJsonValue& v, const QJsonArray& chemin, qsizetype i, bool retirer,
                   const QJsonValue& nouvelle) {
    // Steps through the path from position i, reading it as an index inside arrays and as a key
    // inside objects. Qt JSON containers are values, so each level edits a copy of its container
    // and returns it for the parent to store. For example, the path ["ennemiElement", 1, "hitBox"]
    // rebuilds the enemy, then the array, then the root.
    const QJsonValue pas = chemin.at(i);
    const bool dernier = i + 1 == chemin.size();
    if (v.isArray()) {
        QJsonArray a = v.toArray();
        const int k = pas.toInt();
        // Removing from an array shifts the later items down by one.
        if (dernier && retirer)
            a.removeAt(k);
        else
            a[k] = dernier ? nouvelle : changer(a.at(k), chemin, i + 1, retirer, nouvelle);
        return a;
    }
    // Any value that is not an array is treated as an object. A missing key reads as an empty
    // object, so a path through it creates the nested objects it needs.
    QJsonObject o = v.toObject();
    const QString k = pas.toString();
    if (dernier && retirer)
        o.remove(k);
    else
        o[k] = dernier ? nouvelle : changer(o.value(k), chemin, i + 1, retirer, nouvelle);
    return o;
}

} // namespace

TEST(LevelText, ReadsEveryKeyOfTheCompleteFixture) {
    const TLectureNiveau r = lireNiveauTexte(fixture("complet.json"), QStringLiteral("complet"));
    ASSERT_TRUE(r.ok()) << r.erreur.toStdString();
    const TNiveauTexte& n = *r.niveau;
    EXPECT_EQ(n.nomNiveau, QLatin1String("complet"));
    EXPECT_EQ(n.nom, QLatin1String("Fixture Forest"));
    EXPECT_FALSE(n.niveauBonus());
    EXPECT_EQ(n.width, 20);
    EXPECT_EQ(n.height, 11);
    EXPECT_TRUE(n.night);
    EXPECT_EQ(n.meteo, QLatin1String("Pluie"));
    EXPECT_FLOAT_EQ(n.gravity, 0.8);
    EXPECT_EQ(n.maxTimeEasy, 12);
    EXPECT_EQ(n.maxTimeDifficult, 5);
    EXPECT_EQ(n.playerHitBox, QRect(37, 1, 25, 49));
    EXPECT_EQ(n.sprite(QStringLiteral("player-jumpEnd-left")), QLatin1String("jumpend-left.png"));
    EXPECT_EQ(n.sprites.front(), QLatin1String("idle.png"));
    ASSERT_EQ(n.scrollings.size(), 3);
    EXPECT_DOUBLE_EQ(n.scrollings[1].vitesse, 0.3);
    EXPECT_EQ(n.scrollings[1].posY, -20);
    EXPECT_TRUE(n.scrollings[2].foreground);
    ASSERT_EQ(n.plateformes.size(), 9);
    EXPECT_EQ(n.plateformes[2].animation, QLatin1String("none"));
    EXPECT_EQ(n.plateformes[4].style, TPlateformeStyle::tourne);
    EXPECT_EQ(n.plateformes[6].animation, QLatin1String("y:2:3:sinusoidal:inout:loop:autoreverse"));
    EXPECT_TRUE(n.plateformes[0].name.isEmpty()) << "name is not read";
    ASSERT_EQ(n.decorsTileset.size(), 4);
    EXPECT_TRUE(n.decorsTileset[0].vertical && n.decorsTileset[0].bloquer);
    EXPECT_EQ(n.decors[1].count, 0);
    EXPECT_EQ(n.bonus[2].typeBonus, 3);
    EXPECT_EQ(n.ennemis[3].pv, pvConsole);
    EXPECT_EQ(n.ennemis[2].path, QLatin1String("0:0;64:-32;128:0"));
    EXPECT_EQ(n.ennemis[0].deplacement, QLatin1String("x:4:-3:linear:In:noloop:noautoreverse"));
    EXPECT_TRUE(n.speciaux[5].masquerPremierPlan);
    EXPECT_EQ(n.speciaux[0].unMessage, QLatin1String("Back to the map"));
    EXPECT_EQ(n.niveau.ennemisNormal, QLatin1String("0:10:r(10,5)"));
    EXPECT_EQ(n.niveau2.speciaux, QLatin1String("1:10:12"));
}

TEST(LevelText, AcceptsEmptyCataloguesAndBonusStages) {
    const TLectureNiveau vide = lireNiveauTexte(fixture("minimal.json"), QStringLiteral("minimal"));
    ASSERT_TRUE(vide.ok()) << vide.erreur.toStdString();
    EXPECT_TRUE(vide.niveau->plateformes.isEmpty());
    const TLectureNiveau bonus = lireNiveauTexte(fixture("bonus.json"), QStringLiteral("bonus"));
    ASSERT_TRUE(bonus.ok()) << bonus.erreur.toStdString();
    EXPECT_TRUE(bonus.niveau->niveauBonus());
}

// Each variant gives a path, a remove flag or a new value, and the text expected in the error. The
// changed document must be refused with an error that starts with "foretOuest: " and contains that
// text.
TEST(LevelText, RefusesEveryInvalidVariantNamingTheKey) {
    const QJsonObject base = QJsonDocument::fromJson(fixture("complet.json")).object();
    const QJsonArray variantes = QJsonDocument::fromJson(fixture("invalid-variants.json"))
                                     .object()
                                     .value(QLatin1String("variants"))
                                     .toArray();
    // An unreadable variants file yields an empty array, which would otherwise let the loop pass
    // without checking anything.
    ASSERT_FALSE(variantes.isEmpty());
    for (const QJsonValue& v : variantes) {
        const QJsonObject variante = v.toObject();
        const QString attendu = variante.value(QLatin1String("expect")).toString();
        SCOPED_TRACE(attendu.toStdString());
        const QJsonValue texte =
            changer(base, variante.value(QLatin1String("path")).toArray(), 0,
                    variante.value(QLatin1String("remove")).toBool(), variante.value(QLatin1String("value")));
        const TLectureNiveau r =
            lireNiveauTexte(QJsonDocument(texte.toObject()).toJson(), QStringLiteral("foretOuest"));
        ASSERT_FALSE(r.ok());
        EXPECT_TRUE(r.erreur.startsWith(QLatin1String("foretOuest: "))) << r.erreur.toStdString();
        EXPECT_TRUE(r.erreur.contains(attendu)) << r.erreur.toStdString();
    }
}

// Read leniently, and reported with the level and the key: hit-box fields that are not integers count 0,
// an unknown weather shows none.
TEST(LevelText, LenientValuesAreReportedNamingLevelAndKey) {
    QJsonObject o = QJsonDocument::fromJson(fixture("complet.json")).object();
    // With the last field "4x" read as 0, the hit box becomes QRect(37, 1, 25, 0).
    o[QStringLiteral("playerHitBox")] = QStringLiteral("37:1:25:4x");
    o[QStringLiteral("meteo")] = QStringLiteral("brume");
    QJsonArray ennemis = o.value(QStringLiteral("ennemiElement")).toArray();
    QJsonObject ennemi = ennemis.at(1).toObject();
    // Only "a" is expected to be reported, so a field padded with spaces, such as " 3 ", is
    // accepted as a number.
    ennemi[QStringLiteral("hitBox")] = QStringLiteral("a:2: 3 :4");
    ennemis[1] = ennemi;
    o[QStringLiteral("ennemiElement")] = ennemis;
    const TLectureNiveau r = lireNiveauTexte(QJsonDocument(o).toJson(), QStringLiteral("foretOuest"));
    ASSERT_TRUE(r.ok()) << r.erreur.toStdString();
    EXPECT_EQ(r.niveau->playerHitBox, QRect(37, 1, 25, 0));
    EXPECT_FALSE(r.niveau->meteoConnue());
    // Warnings are compared as a list, so their order matters: the weather first, then the
    // player's hit box, then the enemy's.
    EXPECT_EQ(
        r.niveau->avertissements,
        (QStringList{"foretOuest: \"meteo\": unknown weather \"brume\", none shown",
                     "foretOuest: \"playerHitBox\": the field \"4x\" is not a whole number and counts 0",
                     "foretOuest: \"ennemiElement\"[1].\"hitBox\": the field \"a\" is not a whole number "
                     "and counts 0"}));
    // The unchanged fixture must read without any warning.
    EXPECT_TRUE(
        lireNiveauTexte(fixture("complet.json"), QStringLiteral("complet")).niveau->avertissements.isEmpty());
}

TEST(LevelText, RefusesTextsThatAreNotAnObject) {
    // Empty text, an unclosed brace, an array, a bare string and a trailing comma must each be
    // refused with the level name as prefix.
    for (const char* texte : {"", "{", "[1, 2]", "\"foret\"", "{\"nom\": \"x\",}"}) {
        SCOPED_TRACE(texte);
        const TLectureNiveau r = lireNiveauTexte(QByteArray(texte), QStringLiteral("foretNord"));
        EXPECT_FALSE(r.ok());
        EXPECT_TRUE(r.erreur.startsWith(QLatin1String("foretNord: "))) << r.erreur.toStdString();
    }
}
