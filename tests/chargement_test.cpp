/*
 * Checks the level loader on the NiveauTest fixture: a level text sets the window's settings,
 * pictures and parallax layers, stacks the level containers in drawing order, and a refused text
 * leaves the loaded level untouched. Clearing is checked by gathering every level object as a
 * QPointer before a clear or reload. Qt nulls those pointers when their objects are destroyed, so
 * counting the non-null ones shows what survived. Pieces that play lends to level objects (the
 * falling timeline, the enemy bar, the hit effect) must come back to their owners rather than die
 * with the borrower.
 */
#include "niveau_fixture.h"

#include "game/tscrolling.h"
#include "game/vxrtimeline.h"
#include "ui/effect.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/rectangle.h"
#include "ui/resources.h"
#include "ui/timer.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include <algorithm>

using Chargement = NiveauTest;

namespace {

// Every object below the level containers, and the parallax layers.
QList<QPointer<QObject>> objetsDuNiveau(const TfMain& f) {
    // findChildren searches recursively, so nested children such as animations and effects are
    // gathered along with the sprites that hold them.
    QList<QPointer<QObject>> r;
    for (const ui::Control* c : f.conteneursNiveau()) {
        for (QObject* o : c->findChildren<QObject*>())
            r.append(o);
    }
    for (TScrolling* s : f.listeScrollings)
        r.append(s);
    return r;
}

qsizetype vivants(const QList<QPointer<QObject>>& objets) {
    // Counts the pointers that are still set; 0 after a clear means each gathered object was
    // destroyed.
    return std::count_if(objets.cbegin(), objets.cend(),
                         [](const QPointer<QObject>& o) { return !o.isNull(); });
}

// True when the controls lie in this order among their parent's children.
bool dansCetOrdre(std::initializer_list<const ui::Control*> controles) {
    // Starts below any index so a first control at index 0 passes. Each next control must sit
    // strictly later in its own parent's child list, so a repeated control or one that is not
    // found (index -1) fails the check.
    int precedent = -1;
    for (const ui::Control* c : controles) {
        const int i = int(c->parentControl()->childObjects().indexOf(const_cast<ui::Control*>(c)));
        if (i <= precedent)
            return false;
        precedent = i;
    }
    return true;
}

} // namespace

TEST_F(Chargement, SettingsBitmapsAndParallaxLayersComeFromTheText) {
    TfMain& f = *fenetre;
    // Set to a non-zero value so that the later check, that loading resets it to 0, proves
    // something.
    f.tempsEcoule = 0.5;
    const TChargementNiveau r = charger(QStringLiteral("complet"), TDifficulte::normal);
    ASSERT_TRUE(r.ok) << r.erreur.toStdString();
    EXPECT_TRUE(r.avertissements.isEmpty()) << r.avertissements.join(u'\n').toStdString();
    EXPECT_EQ(f.lblNomNiveau->text(), QLatin1String("Fixture Forest"));
    EXPECT_FALSE(f.niveauBonus);
    EXPECT_EQ(f.nbCol, 20);
    EXPECT_EQ(f.nbLg, 11);
    EXPECT_EQ(f.TileSize, 32);
    // Half of the 32-pixel tile.
    EXPECT_FLOAT_EQ(f.demiTile, 16);
    EXPECT_TRUE(f.night);
    EXPECT_TRUE(f.needConsole);
    EXPECT_EQ(f.nbTilePerLine, 8);
    EXPECT_FLOAT_EQ(f.gravite, 0.8f);
    EXPECT_EQ(f.musique, QLatin1String("forest"));
    // The stored value times 24 * 60 gives 8, so it is held as a fraction of a day: 8 minutes is 8
    // / 1440.
    EXPECT_DOUBLE_EQ(f.MaxTimeNormal * 24 * 60, 8);
    EXPECT_EQ(f.playerStartPosX, 64);
    EXPECT_EQ(f.playerStartPosY, 288);
    EXPECT_EQ(f.playerHitBox, QRect(37, 1, 25, 49));
    EXPECT_EQ(f.attaqueHitBox, 25);
    EXPECT_EQ(f.playerSauterFinGauche.size(), QSize(192, 49));
    EXPECT_EQ(f.dustLand.size(), QSize(576, 49));
    EXPECT_DOUBLE_EQ(f.tempsEcoule, 0);

    ASSERT_EQ(f.listeScrollings.size(), 3);
    const TScrolling* fixe = f.listeScrollings[0];
    const TScrolling* suit = f.listeScrollings[1];
    EXPECT_EQ(fixe->parentControl(), f.layZoneJeu);
    // The fixed layer's rectangle is 1280 * (1336 / 640 * 2 + 1) = 1280 * 5.175 = 6624 wide and
    // 736 high. The layer itself is 368 high, half of that.
    EXPECT_EQ(fixe->Rectangle()->size(), QSizeF(1280 * (1336.0 / 640 * 2 + 1), 736));
    EXPECT_DOUBLE_EQ(fixe->height(), 368);
    // The layer that follows the player has the same width but is five times as high: 736 * 5 =
    // 3680.
    EXPECT_EQ(suit->Rectangle()->size(), QSizeF(1280 * (1336.0 / 640 * 2 + 1), 736 * 5));
    // The -20 offset from the text shows up in three places: the layer's y, its posY and its
    // tagFloat.
    EXPECT_DOUBLE_EQ(suit->y(), -20);
    EXPECT_EQ(suit->posY(), -20);
    EXPECT_FLOAT_EQ(suit->tagFloat(), -20);
    EXPECT_FLOAT_EQ(suit->Vitesse(), 0.3f);
    EXPECT_TRUE(suit->continueY());
    EXPECT_TRUE(f.listeScrollings[2]->foreGround());
}

// A fixed layer behind the planes reaches the bottom of a tall window by repeating its last row; a layer
// that wraps vertically or is drawn in front keeps its picture as it is.
TEST_F(Chargement, FixedLayersReachTheBottomOfATallWindow) {
    TfMain& f = *fenetre;
    // A 1920 x 1080 window makes the fixed layer's picture 540 rows high, half the window height,
    // which is taller than the source picture.
    f.setClientSize(1920, 1080);
    const TChargementNiveau r = charger(QStringLiteral("complet"), TDifficulte::normal);
    ASSERT_TRUE(r.ok) << r.erreur.toStdString();
    ASSERT_EQ(f.listeScrollings.size(), 3);
    const TScrolling* fixe = f.listeScrollings[0];
    const QImage image = fixe->Rectangle()->fillBitmap().toImage();
    const QImage origine = ui::Resources::image(QStringLiteral("foret-bg1")).toImage();
    // Last row of the source picture; every row past it in the filled bitmap must copy this row.
    const int bas = origine.height() - 1;
    ASSERT_LT(origine.height(), 540);
    ASSERT_EQ(image.height(), 540);
    EXPECT_GE(fixe->y() + fixe->Rectangle()->height(), 540);
    // Rows 0 and bas are compared with the same rows of the source. Rows bas + 1 and 539 are
    // clamped by std::min to row bas, which checks that the last row is repeated downwards.
    for (int y : {0, bas, bas + 1, 539})
        EXPECT_EQ(image.pixel(5, y), origine.pixel(5, std::min(y, bas))) << y;
    for (int i : {1, 2})
        EXPECT_EQ(f.listeScrollings[i]->Rectangle()->fillBitmap().height(), origine.height()) << i;
}

// Rain or snow in any case show the weather layer over the play area; "none" and an unknown word hide it.
TEST_F(Chargement, WeatherShowsHidesOrLeavesTheLayer) {
    // avant is the layer's visibility before the load and apres the visibility expected after it.
    // The two "brume" rows show that an unknown word hides the layer whether or not it was
    // showing.
    const struct {
        const char* meteo;
        bool avant, apres;
    } cas[] = {{"none", true, false},
               {"Pluie", false, true},
               {"NEIGE", false, true},
               {"brume", true, false},
               {"brume", false, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.meteo);
        fenetre->layMeteo->setVisible(c.avant);
        // Builds the "minimal" text with its "meteo" value replaced by the case's word; false
        // means replace rather than remove.
        const QByteArray texte = variante(QStringLiteral("minimal"), QJsonArray{QStringLiteral("meteo")},
                                          false, QLatin1String(c.meteo));
        ASSERT_TRUE(fenetre->chargerNiveauTexte(texte, QStringLiteral("minimal")).ok);
        EXPECT_EQ(fenetre->layMeteo->isVisible(), c.apres);
        // Size and scale are only checked in the cases where the load turned the layer on.
        if (c.apres && !c.avant) {
            EXPECT_EQ(fenetre->layMeteo->size(), fenetre->layZoneJeu->size());
            EXPECT_DOUBLE_EQ(fenetre->layMeteo->scaleX(), fenetre->SCALE);
        }
    }
}

TEST_F(Chargement, ContainersAreStackedForDrawingAfterALoad) {
    TfMain& f = *fenetre;
    ASSERT_TRUE(charger(QStringLiteral("complet")).ok);
    const TScrolling* derniere = f.listeScrollings.last();
    // Increasing child index: the parallax layers, both planes, the front decor and then the
    // interface.
    EXPECT_TRUE(dansCetOrdre(
        {f.listeScrollings.first(), derniere, f.layNiveau2, f.layNiveau, f.recDecorDevant, f.layIHM}));
    EXPECT_TRUE(dansCetOrdre({f.recDecor, f.recDecorAnime, f.recDecorBloquant, f.recPlateforme,
                              f.recPlateformeTournante, f.recBonus, f.recEnnemi, f.recSpeciaux, f.joueur}));
    EXPECT_TRUE(dansCetOrdre({f.recDecorAnime2, f.recDecor2, f.recDecorBloquant2, f.recPlateforme2,
                              f.recBonus2, f.recEnnemi2, f.recSpeciaux2}));
    // Offset of the back plane after loading "complet".
    EXPECT_DOUBLE_EQ(f.layNiveau2->y(), -16);

    // A level whose last animated front sprite is behind puts the still decor on top.
    const QByteArray derriere =
        variante(QStringLiteral("complet"),
                 QJsonArray{QStringLiteral("decorElement"), 3, QStringLiteral("devant")}, false, false);
    // The text has "devant" set to false on the fourth decorElement (index 3). The still decor
    // must then come after the animated decor.
    ASSERT_TRUE(f.chargerNiveauTexte(derriere, QStringLiteral("complet")).ok);
    EXPECT_TRUE(dansCetOrdre({f.recDecorAnime, f.recDecor, f.recDecorBloquant}));
}

TEST_F(Chargement, ClearingFreesEveryLevelObjectAndGivesLentPiecesBack) {
    TfMain& f = *fenetre;
    // A stale count that a clear must reset even when no level was ever loaded.
    f.nbBonusMax = 9;
    f.initialiserConteneurs();
    EXPECT_EQ(f.nbBonusMax, 0) << "clearing before any level";

    ASSERT_TRUE(charger(QStringLiteral("complet")).ok);
    const QList<QPointer<QObject>> objets = objetsDuNiveau(f);
    // More than 100 objects ensures a full level is being freed, not an empty one.
    ASSERT_GT(objets.size(), 100);
    // Play has lent its pieces: a platform falling, an enemy in its hit reaction.
    ui::Control* plateforme = f.recPlateforme->childControls().value(3);
    ui::Control* ennemi = f.recEnnemi->childControls().value(0);
    f.aniPlateformeTombe->setParent(plateforme);
    f.aniPlateformeTombe->addStep({1.0f, 0, QStringLiteral("Position.Y"), 0, 500});
    f.aniPlateformeTombe->run();
    f.aniPlateformeTombeJouee = true;
    f.recEnergieEnnemi->setParent(ennemi);
    f.recEnergieEnnemi->setVisible(true);
    f.effetToucheEnnemi->setParent(ennemi);
    f.animationAArreter = qobject_cast<ui::FloatAnimation*>(ennemi->child(2));
    f.tEnnemiTouche->setEnabled(true);
    // Lets the timeline and the hit reaction run for a while, so they are mid-way when the clear
    // happens.
    avancer(100);

    f.initialiserConteneurs();
    EXPECT_EQ(vivants(objets), 0);
    for (const ui::Control* c : f.conteneursNiveau())
        EXPECT_EQ(c->childCount(), 0) << c->name().toStdString();
    EXPECT_TRUE(f.listeScrollings.isEmpty() && f.listeDecor.empty() && f.listeDecorsTileset.empty() &&
                f.listePlateformes.empty() && f.listeBonus.empty() && f.listeEnnemis.empty() &&
                f.listeSpecial.empty());
    EXPECT_EQ(f.nbBonusMax, 0);
    // Each lent piece is back with its owner and reset. The timeline is stopped and not marked
    // played, the bar is back on layNiveau and hidden, the effect is back on the window, no
    // animation waits to resume and the hit timer is off.
    EXPECT_EQ(f.aniPlateformeTombe->parent(), &f);
    EXPECT_FALSE(f.aniPlateformeTombe->isRunning || f.aniPlateformeTombeJouee);
    EXPECT_EQ(f.recEnergieEnnemi->parentControl(), f.layNiveau);
    EXPECT_FALSE(f.recEnergieEnnemi->isVisible());
    EXPECT_EQ(f.effetToucheEnnemi->parent(), &f);
    EXPECT_EQ(f.animationAArreter, nullptr);
    EXPECT_FALSE(f.tEnnemiTouche->enabled());

    // The timeline serves the next fall.
    auto* suivante = new ui::Image(f.layNiveau);
    f.aniPlateformeTombe->setParent(suivante);
    f.aniPlateformeTombe->addStep({0.1f, 0, QStringLiteral("Position.Y"), 0, 10});
    f.aniPlateformeTombe->run();
    avancer(200);
    EXPECT_DOUBLE_EQ(suivante->y(), 10);
    EXPECT_FALSE(f.aniPlateformeTombe->isRunning);
    // Reparented before the image is deleted, because a QObject deletes its children and would
    // otherwise take the timeline with it.
    f.aniPlateformeTombe->setParent(&f);
    delete suivante;
}

TEST_F(Chargement, LoadingAThenBLeavesOnlyB) {
    // The content after a first "bonus" load is the reference for the same level loaded again
    // after "complet".
    ASSERT_TRUE(charger(QStringLiteral("bonus")).ok);
    const QStringList seul = contenu();
    ASSERT_TRUE(charger(QStringLiteral("complet")).ok);
    const QList<QPointer<QObject>> deA = objetsDuNiveau(*fenetre);
    ASSERT_TRUE(charger(QStringLiteral("bonus")).ok);
    EXPECT_EQ(vivants(deA), 0);
    EXPECT_EQ(contenu(), seul);
    // Only the new level's layers remain as direct children of the play area, in the same order as
    // listeScrollings.
    const QList<TScrolling*> couches =
        fenetre->layZoneJeu->findChildren<TScrolling*>(Qt::FindDirectChildrenOnly);
    EXPECT_EQ(couches, fenetre->listeScrollings);
    // Freed objects are forgotten by their parents too.
    QList<ui::Control*> parents = fenetre->conteneursNiveau();
    parents.append(fenetre->layZoneJeu);
    // A control's own child list must match Qt's list of its direct children, so deleted objects
    // leave no stale entries.
    for (const ui::Control* c : parents)
        EXPECT_EQ(c->childControls().size(), c->findChildren<ui::Control*>(Qt::FindDirectChildrenOnly).size())
            << c->name().toStdString();
}

TEST_F(Chargement, RefusedTextsLeaveTheCurrentLevelAsItWas) {
    TfMain& f = *fenetre;
    ASSERT_TRUE(charger(QStringLiteral("complet"), TDifficulte::normal).ok);
    const QStringList avant = contenu();
    const QList<TScrolling*> couches = f.listeScrollings;
    // Each variant gives a JSON path into "complet", whether to remove it, the value to put there
    // and a piece of text the error must contain.
    const QJsonArray variantes = QJsonDocument::fromJson(fixture(QStringLiteral("invalid-variants")))
                                     .object()
                                     .value(QLatin1String("variants"))
                                     .toArray();
    ASSERT_FALSE(variantes.isEmpty());
    // Everything must still match the state left by the successful "complet" load.
    const auto inchange = [&] {
        EXPECT_EQ(contenu(), avant);
        EXPECT_EQ(f.listeScrollings, couches);
        EXPECT_EQ(f.lblNomNiveau->text(), QLatin1String("Fixture Forest"));
        EXPECT_EQ(f.listeEnnemis.size(), 6u);
        EXPECT_EQ(f.TileSize, 32);
        EXPECT_EQ(f.playerStartPosX, 64);
    };
    for (const QJsonValue& v : variantes) {
        const QJsonObject o = v.toObject();
        const QString attendu = o.value(QLatin1String("expect")).toString();
        SCOPED_TRACE(attendu.toStdString());
        const QByteArray texte =
            variante(QStringLiteral("complet"), o.value(QLatin1String("path")).toArray(),
                     o.value(QLatin1String("remove")).toBool(), o.value(QLatin1String("value")));
        // The name passed here, not the fixture's name, is the prefix of every error message.
        const TChargementNiveau r = f.chargerNiveauTexte(texte, QStringLiteral("foretOuest"));
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.erreur.startsWith(QLatin1String("foretOuest: ")) && r.erreur.contains(attendu))
            << r.erreur.toStdString();
        inchange();
    }
    // An empty text, a top-level array instead of an object, and truncated JSON are all refused.
    for (const char* texte : {"", "[1]", "{\"nom\": 3"}) {
        EXPECT_FALSE(f.chargerNiveauTexte(QByteArray(texte), QStringLiteral("foretOuest")).ok) << texte;
        inchange();
    }
    // A name with no embedded level text fails with this exact message and also leaves the level
    // alone.
    const TChargementNiveau absent = f.chargerNiveau(QStringLiteral("nulle-part"));
    EXPECT_FALSE(absent.ok);
    EXPECT_EQ(absent.erreur, QLatin1String("nulle-part: no level text of that name"));
    inchange();
}

TEST_F(Chargement, PicturesThatAreNotEmbeddedAreReportedAndDrawNothing) {
    // Points the first decorElement at a picture that is not embedded.
    const QByteArray texte = variante(QStringLiteral("complet"),
                                      QJsonArray{QStringLiteral("decorElement"), 0, QStringLiteral("image")},
                                      false, QStringLiteral("nowhere.png"));
    const TChargementNiveau r = fenetre->chargerNiveauTexte(texte, QStringLiteral("complet"));
    // The load still succeeds. The problem is only reported as one warning naming the JSON path,
    // and the decor is given a size of 0 x 0.
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.avertissements, QStringList{QStringLiteral(
                                    "complet: \"decorElement\"[0].\"image\": no picture \"nowhere.png\"")});
    EXPECT_EQ(fenetre->recDecor->findControl(QStringLiteral("decor0"))->size(), QSizeF(0, 0));
}

// Every embedded level builds at the hardest difficulty with every picture it names, and every exit of
// its special objects leads to a level that exists.
TEST_F(Chargement, EveryShippedLevelLoads) {
    // The level files embedded under :/levels.
    QStringList niveaux = QDir(QStringLiteral(":/levels")).entryList(QDir::Files);
    // Embedded by the test binary alone, for the resource look-up tests.
    niveaux.removeAll(QStringLiteral("uitestlevel.json"));
    if (niveaux.isEmpty())
        GTEST_SKIP() << "no level embedded";
    // Every level is loaded at the hardest difficulty.
    fenetre->difficulte = TDifficulte::difficile;
    for (const QString& fichier : niveaux) {
        const QString nom = QFileInfo(fichier).completeBaseName();
        SCOPED_TRACE(nom.toStdString());
        const TChargementNiveau r = fenetre->chargerNiveau(nom);
        ASSERT_TRUE(r.ok) << r.erreur.toStdString();
        EXPECT_TRUE(r.avertissements.isEmpty()) << r.avertissements.join(u'\n').toStdString();
        for (const TSpecial& s : fenetre->listeSpecial) {
            // Only the text before the first ';' names the exit. "map", "none", "goto:" and
            // "store:" actions (in any case) and an empty action lead to no level. Any other word
            // must be the name of an embedded level text.
            const QString action = s.niveauSuivant.section(u';', 0, 0);
            const QString bas = action.toLower();
            if (bas == QLatin1String("map") || bas == QLatin1String("none") ||
                bas.startsWith(QLatin1String("goto:")) || bas.startsWith(QLatin1String("store:")) ||
                action.isEmpty())
                continue;
            EXPECT_TRUE(ui::Resources::levelText(action).has_value()) << action.toStdString();
        }
    }
}
