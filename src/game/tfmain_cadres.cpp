// The main window's side of the frames: choosing a zone on the world map, filling the shop,
// preparing and paying for purchases.
#include "game/tfmain.h"

#include "game/usounds.h"
#include "screens/tfmap.h"
#include "screens/tfstore.h"
#include "ui/effect.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/rectangle.h"
#include "ui/timer.h"

namespace {

// Maximum energy can be bought up to 175: starting from 75, four purchases of 25 reach it.
constexpr float kEnergieMaxAchetable = 175;
constexpr int kPasEnergie = 25;
// Each endurance purchase lowers endurance by 0.2; from 1.0 the sixth would pass below zero, and
// frmStorebtnBuyClick sets it back to 0.
constexpr float kPasEndurance = 0.2f;
constexpr int kPasGel = 500; // ms added to the enemy hit reaction by each freeze potion

} // namespace

// Must run after frmMap and frmStore are built; creerCadres calls it last.
void TfMain::lierCadres() {
    connect(frmMap->imgForet, &ui::Control::clicked, this, &TfMain::frmMapimgForetClick);
    connect(frmMap->imgVillage, &ui::Control::clicked, this, &TfMain::frmMapimgVillageClick);
    connect(frmMap->imgJungle, &ui::Control::clicked, this, &TfMain::frmMapimgJungleClick);
    // A zone under the mouse is likely the next one: its first level is decoded while the player chooses.
    connect(frmMap->imgForet, &ui::Control::mouseEnter, this,
            [this] { preparerNiveau(QStringLiteral("foretOuest")); });
    connect(frmMap->imgVillage, &ui::Control::mouseEnter, this, [this] {
        if (accesVillage)
            preparerNiveau(QStringLiteral("village"));
    });
    connect(frmMap->imgJungle, &ui::Control::mouseEnter, this, [this] {
        if (accesJungle)
            preparerNiveau(QStringLiteral("jungle"));
    });
    // Articles are numbered 1 to 10; n is captured by value, so each lambda keeps its own number.
    for (int n = 1; n <= 10; ++n)
        connect(frmStore->article(n).layArticle, &ui::Control::clicked, this,
                [this, n] { preparerAchat(TfStore::cleArticle(n)); });
    connect(frmStore->btnBuy, &ui::Control::clicked, this, &TfMain::frmStorebtnBuyClick);
    connect(frmStore->btnForgeBack, &ui::Control::clicked, this, &TfMain::frmStorebtnForgeBackClick);
}

// ---- World map ----------------------------------------------------------------------------

void TfMain::choisirZone(const QString& premierNiveau, const QString& zone, const QString& bonus) {
    // Starting a zone clears the elapsed and saved times and sets oneLife, then switches stage
    // last so the stage sees the new names.
    nomNiveau = premierNiveau;
    niveau = zone;
    nomNiveauBonus = bonus;
    tempsEcouleTotal = 0;
    saveTime = 0;
    oneLife = true;
    afficherStage(TStage::jeu);
}

void TfMain::frmMapimgForetClick() {
    choisirZone(QStringLiteral("foretOuest"), QStringLiteral("foret"), QStringLiteral("bonusnes"));
}

void TfMain::frmMapimgVillageClick() {
    // Locked zones ignore clicks; the forest needs no access flag.
    if (accesVillage)
        choisirZone(QStringLiteral("village"), QStringLiteral("village"), QStringLiteral("bonusms"));
}

void TfMain::frmMapimgJungleClick() {
    if (accesJungle)
        choisirZone(QStringLiteral("jungle"), QStringLiteral("jungle"), QStringLiteral("bonuspc"));
}

// ---- Shop -----------------------------------------------------------------------------------

void TfMain::ouvrirBoutique(const QString& texteAction) {
    frmStore->lblYouHave->setText(TfStore::texteDiamants(nbBonus));
    // Field 1 is the title and field 2 the message with '|' for line breaks, while field 0 is
    // unused: "shop:Forge:Hi|there" gives the title "Forge" and a two-line message, and a missing
    // field gives an empty string.
    const QStringList champs = texteAction.split(u':');
    frmStore->lblTitle->setText(champs.value(1));
    frmStore->lblMessage->setText(champs.value(2).replace(u'|', u'\n'));
    // Owned items lose their monochrome look; nothing here turns it back on.
    if (aEpee)
        frmStore->MonochromeEffect1->setEnabled(false);
    if (aEpee2)
        frmStore->MonochromeEffect2->setEnabled(false);
    if (aSuperBottes)
        frmStore->MonochromeEffect4->setEnabled(false);
    frmStore->setAlign(ui::Align::Center);
    frmStore->initialiser();
    frmStore->setVisible(true);
    frmStore->bringToFront();
}

void TfMain::preparerAchat(const QString& article) {
    // A key TfStore does not know maps to 0 and opens no confirmation.
    const int numero = TfStore::numeroArticle(article);
    if (numero == 0)
        return;
    const TfStore::Article& a = frmStore->article(numero);
    const QString prixTexte = a.lblPrixArticle->text();
    const int prix = prixTexte.toInt();
    QString texte = QStringLiteral("Sure to buy $item for $cost ?");
    texte.replace(QStringLiteral("$item"), a.lblNameArticle->text().toLower());
    texte.replace(QStringLiteral("$cost"), prixTexte);
    // Price and article key are stored on the buy button, where frmStorebtnBuyClick reads them
    // back.
    frmStore->btnBuy->setTag(prix);
    frmStore->btnBuy->setTagString(article);
    // With 30 diamonds, a 40-diamond item gives the shortage message, a button that ignores
    // clicks, and its monochrome effect switched on.
    const bool assez = nbBonus >= prix;
    if (!assez)
        texte = QStringLiteral("You don't have enough diamond.");
    frmStore->lblConfirmation->setText(texte);
    frmStore->btnBuy->setHitTest(assez);
    frmStore->MonochromeEffect3->setEnabled(!assez);
    frmStore->recConfirm->setVisible(true);
    frmStore->recConfirm->bringToFront();
}

void TfMain::frmStorebtnBuyClick() {
    const int prix = frmStore->btnBuy->tag();
    const QString article = frmStore->btnBuy->tagString();
    // A confirmation left open may be older than the purse (a game loaded since): check again.
    if (TfStore::numeroArticle(article) == 0 || nbBonus < prix)
        return;
    if (sons)
        jouerSon(mpUpgradePlayer, volumeSon);
    // Diamonds are taken before the item is applied, and both the shop's and the HUD's counters
    // are refreshed.
    nbBonus -= prix;
    frmStore->lblYouHave->setText(TfStore::texteDiamants(nbBonus));
    lblNbBonus->setText(QString::number(nbBonus));
    appliquerAchat(article);
    if (endurance < 0)
        endurance = 0;
    frmStore->recConfirm->setVisible(false);
}

void TfMain::appliquerAchat(const QString& article) {
    // Restores energy only while it is more than 25 below the bar's width: with a 100-wide bar, 80
    // is left as it is and 70 becomes 95 for a small potion.
    const auto nourrir = [this](float energie) {
        if (nbEnergie > recEnergie->width() - kPasEnergie)
            return;
        nbEnergie = energie;
        recMarqueurEnergie->setWidth(nbEnergie);
    };
    switch (TfStore::numeroArticle(article)) {
    case 1:
        aEpee = true;
        frmStore->MonochromeEffect1->setEnabled(false);
        break;
    case 2:
        aEpee2 = true;
        frmStore->MonochromeEffect2->setEnabled(false);
        break;
    case 3:
        aEpee3 = true;
        break;
    case 4:
        aSuperBottes = true;
        break;
    case 5:
        // Each purchase widens the bar along with the maximum, keeping them in step until 175.
        if (maxEnergie < kEnergieMaxAchetable) {
            maxEnergie += kPasEnergie;
            recEnergie->setWidth(recEnergie->width() + kPasEnergie);
        }
        break;
    case 6:
        ++nbVie;
        break;
    case 7:
        endurance -= kPasEndurance;
        break;
    case 8:
        aFreeze = true;
        // Each freeze potion lengthens the delay and the timer together: 1000, then 1500, then
        // 2000 ms.
        tEnnemiToucheDelais += kPasGel;
        tEnnemiTouche->setInterval(tEnnemiToucheDelais);
        break;
    case 9:
        nourrir(nbEnergie + kPasEnergie);
        break;
    case 10:
        nourrir(maxEnergie);
        break;
    default:
        break;
    }
}

// Hides the shop and emits boutiqueQuittee for whatever waits on the player leaving it.
void TfMain::frmStorebtnForgeBackClick() {
    frmStore->setVisible(false);
    emit boutiqueQuittee();
}
