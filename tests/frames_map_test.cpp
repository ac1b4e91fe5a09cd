#include "jeu_fixture.h"

#include "screens/tfmap.h"
#include "ui/floatanimation.h"
#include "ui/image.h"
#include "ui/pixelart.h"
#include "ui/resources.h"

// Open zones start their first level and remember their bonus stage; locked ones, and the zones
// without levels, do nothing.
TEST_F(JeuTest, MapZoneClickChoosesTheZonesFirstLevel) {
    struct Cas {
        ui::Image* TfMap::*zone;
        bool ouverte;
        const char* premier; // nullptr: the click does nothing
        const char* niveau;
        const char* bonus;
    };
    const Cas cas[] = {
        {&TfMap::imgForet, false, "foretOuest", "foret", "bonusnes"},
        {&TfMap::imgVillage, true, "village", "village", "bonusms"},
        {&TfMap::imgVillage, false, nullptr, nullptr, nullptr},
        {&TfMap::imgJungle, true, "jungle", "jungle", "bonuspc"},
        {&TfMap::imgJungle, false, nullptr, nullptr, nullptr},
        {&TfMap::imgGrotte, true, nullptr, nullptr, nullptr},
        {&TfMap::imgMontagnes, true, nullptr, nullptr, nullptr},
        {&TfMap::imgDesert, true, nullptr, nullptr, nullptr},
        {&TfMap::imgChateau, true, nullptr, nullptr, nullptr},
    };
    for (const Cas& c : cas) {
        TfMain& f = creer();
        f.accesVillage = f.accesJungle = f.accesGrotte = f.accesMontagnes = f.accesDesert = f.accesChateau =
            c.ouverte;
        f.nomNiveau = "avant";
        f.tempsEcouleTotal = 0.5;
        f.saveTime = 0.25;
        f.oneLife = false;
        f.afficherStage(TStage::map);
        ui::Image* zone = f.frmMap->*c.zone;
        emit zone->clicked();
        const std::string nom = zone->name().toStdString();
        if (!c.premier) {
            EXPECT_EQ(f.nomNiveau, "avant") << nom;
            EXPECT_TRUE(f.frmMap->isVisible()) << nom;
            EXPECT_FALSE(f.oneLife) << nom;
            continue;
        }
        EXPECT_EQ(f.nomNiveau, c.premier) << nom;
        EXPECT_EQ(f.niveau, c.niveau) << nom;
        EXPECT_EQ(f.nomNiveauBonus, c.bonus) << nom;
        EXPECT_EQ(f.tempsEcouleTotal, 0) << nom;
        EXPECT_EQ(f.saveTime, 0) << nom;
        EXPECT_TRUE(f.oneLife) << nom;
        EXPECT_FALSE(f.frmMap->isVisible()) << nom;
        EXPECT_TRUE(f.layZoneJeu->isVisible()) << nom;
    }
}

// The open zone under the mouse has its first level's pictures decoded ahead, and entering the level
// takes those it draws at once (a picture shown later, such as an enemy turned round, waits for its
// first use); a locked zone decodes nothing.
TEST_F(JeuTest, HoveringAnOpenZoneDecodesItsFirstLevelAhead) {
    TfMain& f = creer();
    ui::Resources::forgetImages();
    f.accesVillage = false;
    f.afficherStage(TStage::map);
    emit f.frmMap->imgVillage->mouseEnter();
    EXPECT_EQ(ui::Resources::picturesAhead(), 0);
    emit f.frmMap->imgForet->mouseEnter();
    const qsizetype avant = ui::Resources::picturesAhead();
    EXPECT_GT(avant, 10);
    emit f.frmMap->imgForet->clicked();
    EXPECT_EQ(f.nomNiveau, "foretOuest");
    EXPECT_LT(ui::Resources::picturesAhead(), avant / 4);
    ui::Resources::forgetImages();
}

// The zoomed copies of a level's pictures go when another level is entered, from the map or through a
// door: what is kept never grows past what one level draws.
TEST_F(JeuTest, EnteringALevelDropsTheZoomedCopiesOfTheOneBefore) {
    TfMain& f = creer();
    f.afficherStage(TStage::map);
    emit f.frmMap->imgForet->clicked();
    f.renderToImage(f.clientSize());
    EXPECT_GT(ui::zoomedBytesKept(), 0);
    f.afficherStage(TStage::map);
    emit f.frmMap->imgForet->clicked();
    EXPECT_EQ(ui::zoomedBytesKept(), 0);
    f.renderToImage(f.clientSize());
    EXPECT_GT(ui::zoomedBytesKept(), 0);
    f.allerAuNiveau(QStringLiteral("foretNord"), -1, -1, 1);
    EXPECT_EQ(ui::zoomedBytesKept(), 0);
}

TEST_F(JeuTest, MapZonePulseKeepsItsProportions) {
    TfMain& f = creer();
    f.accesVillage = true;
    f.afficherStage(TStage::map);
    for (qint64 t = 0; t < 600; t += 70) {
        avancer(70);
        for (const ui::Image* zone : {f.frmMap->imgForet, f.frmMap->imgVillage}) {
            EXPECT_DOUBLE_EQ(zone->scaleY(), zone->scaleX()) << t;
            EXPECT_GE(zone->scaleX(), 0.95 - 1e-9);
            EXPECT_LE(zone->scaleX(), 1.05 + 1e-9);
        }
    }
}
