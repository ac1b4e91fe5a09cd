// The main window's handlers of the screens' buttons: quitting, a new game, loading, the options'
// OK, the high-score list, and the buttons that lead from one screen to another.
#include "game/tfmain.h"

#include "game/fabrique.h"
#include "game/usounds.h"
#include "screens/tfmap.h"
#include "screens/tfstore.h"
#include "screens/tgamehistory.h"
#include "screens/tgamehowtoplay.h"
#include "screens/tgameintro.h"
#include "screens/tgamemenu.h"
#include "screens/uutils_config.h"
#include "screens/uutils_nombres.h"
#include "screens/uutils_sauvegarde.h"
#include "ui/editbox.h"
#include "ui/effect.h"
#include "ui/floatanimation.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/mediaplayer.h"
#include "ui/rectangle.h"
#include "ui/timer.h"

#include <QFileInfo>

// Builds the floating message box, then binds the menu's, map's, game-over and other frames'
// buttons to the handlers below.
void TfMain::initialiserBoutons() {
    using namespace fabrique;
    recMessage = rectangle(root(), QStringLiteral("recMessage"), QSizeF(560, 52), QColor(0x0B, 0x25, 0x40));
    recMessage->setCornerRadius(10);
    recMessage->setStrokeColor(QColor(0xFF, 0xD7, 0x00));
    recMessage->setStrokeThickness(2);
    // With hit testing off, clicks fall through the box to whatever lies beneath while a message
    // shows.
    recMessage->setHitTest(false);
    recMessage->setVisible(false);
    lblMessage = label(recMessage, QStringLiteral("lblMessage"), QString(), 18);
    lblMessage->setAlign(ui::Align::Client);
    alignerTexte(lblMessage, Qt::AlignCenter);
    // The opacity animation ends by hiding the box, so a faded message does not stay behind as an
    // invisible panel; afficherMessage resets opacity and visibility each time.
    aniMessage = animation(recMessage, QStringLiteral("aniMessage"), QStringLiteral("Opacity"), 1, 0, 1);
    aniMessage->setDelay(4);
    aniMessage->setOnFinish([this](ui::Animation*) { recMessage->setVisible(false); });

    TGameMenu* m = frmGameMenu;
    connect(m, &TGameMenu::avis, this, &TfMain::afficherMessage);
    connect(m->btnQuitter, &ui::Control::clicked, this, &TfMain::frmGameMenubtnQuitterClick);
    connect(m->btnQuitPlay, &ui::Control::clicked, this, &TfMain::frmGameMenubtnQuitPlayClick);
    connect(m->btnValiderPseudo, &ui::Control::clicked, this, &TfMain::frmGameMenubtnValiderPseudoClick);
    // Return typed in the name box validates directly here, which is why boutonPrincipal gives no
    // button while the box has focus.
    connect(m->ePseudo, &ui::EditBox::keyDown, this, [this](int key) { frmGameMenuePseudoKeyDown(key); });
    connect(m->btnRemplacerOui, &ui::Control::clicked, this, &TfMain::frmGameMenubtnRemplacerOuiClick);
    connect(m->btnCharger, &ui::Control::clicked, this, &TfMain::frmGameMenubtnChargerClick);
    connect(m->btnOkOptions, &ui::Control::clicked, this, &TfMain::frmGameMenubtnOkOptionsClick);
    connect(m->btnHighScore, &ui::Control::clicked, this, &TfMain::frmGameMenubtnHighScoreClick);
    connect(frmMap->Image2, &ui::Control::clicked, this, &TfMain::frmMapImage2Click);
    connect(btnBackToMenu, &ui::Control::clicked, this, &TfMain::btnBackToMenuClick);
    // The other frames name these pieces; a frame that lacks one simply has nothing bound.
    if (ui::Control* b = frmGameHistory->findControl(QStringLiteral("btnPlay")))
        connect(b, &ui::Control::clicked, this, &TfMain::frmGameHistorybtnPlayClick);
    if (ui::Control* b = frmGameHowToPlay->findControl(QStringLiteral("btnPlay")))
        connect(b, &ui::Control::clicked, this, &TfMain::frmGameHowToPlaybtnPlayClick);
    if (auto* a = frmGameIntro->findChild<ui::Animation*>(QStringLiteral("aniLibelle")))
        a->setOnFinish([this](ui::Animation*) { frmGameIntroaniLibelleFinish(); });
    // Each key pressed on the window also reaches the keyDown handler bound in brancherJeu; this
    // connection only serves the screens' default buttons.
    connect(this, &ui::Window::keyDown, this,
            [this](int key, QChar, Qt::KeyboardModifiers) { confirmerEcran(key); });
}

// Picks the button Return stands for on the screen now showing, checking from the top-most layer
// down: bonus result, shop, how-to-play, history, then the menu's panels; the first match wins and
// nullptr means Return does nothing.
ui::Control* TfMain::boutonPrincipal() const {
    if (layBonus->isVisible() && rectangleBonusFin->isVisible())
        return btnPlay;
    if (frmStore->isVisible())
        return frmStore->recConfirm->isVisible() ? frmStore->btnBuy : nullptr;
    if (frmGameHowToPlay->isVisible())
        return frmGameHowToPlay->btnPlay;
    if (frmGameHistory->isVisible())
        return frmGameHistory->btnPlay;
    if (!frmGameMenu->isVisible())
        return nullptr;
    const TGameMenu* m = frmGameMenu;
    const std::pair<const ui::Control*, ui::Control*> panneaux[] = {{m->layOptions, m->btnOkOptions},
                                                                    {m->layCredits, m->btnOkCredits},
                                                                    {m->layHallOfFame, m->btnOkHallOfFame}};
    // The panels are tried in table order, so if two were visible at once Options would win over
    // Credits and Hall of Fame.
    for (const auto& [panneau, bouton] : panneaux)
        if (panneau->isVisible())
            return bouton;
    if (m->layPlay->isVisible()) {
        if (m->layRemplacer->isVisible())
            return m->btnRemplacerOui;
        // The name box answers Return itself while it has the keyboard; New game and Load game are
        // an even choice, with no main button.
        if (m->layPseudo->isVisible())
            return m->ePseudo->hasWidgetFocus() ? nullptr : m->btnValiderPseudo;
        return m->layLoad->isVisible() ? m->btnCharger : nullptr;
    }
    // The buttons answer once the title sequence has shown them.
    return m->layMenu->opacity() > 0 ? m->btnPlay : nullptr;
}

void TfMain::confirmerEcran(int key) {
    // A key held from play (jump, Return) must not skip Game Over or walk on through the menus.
    if (toucheRepetee_)
        return;
    // Qt::Key_Enter is the keypad's Enter, taken as an equal of Return.
    const bool entree = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (layGameOver->isVisible()) {
        // Game Over takes Escape and Space as well as both Enters, all leading back to the menu.
        if (entree || key == Qt::Key_Escape || key == Qt::Key_Space)
            emit btnBackToMenu->clicked();
        return;
    }
    if (!entree)
        return;
    if (ui::Control* bouton = boutonPrincipal())
        emit bouton->clicked();
}

void TfMain::afficherMessage(const QString& texte) {
    lblMessage->setText(texte);
    // Centred horizontally, 24 from the top: in a 1280-wide client area the 560-wide box sits at x
    // = 360.
    recMessage->setPosition(QPointF((clientSize().width() - recMessage->width()) / 2, 24));
    // Opacity is put back to 1 because an earlier message may have faded it to 0; starting the
    // animation again restarts the delayed fade.
    recMessage->setOpacity(1);
    recMessage->setVisible(true);
    // Raised so the message shows over whichever frame is open.
    recMessage->bringToFront();
    aniMessage->start();
}

// The menu's own option: the window's copy is only brought up to date on the map.
void TfMain::clicMenu() {
    if (frmGameMenu->sounds)
        jouerSon(frmGameMenu->mpClic, volumeSon);
}

void TfMain::frmGameIntroaniLibelleFinish() {
    afficherStage(TStage::menu);
}

void TfMain::frmGameMenubtnQuitterClick() {
    clicMenu();
    // The click sound is asked for before the window closes.
    close();
}

void TfMain::frmGameMenubtnQuitPlayClick() {
    frmGameMenu->btnQuitPlayClick();
}

// Copies the six key codes chosen in the menu's combo boxes into the window; called when a new
// game is set up and after a successful load.
void TfMain::choisirTouches() {
    const TGameMenu* m = frmGameMenu;
    codeToucheDroite = m->codeTouche(m->cbRight);
    codeToucheGauche = m->codeTouche(m->cbLeft);
    codeToucheHaut = m->codeTouche(m->cbUp);
    codeToucheBas = m->codeTouche(m->cbDown);
    codeToucheSaut = m->codeTouche(m->cbJump);
    codeToucheAction = m->codeTouche(m->cbAction);
}

// Validates the typed name and then either refuses it, asks before overwriting an existing save,
// or starts a fresh game.
void TfMain::frmGameMenubtnValiderPseudoClick() {
    TGameMenu* m = frmGameMenu;
    const QString nom = m->ePseudo->text();
    // Blank, or (set by code) a name that could not name a save file: refused, as a blank name is.
    if (!nomJoueurValide(nom)) {
        // The effect is switched on as the visible sign of a refusal and switched off again on the
        // next accepted name.
        m->effectValiderPseudo->setEnabled(true);
        return;
    }
    m->effectValiderPseudo->setEnabled(false);
    // The old save stays until the player agrees to replace it.
    if (QFileInfo::exists(getFichierSauvegarde(nom))) {
        m->demanderRemplacement(nom);
        return;
    }
    clicMenu();
    commencerPartie(nom);
}

// The pending name is taken and cleared, and the panel hidden, before anything else, so the
// request is used only once.
void TfMain::frmGameMenubtnRemplacerOuiClick() {
    TGameMenu* m = frmGameMenu;
    const QString nom = m->nomARemplacer;
    m->layRemplacer->setVisible(false);
    m->nomARemplacer.clear();
    if (!nomJoueurValide(nom))
        return;
    clicMenu();
    commencerPartie(nom);
}

// Resets the hero to a fresh game: no zone opened, no item, no points or diamonds, 75 of maximum
// energy, endurance 1 and a 1000 ms enemy-hit delay kept equal to the timer's interval, since
// freeze potions later add to both.
void TfMain::commencerPartie(const QString& nom) {
    TGameMenu* m = frmGameMenu;
    playerName = nom;
    accesVillage = accesJungle = accesChateau = accesGrotte = accesDesert = accesMontagnes = false;
    aEpee = aSuperBottes = aEpee2 = aEpee3 = aFreeze = false;
    nbPoints = 0;
    nbBonus = 0;
    maxEnergie = 75.0f;
    endurance = 1.0f;
    tEnnemiToucheDelais = 1000;
    tEnnemiTouche->setInterval(1000);
    aNes = aMS = aPC = aMD = aSNES = aNeo = aSuper = false;
    aNesBonus = aMSBonus = aPCBonus = aMDBonus = aSNESBonus = aSuperBonus = false;
    // The menu's life count becomes both the maximum and the starting number of lives.
    nbVieMaxOption = m->nbVie;
    nbVie = nbVieMaxOption;
    // The play panel is hidden and made fully transparent along with the name panel.
    m->layPlay->setOpacity(0);
    m->layPlay->setVisible(false);
    m->layPseudo->setVisible(false);
    difficulte = m->difficulte;
    opacity = m->opacity;
    choisirTouches();
    // Both plane-swap animations take the opacity chosen in the menu, one as its start value and
    // the other as its stop value.
    aniBasculePlan1->setStartValue(opacity);
    aniBasculePlan2->setStopValue(opacity);
    // The stage changes last, after every field above is set.
    afficherStage(TStage::howToPlay);
}

void TfMain::frmGameMenuePseudoKeyDown(int key) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        frmGameMenubtnValiderPseudoClick();
}

// Keys are read again only when chargerPartie reports success; a failed load leaves the current
// ones in place.
void TfMain::frmGameMenubtnChargerClick() {
    if (chargerPartie())
        choisirTouches();
}

void TfMain::frmGameMenubtnOkOptionsClick() {
    // The menu stores its options first, then the window applies the resolution the menu now
    // holds.
    frmGameMenu->btnOkOptionsClick();
    appliquerResolution(frmGameMenu->resolution);
}

void TfMain::frmGameMenubtnHighScoreClick() {
    TGameMenu* m = frmGameMenu;
    clicMenu();
    // Indexed by the stored difficulty, 0 to 2; any other value leaves the column blank instead of
    // reading past the array.
    static const char* const difficultes[] = {"Easy", "Normal", "Hard"};
    const QList<THighScore> lignes = memHighScore.parScore();
    // Fills at most kRangs rows from the list sorted by score: with three scores only rows 0 to 2
    // are written.
    for (int i = 0; i < lignes.size() && i < TGameMenu::kRangs; ++i) {
        const THighScore& l = lignes[i];
        m->lblNom[i]->setText(l.nom);
        m->lblScore[i]->setText(QString::number(l.score) + QStringLiteral(" pts"));
        m->lblDifficulte[i]->setText(
            l.difficulte >= 0 && l.difficulte <= 2 ? QLatin1String(difficultes[l.difficulte]) : QString());
        // An invalid date shows as an empty cell.
        m->lblDate[i]->setText(l.date.isValid() ? formaterDate(l.date) : QString());
    }
    m->ouvrirPanneau(m->layHallOfFame, m->aniLayHallOfFame);
}

void TfMain::frmMapImage2Click() {
    afficherStage(TStage::menu);
}

// Hides the game-over layer and stops its music before leaving; reached by the button and by the
// keys confirmerEcran accepts on that screen.
void TfMain::btnBackToMenuClick() {
    layGameOver->setVisible(false);
    mpMusiqueGameover->stop();
    // Still on the play screen: the pause menu's sound switch holds.
    if (sons)
        jouerSon(frmGameMenu->mpClic, volumeSon);
    afficherStage(TStage::menu);
}

// Screens follow in order: how-to-play leads to history, and history leads to the map.
void TfMain::frmGameHistorybtnPlayClick() {
    if (sons)
        jouerSon(frmGameHistory->mpClic, volumeSon);
    afficherStage(TStage::map);
}

void TfMain::frmGameHowToPlaybtnPlayClick() {
    afficherStage(TStage::history);
}
