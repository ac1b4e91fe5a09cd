/*
 * Loads test levels through the fixture and checks what the level generators build: which
 * container each element lands in and on which plane, which enemy lists each difficulty adds, the
 * draw order of enemies, and each element's tags, hint, size, position, opacity and child
 * animations. Expected values sit in tables of cases walked in order, with SCOPED_TRACE naming the
 * case that fails. The helper enfants turns an element's children into a string of letters, so a
 * single comparison checks both their kinds and their order.
 */
#include "niveau_fixture.h"

#include "ui/bitmaplistanimation.h"
#include "ui/effect.h"
#include "ui/floatanimation.h"
#include "ui/image.h"
#include "ui/layout.h"
#include "ui/pathanimation.h"
#include "ui/rectangle.h"

namespace {

// The kinds of an element's children in order: B frames, G glow, F float animation, P path.
QString enfants(const ui::Control* e) {
    // Each child adds exactly one letter, so the string's length equals the child count. A kind
    // not listed gives '?', which keeps children such as the pivot's image visible in the string;
    // the pivot test expects "?F".
    QString r;
    for (QObject* o : e->childObjects()) {
        if (qobject_cast<ui::BitmapListAnimation*>(o))
            r += u'B';
        else if (qobject_cast<ui::InnerGlowEffect*>(o))
            r += u'G';
        else if (qobject_cast<ui::PathAnimation*>(o))
            r += u'P';
        else if (qobject_cast<ui::FloatAnimation*>(o))
            r += u'F';
        else
            r += u'?';
    }
    return r;
}

} // namespace

using Generateurs = NiveauTest;

// Decor by kind and plane (still, in front, animated, blocking, tile areas, the plane's picture),
// platforms by style, and every list of the hard difficulty.
TEST_F(Generateurs, EveryKindGoesToItsContainerOnItsPlane) {
    // ASSERT rather than EXPECT, so that a failed load stops the test before it compares an empty
    // window.
    ASSERT_TRUE(charger(QStringLiteral("complet")).ok);
    // The enemy lines match the difficile case of the next test, so charger called without a
    // difficulty gives the hard lists. Order matters both inside a line and between lines, because
    // the whole QStringList is compared at once.
    const QStringList attendu = {
        QStringLiteral("recBonus: bonus0 bonus1 bonus2 bonus3"),
        QStringLiteral("recEnnemi: ennemi0_2 ennemi1_1 ennemi2_1 ennemi0_2 ennemi0_2 ennemi1_5 ennemi3_3"),
        QStringLiteral(
            "recPlateforme: plateforme0 plateforme1 plateforme2 plateforme3 plateforme5 plateforme6 "
            "plateforme7 plateforme8"),
        QStringLiteral("recPlateformeTournante: [plateforme4] [plateforme1]"),
        QStringLiteral("recDecorAnime: decor2 decor3"),
        QStringLiteral("recDecor: decor0 decorFromTileSet3 []"),
        QStringLiteral("recDecorBloquant: decor4 decorFromTileSet0 decorFromTileSet1"),
        QStringLiteral("recDecorDevant: decor1 decorFromTileSet2"),
        QStringLiteral("recSpeciaux: special0 special1 special2 special3 special4 special5 special6"),
        QStringLiteral("recBonus2: bonus0"),
        QStringLiteral("recEnnemi2: ennemi0_3 ennemi0_2"),
        QStringLiteral("recPlateforme2: plateforme0"),
        QStringLiteral("recDecorAnime2: decor1"),
        QStringLiteral("recDecor2: decor0 decor2 decorFromTileSet1 []"),
        QStringLiteral("recDecorBloquant2: decorFromTileSet0"),
        QStringLiteral("recSpeciaux2: special0"),
    };
    EXPECT_EQ(contenu(), attendu);
    EXPECT_TRUE(fenetre->decorAnimeDevantDecor) << "the last animated sprite is in front";
    EXPECT_FALSE(fenetre->decorAnime2DevantDecor2);
    EXPECT_EQ(fenetre->nbBonusMax, 3);
    // 640 by 368 comes from the decor picture, not from the elements; plateforme2 alone spans x 0
    // to 640.
    EXPECT_EQ(fenetre->layNiveau->size(), QSizeF(640, 368)) << "sized by the decor picture";
}

// Worked example: facile has four front-plane enemies. Normal inserts one ennemi0_2 before
// ennemi3_3. Difficile inserts one more ennemi0_2 and an ennemi1_5 at the same spot. On the second
// plane only difficile appends ennemi0_2.
TEST_F(Generateurs, DifficultyAddsTheNormalThenTheHardLists) {
    const struct {
        TDifficulte d;
        const char* plan1;
        const char* plan2;
    } cas[] = {
        {TDifficulte::facile, "ennemi0_2 ennemi1_1 ennemi2_1 ennemi3_3", "ennemi0_3"},
        {TDifficulte::normal, "ennemi0_2 ennemi1_1 ennemi2_1 ennemi0_2 ennemi3_3", "ennemi0_3"},
        {TDifficulte::difficile, "ennemi0_2 ennemi1_1 ennemi2_1 ennemi0_2 ennemi0_2 ennemi1_5 ennemi3_3",
         "ennemi0_3 ennemi0_2"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(int(c.d));
        // Each case reloads the same level into the same window, so nothing from the previous
        // difficulty can leak into the lists.
        ASSERT_TRUE(charger(QStringLiteral("complet"), c.d).ok);
        EXPECT_EQ(noms(fenetre->recEnnemi).join(u' '), QLatin1String(c.plan1));
        EXPECT_EQ(noms(fenetre->recEnnemi2).join(u' '), QLatin1String(c.plan2));
    }
}

// -3 enemies are raised over the others on the front plane, except in a bonus stage.
TEST_F(Generateurs, HurtingEnemiesRiseAboveTheOthersOutsideBonusStages) {
    const struct {
        const char* nom;
        const char* ordre;
    } cas[] = {{"Bonus NES", "ennemi0_3 ennemi1_1 ennemi2_3"}, {"Forest", "ennemi1_1 ennemi0_3 ennemi2_3"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // The same bonus level text is rebuilt with the case's name passed for the nom key, so the
        // name is the only thing that differs between the two cases.
        const QByteArray texte =
            variante(QStringLiteral("bonus"), QJsonArray{QStringLiteral("nom")}, false, QLatin1String(c.nom));
        ASSERT_TRUE(fenetre->chargerNiveauTexte(texte, QStringLiteral("bonus")).ok);
        EXPECT_EQ(noms(fenetre->recEnnemi).join(u' '), QLatin1String(c.ordre));
    }
}

namespace {

// One expected enemy. planches is the two sheets joined by ';'. pv is read back through tagFloat.
// hint is the hit box. xMin to xMax is the x range an enemy that is already moving may occupy. bas
// is its bottom edge, and taille is the size of a single frame.
struct CasEnnemi {
    const char* planches;
    float pv;
    const char* hint;
    const char* enfants;
    int xMin, xMax, bas;
    QSizeF taille;
    // A negative opacite means the opacity is not compared (see the check below); the last bee
    // uses -1.
    double opacite;
};

} // namespace

TEST_F(Generateurs, EnemiesCarryTheirSheetsHitPointsHitBoxAndChildrenInOrder) {
    ASSERT_TRUE(charger(QStringLiteral("complet")).ok);
    const CasEnnemi cas[] = {
        {"foret-snail-left.png;foret-snail.png", 2, "4:6:32:22", "BGF", 256, 256, 320, {40, 28}, 1},
        {"foret-bee.png;", 1, "6:6:20:20", "BGF", 128, 320, 192, {32, 32}, 1},
        {"console-nes.png;", -1, "", "BG", 544, 544, 320, {32, 32}, 1},
        {"foret-snail-left.png;foret-snail.png", 2, "4:6:32:22", "BGF", 320, 480, 320, {40, 28}, 1},
        {"foret-boar-left.png;foret-boar.png", -2, "6:8:44:32", "BGFF", 512, 512, 320, {56, 40}, 1},
        {"foret-boar.png;foret-boar-left.png", 5, "6:8:44:32", "BGFP", 384, 384, 128, {56, 40}, 1},
        // Its fade may already have begun: opacity not compared.
        {"foret-bee-left.png;foret-bee.png", -3, "6:6:20:20", "BGF", 352, 352, 320, {32, 32}, -1},
    };
    const QList<ui::Control*> ennemis = fenetre->recEnnemi->childControls();
    // Matching sizes keeps cas[i] in bounds for every enemy the loop visits.
    ASSERT_EQ(ennemis.size(), std::size(cas));
    for (qsizetype i = 0; i < ennemis.size(); ++i) {
        const CasEnnemi& c = cas[i];
        const ui::Control* e = ennemis[i];
        SCOPED_TRACE(e->name().toStdString());
        // An enemy with a single sheet still carries the separator, with nothing after it, as in
        // "foret-bee.png;".
        EXPECT_EQ(e->tagString(), QLatin1String(c.planches));
        EXPECT_FLOAT_EQ(e->tagFloat(), c.pv);
        EXPECT_EQ(e->tag(), 0);
        EXPECT_EQ(e->hint(), QLatin1String(c.hint));
        // Every case starts with "BG", and child(1) is cast to the glow below on the strength of
        // that.
        EXPECT_EQ(enfants(e), QLatin1String(c.enfants));
        EXPECT_FALSE(e->hitTest());
        EXPECT_EQ(e->size(), c.taille) << "one frame";
        if (c.opacite >= 0) {
            EXPECT_FLOAT_EQ(float(e->opacity()), float(c.opacite));
        }
        EXPECT_GE(e->x(), c.xMin);
        EXPECT_LE(e->x(), c.xMax);
        // The bottom edge is checked rather than y. Example: the snail is 28 high with its bottom
        // at 320, so y is 292.
        EXPECT_DOUBLE_EQ(e->y() + e->height(), c.bas);
        const auto* lueur = qobject_cast<ui::InnerGlowEffect*>(e->child(1));
        ASSERT_NE(lueur, nullptr);
        // The glow exists on every enemy but starts disabled; it is white, at opacity 0.9 and
        // softness 2.
        EXPECT_FALSE(lueur->enabled());
        EXPECT_EQ(lueur->color(), QColor(Qt::white));
        EXPECT_DOUBLE_EQ(lueur->opacity(), 0.9);
        EXPECT_DOUBLE_EQ(lueur->softness(), 2.0);
    }
}

// A mask outranks the boss music, which outranks the action text.
TEST_F(Generateurs, SpecialsTakeTheirTagsByPrecedence) {
    ASSERT_TRUE(charger(QStringLiteral("complet")).ok);
    // tagFloat, the action in tagString, the message in hint, and the number of child animations,
    // for each special in child order.
    const struct {
        float tagFloat;
        const char* action;
        const char* message;
        int animations;
    } cas[] = {
        {1, "map", "Back to the map", 0},
        {0, "goto:15:3:2", "Teleport", 1},
        {0, "store:Black-smith:Swords for the brave|Boots for the quick", "Black-smith", 0},
        {2, "", "", 1},
        {3, "", "", 0},
        {0, "none", "Mind the bees", 0},
        {0, "minimal;2;5;1", "A door", 0},
    };
    // The rows with tagFloat 2 and 3 have an empty action and message, while every row with an
    // action other than "map" keeps tagFloat at 0.
    const QList<ui::Control*> speciaux = fenetre->recSpeciaux->childControls();
    ASSERT_EQ(speciaux.size(), std::size(cas));
    for (qsizetype i = 0; i < speciaux.size(); ++i) {
        SCOPED_TRACE(speciaux[i]->name().toStdString());
        EXPECT_FLOAT_EQ(speciaux[i]->tagFloat(), cas[i].tagFloat);
        EXPECT_EQ(speciaux[i]->tagString(), QLatin1String(cas[i].action));
        EXPECT_EQ(speciaux[i]->hint(), QLatin1String(cas[i].message));
        EXPECT_EQ(speciaux[i]->childCount(), cas[i].animations);
    }
}

TEST_F(Generateurs, ElementsArePlacedOnTheirColumnAndRowLinesAtTheirSize) {
    ASSERT_TRUE(charger(QStringLiteral("complet")).ok);
    // The container is searched by name, so one table can cover decor, bonus, platform and special
    // elements. bas is y plus height, and tag is each element's integer tag.
    const struct {
        ui::Control* conteneur;
        const char* nom;
        double x, bas;
        QSizeF taille;
        double opacite;
        int tag;
    } cas[] = {
        {fenetre->recDecor, "decor0", 32, 320, {96, 128}, 1, 0},
        {fenetre->recDecorDevant, "decor1", 160, 320, {48, 32}, 0.9, 0},
        {fenetre->recDecorAnime, "decor3", 320, 192, {64, 48}, 0.8, 0},
        {fenetre->recDecorBloquant, "decorFromTileSet0", 608, 320, {32, 96}, 1, 0},
        {fenetre->recDecorBloquant, "decorFromTileSet1", 256, 128, {64, 32}, 1, 0},
        {fenetre->recBonus, "bonus1", 128, 288, {20, 20}, 1, 1},
        {fenetre->recPlateforme, "plateforme2", 0, 352, {640, 32}, 1, 0},
        {fenetre->recPlateforme, "plateforme0", 416, 320, {64, 64}, 1, 1},
        {fenetre->recPlateforme, "plateforme3", 128, 224, {64, 32}, 1, 3},
        {fenetre->recSpeciaux, "special1", 288, 320, {48, 64}, 1, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // findControl returns null for a name that is not in this container, and ASSERT_NE ends
        // the case before that null would be dereferenced.
        const ui::Control* e = c.conteneur->findControl(QLatin1String(c.nom));
        ASSERT_NE(e, nullptr);
        EXPECT_DOUBLE_EQ(e->x(), c.x);
        // Example: decor0 is 128 high with its bottom at 320, so its y is 192.
        EXPECT_DOUBLE_EQ(e->y() + e->height(), c.bas);
        EXPECT_EQ(e->size(), c.taille);
        EXPECT_FLOAT_EQ(float(e->opacity()), float(c.opacite));
        EXPECT_EQ(e->tag(), c.tag);
    }
    // bonus2 is used without a null check, so a bonus that is missing crashes the test instead of
    // failing it.
    const auto* bonus = fenetre->recBonus->findControl(QStringLiteral("bonus2"));
    EXPECT_EQ(bonus->tagString(), QLatin1String("2")) << "food";
    // A bonus has only a frame animation: no glow and no movement.
    EXPECT_EQ(enfants(bonus), QLatin1String("B"));
}

TEST_F(Generateurs, PlatformsTakeTilesMovementsAndTheRotatingPivot) {
    ASSERT_TRUE(charger(QStringLiteral("complet")).ok);
    // Returns null when the name is missing or the control is not a ui::Image; the calls below
    // dereference the result directly.
    const auto plateforme = [this](const char* nom) {
        return qobject_cast<ui::Image*>(fenetre->recPlateforme->findControl(QLatin1String(nom)));
    };
    EXPECT_TRUE(plateforme("plateforme0")->bitmap().isNull()) << "a slope without tiles has no picture";
    EXPECT_EQ(plateforme("plateforme3")->bitmap().size(), QSize(64, 32));
    EXPECT_EQ(enfants(plateforme("plateforme3")), QString()) << "falling, no movement";
    // plateforme5's first child slides Position.X from 64 to 192.
    const auto* x = qobject_cast<ui::FloatAnimation*>(plateforme("plateforme5")->child(0));
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->propertyName(), QLatin1String("Position.X"));
    EXPECT_DOUBLE_EQ(x->startValue(), 64);
    EXPECT_DOUBLE_EQ(x->stopValue(), 192);

    // value(0) gives null on an empty list, which ASSERT_NE catches.
    const auto* pivot = qobject_cast<ui::Layout*>(fenetre->recPlateformeTournante->childControls().value(0));
    ASSERT_NE(pivot, nullptr);
    EXPECT_EQ(pivot->position(), QPointF(512, 160)) << "where the platform was placed";
    // The '?' is the platform image itself, not a kind that enfants knows; the rotation comes
    // after it.
    EXPECT_EQ(enfants(pivot), QLatin1String("?F"));
    const auto* tour = qobject_cast<ui::FloatAnimation*>(pivot->child(1));
    EXPECT_EQ(tour->propertyName(), QLatin1String("RotationAngle"));
    EXPECT_DOUBLE_EQ(tour->stopValue(), 360);
    EXPECT_TRUE(tour->loop());
    const ui::Control* image = pivot->childControls().value(0);
    EXPECT_EQ(image->position(), QPointF(0, -80)) << "offsets times the zoom";
    EXPECT_EQ(image->tag(), int(TPlateformeStyle::tourne));
    // The image carries its own animation, running to -360 against the pivot's 360, so it turns
    // the other way from its parent.
    const auto* redresse = qobject_cast<ui::FloatAnimation*>(image->child(0));
    ASSERT_NE(redresse, nullptr);
    EXPECT_DOUBLE_EQ(redresse->stopValue(), -360);
    // Both animations must already be running after the load, with no tick needed.
    EXPECT_TRUE(tour->running() && redresse->running());
}
