/*
 * Checks how placement text and hit boxes are read, and the values worked out from them.
 * lirePlacements turns semicolon-separated items into TPlacement values, and placementX and
 * placementLigneY turn their tiles into pixels. A seeded urandom makes the random column of an
 * enemy placement repeat. arrondir rounds, and lireHitBox and hitBoxValide read four-field
 * rectangles. Each case pairs an input with the value expected from it.
 */
#include "game/placement.h"
#include "game/uarrondi.h"
#include "game/ugame.h"
#include "game/urandom.h"

#include <gtest/gtest.h>

#include <QRect>

namespace {

// One reading case: the text, whether it is read as an enemy's placement, and the items expected
// in order. Only an enemy's placement turns r(a,b) into a random column.
struct CasPlacement {
    const char* texte;
    bool ennemi;
    QList<TPlacement> attendu;
};

// Builds an expected fixed item. Fields not set here keep the values TPlacement starts with, so a
// parsed item must match those too.
TPlacement item(int position, int index, int ligne, int colonne) {
    TPlacement p;
    p.position = position;
    p.index = index;
    p.ligne = ligne;
    p.colonne = colonne;
    return p;
}

// A random item: a is the first column and b is how many columns past it may be drawn, as r(14,13)
// shows.
TPlacement aleatoire(int position, int index, int ligne, int a, int b) {
    TPlacement p = item(position, index, ligne, a);
    p.aleatoire = true;
    p.etendue = b;
    return p;
}

} // namespace

TEST(Placement, ReadsItemsLeniently) {
    // A field that is not a whole number counts as 0, as with "a:5:b", "2.5" and "1e2". Fields
    // past the third are ignored. Skipped items still use up a position, so "0:1;1:2:3" gives
    // position 1. Uppercase R is not the random form.
    const CasPlacement cas[] = {
        {"", false, {}},
        {"2:10:4", false, {item(0, 2, 10, 4)}},
        {"0:24:48:", false, {item(0, 0, 24, 48)}},
        {"1:2:3:9:x", false, {item(0, 1, 2, 3)}},
        {"a:5:b", false, {item(0, 0, 5, 0)}},
        {" 1 : 2 : -1 ", false, {item(0, 1, 2, -1)}},
        {"0:3:-1;4:0:-7", false, {item(0, 0, 3, -1), item(1, 4, 0, -7)}},
        // Empty items and items of fewer than three fields are skipped; the others keep their position.
        {"0:1:2;;3:4:5;", false, {item(0, 0, 1, 2), item(2, 3, 4, 5)}},
        {"0:1;1:2:3", false, {item(1, 1, 2, 3)}},
        {"2.5:1:1e2", false, {item(0, 0, 1, 0)}},
        {"0:0:r(14,13)", false, {item(0, 0, 0, 0)}},
        {"0:0:r(14,13)", true, {aleatoire(0, 0, 0, 14, 13)}},
        {"1:7:r(x,y);2:3:r(5)", true, {aleatoire(0, 1, 7, 0, 0), aleatoire(1, 2, 3, 5, 0)}},
        {"0:0:R(14,13)", true, {item(0, 0, 0, 0)}},
    };
    for (const CasPlacement& c : cas) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(lirePlacements(QString::fromLatin1(c.texte), c.ennemi), c.attendu);
    }
}

TEST(Placement, PixelsFromTiles) {
    const TPlacement p = lirePlacements(QStringLiteral("2:10:4;0:3:-1")).at(0);
    EXPECT_EQ(placementX(p, 32), 128);
    EXPECT_EQ(placementLigneY(p, 32), 320);
    EXPECT_EQ(placementX(lirePlacements(QStringLiteral("0:3:-1")).at(0), 32), -32);
}

TEST(Placement, RandomColumnCoversBothEndsAndRepeatsForASeed) {
    const TPlacement p = lirePlacements(QStringLiteral("0:0:r(14,13)"), true).at(0);
    urandom::seed(42);
    int mini = INT_MAX, maxi = INT_MIN;
    QList<int> premiers;
    for (int i = 0; i < 20000; ++i) {
        const int x = placementX(p, 32);
        mini = std::min(mini, x);
        maxi = std::max(maxi, x);
        if (i < 8)
            premiers.append(x);
    }
    // Columns are drawn from 14 to 14+13=27, so 20000 draws at 32 pixels must reach both 14*32=448
    // and 27*32=864.
    EXPECT_EQ(mini, 448);
    EXPECT_EQ(maxi, 864);
    // Reseeding with the same value must give the same first eight columns again.
    urandom::seed(42);
    for (int x : premiers)
        EXPECT_EQ(placementX(p, 32), x);
}

TEST(Placement, RandomColumnWithoutRangeStaysOnItsColumn) {
    // A zero or negative range, or an unclosed r(, leaves the column at 3, so the result is
    // 3*32=96.
    for (const char* texte : {"0:0:r(3,0)", "0:0:r(3,-4)", "0:0:r(3"}) {
        SCOPED_TRACE(texte);
        EXPECT_EQ(placementX(lirePlacements(QString::fromLatin1(texte), true).at(0), 32), 96);
    }
}

// For n of 1 or less the result is 0. For 6, each of 1000 draws lies from 0 to 5.
TEST(Random, BelowStaysInRange) {
    urandom::seed(7);
    for (int n : {-5, 0, 1})
        EXPECT_EQ(urandom::below(n), 0);
    for (int i = 0; i < 1000; ++i) {
        const int v = urandom::below(6);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 6);
    }
}

// Exact halves go to the even neighbour in both directions (2.5 to 2, -1.5 to -2). Other values go
// to the nearest integer, and values past the int range stop at INT_MAX or INT_MIN.
TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    const std::pair<double, int> cas[] = {
        {0.5, 0}, {1.5, 2},   {2.5, 2},     {-0.5, 0},   {-1.5, -2},      {-2.5, -2},      {2.4, 2},
        {2.6, 3}, {-2.6, -3}, {415.5, 416}, {3.3125, 3}, {1e12, INT_MAX}, {-1e12, INT_MIN}};
    for (const auto& [v, attendu] : cas) {
        SCOPED_TRACE(v);
        EXPECT_EQ(arrondir(v), attendu);
    }
}

TEST(HitBox, ReadsFourFieldsLeniently) {
    EXPECT_EQ(lireHitBox(QStringLiteral("37:1:25:49")), QRect(37, 1, 25, 49));
    // A field that is not a number, or a missing one, reads as 0.
    EXPECT_EQ(lireHitBox(QStringLiteral("7:x:17")), QRect(7, 0, 17, 0));
    // Edges past the int range stop at its end instead of overflowing.
    const QRect loin = lireHitBox(QStringLiteral("2000000000:-2000000000:500000000:-500000000"));
    EXPECT_EQ(loin.left(), 2000000000);
    // 2000000000 plus a width of 500000000 passes INT_MAX, so the right edge stops there. The
    // negative top and height likewise stop the bottom at INT_MIN.
    EXPECT_EQ(loin.right(), INT_MAX);
    EXPECT_EQ(loin.bottom(), INT_MIN);
    EXPECT_TRUE(hitBoxValide(QStringLiteral(" 4:4:50:42")));
    // hitBoxValide, unlike lireHitBox, needs exactly four whole-number fields and a width that is
    // not negative. A leading space is accepted.
    for (const char* t : {"", "1:2:3", "1:2:3:4:5", "1:2:3:a", "1:2:-3:4"})
        EXPECT_FALSE(hitBoxValide(QString::fromLatin1(t))) << t;
}
