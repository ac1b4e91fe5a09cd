/*
 * Tests the free collision helpers one by one, on small layouts of images built by hand.
 * detecterCollision tests a player box against each image in a container; it rounds positions,
 * treats edges strictly and reads an image's hint as its hit box. testerPlateforme and
 * detecterCollisionPlateforme use a platform's style tag to decide whether it carries the player,
 * and they update the global jump and slope flags enSaut, enMontee and enDescente. Because those
 * flags are shared, each platform test sets them before a call and clears them afterwards. Other
 * tests cover starting, stopping and pausing animations by position, and the horizontal-block
 * check.
 */
#include "game/ugame.h"
#include "game/ugame_collisions.h"
#include "ui/floatanimation.h"
#include "ui/image.h"
#include "ui/layout.h"
#include "ui/virtualtime.h"

#include <gtest/gtest.h>

namespace {

// The normal levels' player box "37:1:25:49".
const QRect kBoite(37, 1, 25, 49);

// Creates an image as a child of the container. The hint is a plain string, so a test can supply a
// hit box such as "7:4:17:13".
ui::Image* element(ui::Control* conteneur, QPointF pos, QSizeF taille, const QString& hint = QString()) {
    auto* i = new ui::Image(conteneur);
    i->setPosition(pos);
    i->setSize(taille);
    i->setHint(hint);
    return i;
}

// A looping opacity animation parented to the given image, so code that walks a container's images
// finds it as that image's child. demarree says whether it is already running.
ui::FloatAnimation* animation(ui::Control* parent, bool demarree) {
    auto* a = new ui::FloatAnimation(parent);
    a->setPropertyName(QStringLiteral("Opacity"));
    a->setStartValue(1);
    a->setStopValue(0.5);
    a->setDuration(1);
    a->setLoop(true);
    if (demarree)
        a->start();
    return a;
}

struct CasContact {
    const char* nom;
    QPointF position;
    QSizeF taille;
    const char* hint;
    bool touche;
};

} // namespace

// The player at (100, 200) has the box 137 <= x < 162, 201 <= y < 250.
TEST(Collisions, OverlapIsStrictRoundedAndReadsHintsAsHitBoxes) {
    // Worked bounds: 100 + 37 = 137 and 137 + 25 = 162 across, 200 + 1 = 201 and 201 + 49 = 250
    // down. The hit box "7:4:17:13" on an image at (150, 230) covers 157..174 by 234..247, which
    // overlaps the player's box.
    const CasContact cas[] = {
        {"right edge only touches", {162, 210}, {32, 32}, "", false},
        {"one pixel more overlaps", {161, 210}, {32, 32}, "", true},
        {"X 161.5 rounds to 162", {161.5, 210}, {32, 32}, "", false},
        {"X 160.5 rounds to 160", {160.5, 210}, {32, 32}, "", true},
        {"enemy hit box 157..174 x 234..247", {150, 230}, {64, 64}, "7:4:17:13", true},
        {"a hit box replaces the bounds", {100, 100}, {200, 200}, "0:0:10:10", false},
        {"a message without a colon is not a box", {150, 230}, {32, 32}, "Mind the bees", true},
        {"zero width overlaps nothing", {150, 230}, {32, 32}, "0:0:0:10", false},
        {"missing fields count 0", {150, 230}, {32, 32}, "1:2:", false},
        {"zero-size image", {150, 230}, {0, 0}, "", false},
    };
    for (const CasContact& c : cas) {
        SCOPED_TRACE(c.nom);
        // A fresh container for each case, so only this case's image can collide.
        ui::Layout conteneur;
        element(&conteneur, c.position, c.taille, QString::fromLatin1(c.hint));
        EXPECT_EQ(detecterCollision(QPoint(100, 200), kBoite, &conteneur, false).enCollision, c.touche);
    }
}

TEST(Collisions, FirstImageInChildOrderWinsAndOnlyItsAnimationStops) {
    ui::VirtualTime temps;
    ui::Layout conteneur;
    // An empty container gives no collision.
    EXPECT_FALSE(detecterCollision(QPoint(100, 200), kBoite, &conteneur, true).enCollision);
    ui::Image* premier = element(&conteneur, {140, 210}, {32, 32});
    ui::Image* second = element(&conteneur, {140, 210}, {32, 32});
    ui::FloatAnimation* a1 = animation(premier, true);
    ui::FloatAnimation* a2 = animation(second, true);
    // Both images overlap the player. The result names the first one added, and only its animation
    // is stopped.
    const TCollision r = detecterCollision(QPoint(100, 200), kBoite, &conteneur, true);
    EXPECT_TRUE(r.enCollision);
    EXPECT_EQ(r.objet, premier);
    EXPECT_FALSE(a1->running());
    EXPECT_TRUE(a2->running());
}

namespace {

struct CasPlateforme {
    const char* nom;
    TPlateformeStyle style;
    double opacite;
    bool sautAvant;
    QPoint point; // the box's left edge is point.x + 37, its foot line point.y + 49
    bool porte;
    int valeur;
    bool sautApres, monteeApres, descenteApres;
};

} // namespace

// Platforms of 64 x 64 at (100, 300); flags start as enMontee and enDescente set.
TEST(Collisions, PlatformsCarryByStyleAndSetTheSlopeFlags) {
    // Flat cases: point (73, 252) puts the box's left edge at 110 and its foot line at 301, one
    // pixel below the top at 300. Slope cases: point.x 73 puts the left edge 10 px in from the
    // platform's left side at 100, and 63 puts it right on that side. The down-slope returns that
    // distance (10, or 0 with no carry at the edge); the up-slope returns 64 minus it (54, or 64
    // at the edge).
    const CasPlateforme cas[] = {
        {"flat, feet one pixel in",
         TPlateformeStyle::horizontal,
         1,
         false,
         {73, 252},
         true,
         0,
         false,
         false,
         false},
        {"flat at opacity 0.35 is solid",
         TPlateformeStyle::horizontal,
         0.35,
         false,
         {73, 252},
         true,
         0,
         false,
         false,
         false},
        {"flat at opacity 0.25 is not",
         TPlateformeStyle::horizontal,
         0.25,
         false,
         {73, 252},
         false,
         0,
         false,
         false,
         false},
        {"falling one clears the flags too",
         TPlateformeStyle::tombe,
         1,
         true,
         {0, 0},
         false,
         0,
         true,
         false,
         false},
        {"down-slope walked 10 px in",
         TPlateformeStyle::descend,
         1,
         false,
         {73, 262},
         true,
         10,
         false,
         true,
         true},
        {"down-slope at its very edge",
         TPlateformeStyle::descend,
         1,
         false,
         {63, 262},
         false,
         0,
         false,
         true,
         true},
        {"up-slope at its very edge",
         TPlateformeStyle::monte,
         1,
         false,
         {63, 262},
         true,
         64,
         false,
         true,
         true},
        {"up-slope, falling above the surface",
         TPlateformeStyle::monte,
         1,
         true,
         {73, 291},
         false,
         0,
         true,
         true,
         true},
        {"up-slope, landing on the surface",
         TPlateformeStyle::monte,
         1,
         true,
         {73, 311},
         true,
         54,
         false,
         true,
         true},
        {"missed slope leaves the flags",
         TPlateformeStyle::descend,
         1,
         true,
         {0, 0},
         false,
         0,
         true,
         true,
         true},
        {"rotating carries flat", TPlateformeStyle::tourne, 1, true, {73, 252}, true, 0, true, true, true},
    };
    for (const CasPlateforme& c : cas) {
        SCOPED_TRACE(c.nom);
        ui::Layout conteneur;
        ui::Image* p = element(&conteneur, {100, 300}, {64, 64});
        // The style reaches testerPlateforme through the image's tag.
        p->setTag(int(c.style));
        p->setOpacity(c.opacite);
        // Globals read and changed by testerPlateforme, set afresh for each case.
        enSaut = c.sautAvant;
        enMontee = enDescente = true;
        const TCollisionPlateforme r = testerPlateforme(c.point, kBoite, p);
        EXPECT_EQ(r.enCollision, c.porte);
        EXPECT_EQ(r.value, c.valeur);
        EXPECT_EQ(enSaut, c.sautApres);
        EXPECT_EQ(enMontee, c.monteeApres);
        EXPECT_EQ(enDescente, c.descenteApres);
    }
    // Left cleared so no later test starts with a stale jump or slope flag.
    enSaut = enMontee = enDescente = false;
}

TEST(Collisions, OnlyTheFirstCarryingPlatformReceivesItsSurfaceDepth) {
    ui::Layout conteneur;
    ui::Image* premiere = element(&conteneur, {100, 300}, {64, 64});
    ui::Image* seconde = element(&conteneur, {100, 300}, {64, 64});
    for (ui::Image* p : {premiere, seconde}) {
        p->setTag(int(TPlateformeStyle::descend));
        // -1 marks a depth that was never written.
        p->setTagFloat(-1);
    }
    enSaut = false;
    // Both slopes carry the player at the same spot. Only the first in child order is returned and
    // given its depth of 10; the second keeps -1.
    const TCollision r = detecterCollisionPlateforme(QPoint(73, 262), kBoite, &conteneur);
    EXPECT_EQ(r.objet, premiere);
    EXPECT_FLOAT_EQ(premiere->tagFloat(), 10);
    EXPECT_FLOAT_EQ(seconde->tagFloat(), -1);
    // Cleared so the global slope flag does not carry into later tests.
    enDescente = false;
}

TEST(Collisions, AnimationsRunOnlyInsideTheWindowAndPauseTogether) {
    ui::VirtualTime temps;
    ui::Layout conteneur;
    // The window runs from x 100 to 500 inclusive. The image at 99.5 is stopped, the one at 100 is
    // started although it was not running, the one at 500 keeps running and the one at 500.5 is
    // stopped.
    const struct {
        double x;
        bool demarree, court;
    } cas[] = {{99.5, true, false}, {100, false, true}, {500, true, true}, {500.5, true, false}};
    QList<ui::FloatAnimation*> animations;
    for (const auto& c : cas)
        animations.append(animation(element(&conteneur, {c.x, 0}, {32, 32}), c.demarree));
    gererAnimationsVisibles(&conteneur, 100, 500);
    for (qsizetype i = 0; i < animations.size(); ++i)
        EXPECT_EQ(animations[i]->running(), cas[i].court) << "x " << cas[i].x;

    // Pausing reaches only the running animations; unpausing leaves none paused.
    mettreEnPauseAnimations(&conteneur, true);
    for (qsizetype i = 0; i < animations.size(); ++i)
        EXPECT_EQ(animations[i]->pause(), cas[i].court);
    mettreEnPauseAnimations(&conteneur, false);
    for (ui::FloatAnimation* a : animations)
        EXPECT_FALSE(a->pause());
}

TEST(Collisions, HorizontalBlocksAreWiderThanHigh) {
    // A record "decor3<:" or "decor3>:" counts as horizontal only when the element named decor3 is
    // wider than it is high. Another number, an empty record or the decorFromTileSet prefix gives
    // false.
    const struct {
        const char* enregistrement;
        QSizeF taille;
        bool horizontal;
    } cas[] = {
        {"decor3<:", {64, 32}, true},
        {"decor3>:", {64, 32}, true},
        {"decor3<:", {32, 32}, false},
        {"decor3>:", {32, 64}, false},
        {"decor9<:", {64, 32}, false},
        {"", {64, 32}, false},
        {"decorFromTileSet3>:", {64, 32}, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.enregistrement);
        ui::Layout conteneur;
        // Each container holds one element named decor3, so the record alone decides whether that
        // element is found.
        element(&conteneur, {0, 0}, c.taille)->setName(QStringLiteral("decor3"));
        EXPECT_EQ(estBlocHorizontal(QString::fromLatin1(c.enregistrement), &conteneur), c.horizontal);
    }
}
