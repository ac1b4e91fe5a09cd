/*
 * Checks the text readers lireMouvement for an element's movement, lireRotation for a rotating
 * platform and lireChemin for a path of points. Each reader takes a string of ':'-separated
 * fields, and its returned struct is compared field by field with a table or with literal values.
 * The movement cases run under a German default locale, set back to C at the end, so a decimal
 * point and a decimal comma must both read as written.
 */
#include "game/movementtext.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace {

// One movement text and the fields lireMouvement must give it; interpolation and type are expected
// in lower case, and aDelai tells whether a delay field was present apart from the value read from
// it.
struct CasMouvement {
    const char* texte;
    TAxeMouvement axe;
    int duree;
    int distance;
    const char* interpolation;
    const char* type;
    bool boucle;
    bool autoReverse;
    bool aDelai;
    double delai;
};

using A = TAxeMouvement;

} // namespace

TEST(MovementText, ReadsEveryField) {
    // Any text whose axis is none, in any case, and an empty text read as inactive, whatever
    // follows; an unknown axis such as zz reads as inconnu with its other fields still read. A
    // delay that is not a number or is negative still sets aDelai with a delay of 0, and a text
    // cut after the duration keeps distance 0 and empty names.
    const CasMouvement cas[] = {
        {"none", A::aucun, 5, 0, "", "", false, false, false, 0},
        {"None", A::aucun, 5, 0, "", "", false, false, false, 0},
        {"NONE:3:2:linear:in:loop:autoreverse", A::aucun, 5, 0, "", "", false, false, false, 0},
        {"", A::aucun, 5, 0, "", "", false, false, false, 0},
        {"x:3:-8:sinusoidal:InOut:noloop:noautoreverse", A::x, 3, -8, "sinusoidal", "inout", false, false,
         false, 0},
        {"y:2:3:sinusoidal:InOut:loop:autoreverse", A::y, 2, 3, "sinusoidal", "inout", true, true, false, 0},
        {"o:5:1:linear:InOut:loop:autoreverse", A::o, 5, 1, "linear", "inout", true, true, false, 0},
        {"r:1:360:linear:In:loop:noautoreverse", A::r, 1, 360, "linear", "in", true, false, false, 0},
        {"XY:4:2:Cubic:OUT:LOOP:AutoReverse:1", A::xy, 4, 2, "cubic", "out", true, true, true, 1},
        {"zz:4:2:sinusoidalr:in:noloop:noautoreverse", A::inconnu, 4, 2, "sinusoidalr", "in", false, false,
         false, 0},
        // Durations that are not whole numbers count 5; under one second they are raised to one.
        {"x:2.5:3:linear:in:noloop:noautoreverse", A::x, 5, 3, "linear", "in", false, false, false, 0},
        {"x:0:3:linear:in:noloop:noautoreverse", A::x, 1, 3, "linear", "in", false, false, false, 0},
        {"x:-4:3:linear:in:noloop:noautoreverse", A::x, 1, 3, "linear", "in", false, false, false, 0},
        {"x:3:far:linear:in:noloop:noautoreverse", A::x, 3, 0, "linear", "in", false, false, false, 0},
        {"y:3:2:linear:in:noloop:noautoreverse:1.5", A::y, 3, 2, "linear", "in", false, false, true, 1.5},
        {"y:3:2:linear:in:noloop:noautoreverse:1,5", A::y, 3, 2, "linear", "in", false, false, true, 1.5},
        {"y:3:2:linear:in:noloop:noautoreverse:soon", A::y, 3, 2, "linear", "in", false, false, true, 0},
        {"y:3:2:linear:in:noloop:noautoreverse:-2", A::y, 3, 2, "linear", "in", false, false, true, 0},
        {"x:3", A::x, 3, 0, "", "", false, false, false, 0},
    };
    // Numbers must not follow the user's locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    for (const CasMouvement& c : cas) {
        SCOPED_TRACE(c.texte);
        const TMouvement m = lireMouvement(QString::fromLatin1(c.texte));
        EXPECT_EQ(m.axe, c.axe);
        // actif() must be true for every axis but aucun, inconnu included.
        EXPECT_EQ(m.actif(), c.axe != A::aucun);
        // Fields of an inactive movement are not compared, so the table's values there are never
        // checked.
        if (c.axe == A::aucun)
            continue;
        EXPECT_EQ(m.duree, c.duree);
        EXPECT_EQ(m.distance, c.distance);
        EXPECT_EQ(m.interpolation, QLatin1String(c.interpolation));
        EXPECT_EQ(m.typeAnimation, QLatin1String(c.type));
        EXPECT_EQ(m.boucle, c.boucle);
        EXPECT_EQ(m.autoReverse, c.autoReverse);
        EXPECT_EQ(m.aDelai, c.aDelai);
        EXPECT_DOUBLE_EQ(m.delai, c.delai);
    }
    // Restores the C locale so later tests do not run under the German one.
    QLocale::setDefault(QLocale::c());
}

TEST(MovementText, RotatingPlatformText) {
    // The fields read as Y offset, X offset, duration, interpolation, type, loop, reverse, start
    // and end angle: the zero duration comes back as 1, names come back in lower case, and the end
    // angle of 450 is kept past a full turn.
    const TRotation r = lireRotation(QStringLiteral("-40.5:12:0:Linear:InOut:Loop:noautoreverse:90:450"));
    EXPECT_TRUE(r.active);
    EXPECT_DOUBLE_EQ(r.decalageY, -40.5);
    EXPECT_DOUBLE_EQ(r.decalageX, 12);
    EXPECT_EQ(r.duree, 1);
    EXPECT_EQ(r.interpolation, QLatin1String("linear"));
    EXPECT_EQ(r.typeAnimation, QLatin1String("inout"));
    EXPECT_TRUE(r.boucle);
    EXPECT_FALSE(r.autoReverse);
    EXPECT_EQ(r.angleDebut, 90);
    EXPECT_EQ(r.angleFin, 450);
    // A text that starts with None leaves the rotation inactive.
    EXPECT_FALSE(lireRotation(QStringLiteral("None:1:2")).active);
}

TEST(MovementText, PathPoints) {
    // Points are ';'-separated x:y pairs, kept in order.
    EXPECT_EQ(lireChemin(QStringLiteral("0:0;360:200;340:-330;0:-250")),
              (QList<QPoint>{{0, 0}, {360, 200}, {340, -330}, {0, -250}}));
    // An empty entry is dropped, a missing y reads 0, a non-numeric x reads 0 and a trailing ';'
    // adds nothing.
    EXPECT_EQ(lireChemin(QStringLiteral("1:2;;3;x:4;")), (QList<QPoint>{{1, 2}, {3, 0}, {0, 4}}));
    // A null string gives an empty list.
    EXPECT_TRUE(lireChemin(QString()).isEmpty());
}
