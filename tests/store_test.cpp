/*
 * Drives the main window's shop through simulated clicks and checks what opening, confirming and
 * buying do to the purse, the owned items and the player's stats. The Boutique fixture reuses the
 * current window or creates one, sets its diamond count, and opens the shop with a
 * "store:title:message" command. Each purchase is an article click followed by a buy click.
 * Purchases and flags persist while the same window is reused, so tests that need a fresh start
 * reset fenetre between cases.
 */
#include "jeu_fixture.h"

#include "screens/tfstore.h"
#include "ui/effect.h"
#include "ui/floatanimation.h"
#include "ui/label.h"
#include "ui/rectangle.h"
#include "ui/timer.h"

#include <functional>

namespace {

// A main window with a shop open, driven by clicks as a player would.
class Boutique : public JeuTest {
protected:
    // Only nbBonus is overwritten; an existing window keeps everything bought earlier. The '|' in
    // the message comes out as a line break, as the first test checks.
    TfMain& ouvrir(const QString& titre, int diamants) {
        TfMain& f = fenetre ? *fenetre : creer();
        f.nbBonus = diamants;
        f.ouvrirBoutique(QStringLiteral("store:%1:Welcome !|Have a look.").arg(titre));
        return f;
    }
    // Emits clicked directly, so hit testing is bypassed. A button made unclickable still receives
    // the signal, which lets tests check that the shop refuses the purchase by itself.
    void cliquer(ui::Control* c) { emit c->clicked(); }
    // Each repetition selects the tile again and confirms again, so each one pays the price again.
    void acheter(TfMain& f, int tuile, int fois = 1) {
        for (int i = 0; i < fois; ++i) {
            cliquer(f.frmStore->article(tuile).layArticle);
            cliquer(f.frmStore->btnBuy);
        }
    }
    // Dereferences fenetre, so it is valid only after ouvrir or creer.
    TfStore* magasin() { return fenetre->frmStore; }
};

} // namespace

// The window is reused across these cases, so "Bazaar", an unknown title, leaves shown the set
// that the previous case, "FOOD", displayed.
TEST_F(Boutique, OpeningFillsTitleMessagePurseAndShowsOneSet) {
    struct Cas {
        const char* titre;
        // Pointer to the layout member that must be the only visible article set for this title.
        ui::Layout* TfStore::*visible;
    };
    const Cas cas[] = {
        {"Black-smith", &TfStore::layArticlesForge},
        {"Magic potions", &TfStore::layArticlesPotions},
        {"FOOD", &TfStore::layArticlesBoucher},
        {"Bazaar", &TfStore::layArticlesBoucher}, // another title keeps the last set
    };
    for (const Cas& c : cas) {
        TfMain& f = ouvrir(c.titre, 12);
        EXPECT_TRUE(f.frmStore->isVisible());
        EXPECT_EQ(f.frmStore->lblTitle->text(), c.titre);
        EXPECT_EQ(f.frmStore->lblMessage->text(), "Welcome !\nHave a look.");
        EXPECT_EQ(f.frmStore->lblYouHave->text(), "You have 12 diamonds.");
        // Each of the three sets must be visible exactly when it is the expected one.
        for (ui::Layout* TfStore::*set :
             {&TfStore::layArticlesForge, &TfStore::layArticlesPotions, &TfStore::layArticlesBoucher})
            EXPECT_EQ((f.frmStore->*set)->isVisible(), set == c.visible) << c.titre;
    }
    // The panel pops in from nothing, keeping its proportions.
    EXPECT_DOUBLE_EQ(magasin()->Rectangle1->scaleX(), 0);
    // Part way through, the panel is past 0.3 with X and Y scaled equally; after 550 ms in all, it
    // has reached full size.
    avancer(250);
    EXPECT_GT(magasin()->Rectangle1->scaleX(), 0.3);
    EXPECT_DOUBLE_EQ(magasin()->Rectangle1->scaleY(), magasin()->Rectangle1->scaleX());
    avancer(300);
    EXPECT_DOUBLE_EQ(magasin()->Rectangle1->scaleY(), 1);
}

// Static, so no window is needed. Counts 0 and 1 take "diamond", and 2 and above take "diamonds".
TEST_F(Boutique, PurseLineIsSingularBelowTwo) {
    for (const auto& [n, texte] :
         std::initializer_list<std::pair<int, const char*>>{{0, "You have 0 diamond."},
                                                            {1, "You have 1 diamond."},
                                                            {2, "You have 2 diamonds."},
                                                            {12, "You have 12 diamonds."}})
        EXPECT_EQ(TfStore::texteDiamants(n), texte);
}

// Every article can be bought with exactly its price and leaves nothing in the purse.
TEST_F(Boutique, ExactPriceBuysAndEmptiesThePurse) {
    // Prices of tiles 1 to 10 in order; each case fills the purse with exactly that amount.
    const int prix[] = {20, 40, 70, 50, 40, 100, 30, 60, 5, 20};
    for (int tuile = 1; tuile <= 10; ++tuile) {
        TfMain& f = ouvrir("Black-smith", prix[tuile - 1]);
        cliquer(f.frmStore->article(tuile).layArticle);
        EXPECT_TRUE(f.frmStore->recConfirm->isVisible()) << tuile;
        // With enough diamonds, the buy button accepts hits.
        EXPECT_TRUE(f.frmStore->btnBuy->hitTest()) << tuile;
        cliquer(f.frmStore->btnBuy);
        EXPECT_EQ(f.nbBonus, 0) << tuile;
        EXPECT_EQ(f.frmStore->lblYouHave->text(), "You have 0 diamond.") << tuile;
        // The main window's own counter label follows the purse too.
        EXPECT_EQ(f.lblNbBonus->text(), "0") << tuile;
        EXPECT_FALSE(f.frmStore->recConfirm->isVisible()) << tuile;
        // Without this, the next tile would open on the same window, with this tile's item already
        // bought.
        fenetre.reset();
    }
}

TEST_F(Boutique, ConfirmationNamesTheArticleOrRefusesWithoutEnoughDiamonds) {
    TfMain& f = ouvrir("Black-smith", 20);
    cliquer(magasin()->article(1).layArticle);
    // Tile 1 costs 20, which the purse of 20 covers, so the question names the article and the
    // effect stays off.
    EXPECT_EQ(magasin()->lblConfirmation->text(), "Sure to buy bronze sword for 20 ?");
    EXPECT_FALSE(magasin()->MonochromeEffect3->enabled());
    // Another article replaces the pending one.
    cliquer(magasin()->article(2).layArticle);
    // Tile 2 costs 40, more than 20, so the refusal replaces the pending question, the button
    // stops taking hits and is greyed.
    EXPECT_EQ(magasin()->lblConfirmation->text(), "You don't have enough diamond.");
    EXPECT_FALSE(magasin()->btnBuy->hitTest());
    EXPECT_TRUE(magasin()->MonochromeEffect3->enabled());
    // Even a direct click pays nothing and gives nothing.
    cliquer(magasin()->btnBuy);
    EXPECT_EQ(f.nbBonus, 20);
    EXPECT_FALSE(f.aEpee2);
    cliquer(magasin()->btnCancel);
    EXPECT_FALSE(magasin()->recConfirm->isVisible());
}

// Swords and boots are grey until what they need is owned, but can always be bought.
TEST_F(Boutique, GreyTilesStayClickableAndClearWithPurchases) {
    // 200 diamonds cover every purchase below.
    TfMain& f = ouvrir("Black-smith", 200);
    EXPECT_TRUE(magasin()->MonochromeEffect1->enabled());
    // Tile 2 costs 40 and sets aEpee2. Effect 2 clears, but effect 1 stays until tile 1's aEpee is
    // owned.
    acheter(f, 2);
    EXPECT_TRUE(f.aEpee2);
    EXPECT_FALSE(magasin()->MonochromeEffect2->enabled());
    EXPECT_TRUE(magasin()->MonochromeEffect1->enabled());
    acheter(f, 1);
    EXPECT_TRUE(f.aEpee);
    EXPECT_FALSE(magasin()->MonochromeEffect1->enabled());
    acheter(f, 1); // owned already: pays again, changes nothing
    // 200 - 40 - 20 - 20 = 120: the third purchase, of a sword already owned, is still charged.
    EXPECT_EQ(f.nbBonus, 200 - 40 - 20 - 20);
    fenetre.reset();
    // The flag is set before opening. ouvrir then reuses this window, because fenetre is set
    // again.
    TfMain& g = creer();
    g.aSuperBottes = true;
    ouvrir("Magic potions", 0);
    // Effect 4 follows aSuperBottes alone, even with the potions set shown.
    EXPECT_FALSE(magasin()->MonochromeEffect4->enabled());
    EXPECT_TRUE(magasin()->MonochromeEffect1->enabled());
}

TEST_F(Boutique, UpgradesRaiseEnergyLivesStaminaAndFreeze) {
    TfMain& f = ouvrir("Magic potions", 1000);
    const double jauge = f.recEnergie->width();
    // Four buys at 40 each raise maxEnergie from 75 to 175, 25 per buy. The gauge widens by 100
    // pixels, one per energy point.
    acheter(f, 5, 4);
    EXPECT_FLOAT_EQ(f.maxEnergie, 175);
    EXPECT_DOUBLE_EQ(f.recEnergie->width(), jauge + 100);
    // A fifth buy is charged but the cap stays at 175; 5 × 40 = 200 diamonds are gone.
    acheter(f, 5);
    EXPECT_FLOAT_EQ(f.maxEnergie, 175);
    EXPECT_EQ(f.nbBonus, 1000 - 5 * 40);

    // After five buys, float steps leave endurance just above zero; a sixth clamps it to exactly
    // 0.
    acheter(f, 7, 5);
    EXPECT_GE(f.endurance, 0);
    EXPECT_LT(f.endurance, 1e-6);
    acheter(f, 7);
    EXPECT_EQ(f.endurance, 0);

    // Two buys set the freeze flag and take the enemy-hit delay from its default of 1000 to 2000.
    // The timer's interval follows.
    acheter(f, 8, 2);
    EXPECT_TRUE(f.aFreeze);
    EXPECT_EQ(f.tEnnemiToucheDelais, 2000);
    EXPECT_EQ(f.tEnnemiTouche->interval(), 2000);

    const int vies = f.nbVie;
    // Each buy adds one life, with no cap reached by three.
    acheter(f, 6, 3);
    EXPECT_EQ(f.nbVie, vies + 3);
}

// Food restores energy only while the energy is at most the gauge's width less 25.
TEST_F(Boutique, FoodFeedsOnlyBelowTheGaugeLessTwentyFive) {
    // Tile 9 costs 5 and adds 25 energy. Tile 10 costs 20 and fills to the maximum energy of 75.
    // The limit is inclusive: 54 feeds but 54.5 does not.
    struct Cas {
        int tuile;
        float energie;
        float attendue;
    };
    // The gauge is 79 wide for the maximum energy 75: the limit is 54.
    const Cas cas[] = {
        {9, 54, 79}, {9, 30, 55}, {9, 54.5f, 54.5f}, {10, 54, 75}, {10, 10, 75}, {10, 60, 60},
    };
    for (const Cas& c : cas) {
        TfMain& f = ouvrir("Food", 100);
        f.nbEnergie = c.energie;
        acheter(f, c.tuile);
        EXPECT_FLOAT_EQ(f.nbEnergie, c.attendue) << c.tuile << " at " << c.energie;
        // When food feeds, the marker's width becomes the new energy, for example 79 from 54.
        // Otherwise it keeps its starting width of 75.
        EXPECT_DOUBLE_EQ(f.recMarqueurEnergie->width(), c.energie == c.attendue ? 75 : c.attendue);
        // The price is taken even when the food has no effect.
        EXPECT_EQ(f.nbBonus, 100 - (c.tuile == 9 ? 5 : 20));
        fenetre.reset();
    }
}

// Exit hides the shop and asks for the game to resume; a pending confirmation stays, but it does
// not pay with diamonds the player no longer has.
TEST_F(Boutique, ExitKeepsThePendingConfirmationWhichChecksThePurseAgain) {
    TfMain& f = ouvrir("Black-smith", 20);
    int reprises = 0;
    // Counts the signal that asks the game to resume.
    QObject::connect(&f, &TfMain::boutiqueQuittee, [&reprises] { ++reprises; });
    cliquer(magasin()->article(1).layArticle);
    // Leaving with a question pending hides the shop and emits the signal once, yet leaves the
    // confirmation visible.
    cliquer(magasin()->btnForgeBack);
    EXPECT_FALSE(magasin()->isVisible());
    EXPECT_EQ(reprises, 1);
    EXPECT_TRUE(magasin()->recConfirm->isVisible());
    // The purse drops below tile 1's price of 20 before reopening.
    f.nbBonus = 5; // a game with fewer diamonds was loaded meanwhile
    ouvrir("Black-smith", 5);
    EXPECT_TRUE(magasin()->recConfirm->isVisible());
    // The buy click checks the price against the current purse again, so nothing is paid and the
    // sword is not given.
    cliquer(magasin()->btnBuy);
    EXPECT_EQ(f.nbBonus, 5);
    EXPECT_FALSE(f.aEpee);
}
