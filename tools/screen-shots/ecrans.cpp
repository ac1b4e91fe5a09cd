/*
 * Drives the game window through each screen in the order a new player meets them, and calls the
 * photo callback once per screen with its name. Every step is either a signal emitted by hand (a
 * click or a key) or a direct call into the window. Each step is then followed by advancing the
 * scheduler's virtual clock, so transitions have run before the picture. The sequences share the
 * window's state, and each relies on the screen the one before it left open.
 */
#include "ecrans.h"

#include "game/tfmain.h"
#include "screens/tfmap.h"
#include "screens/tfstore.h"
#include "screens/tgamehistory.h"
#include "screens/tgamehowtoplay.h"
#include "screens/tgamemenu.h"
#include "ui/combobox.h"
#include "ui/editbox.h"
#include "ui/image.h"
#include "ui/listbox.h"
#include "ui/rectangle.h"
#include "ui/scheduler.h"
#include "ui/timer.h"

#include <QComboBox>

namespace {

// Steps of 16 ms with a shorter last one: 40 ms runs as 16, 16 and 8. A ms of zero or less
// advances nothing.
void avancer(qint64 ms) {
    // In steps, as frames come: animations and timers see every tick.
    for (qint64 fait = 0; fait < ms; fait += 16)
        ui::Scheduler::instance().advance(std::min<qint64>(16, ms - fait));
}

// Emits the clicked signal directly, without a pointer event, then lets 600 ms of virtual time
// pass so the next photo sees the screen the click leads to.
void cliquer(ui::Control* c) {
    emit c->clicked();
    avancer(600);
}

// A press and its release with no character and no modifier, back to back with no time between
// them; callers advance the clock themselves afterwards.
void touche(TfMain& f, int cle) {
    emit f.keyDown(cle, QChar(), Qt::NoModifier);
    emit f.keyUp(cle, QChar(), Qt::NoModifier);
}

using Photo = std::function<void(const QString&)>;

// Photographs the main menu, then opens each of the options, credits and high-scores panels in
// turn and closes it with its own OK button, so the next one opens from the bare menu.
void menuEtPanneaux(TfMain& f, const Photo& photo) {
    TGameMenu* m = f.frmGameMenu;
    // The intro ends by itself and the menu's title sequence plays.
    avancer(5000 + 4000);
    photo(QStringLiteral("menu"));
    cliquer(m->btnOptions);
    photo(QStringLiteral("options"));
    // A key list open, as the player sees it while choosing.
    auto* liste = qobject_cast<QComboBox*>(m->cbAction->widget());
    liste->showPopup();
    avancer(300);
    photo(QStringLiteral("options-key-list"));
    // Closed before OK, so no list stays open over what follows.
    liste->hidePopup();
    cliquer(m->btnOkOptions);
    cliquer(m->btnCredit);
    photo(QStringLiteral("credits"));
    cliquer(m->btnOkCredits);
    cliquer(m->btnHighScore);
    photo(QStringLiteral("high-scores"));
    cliquer(m->btnOkHallOfFame);
}

// From the menu through name entry, the how-to-play and the story to the map. The 5000 and 22000
// ms waits catch the how-to-play at its start and 27.6 s after the name is confirmed, counting the
// click's own 600 ms.
void nouvellePartie(TfMain& f, const Photo& photo) {
    TGameMenu* m = f.frmGameMenu;
    cliquer(m->btnPlay);
    photo(QStringLiteral("play"));
    cliquer(m->btnNewGame);
    // Written straight into the box with no key events; finDePartie saves a game under the same
    // name.
    m->ePseudo->setText(QStringLiteral("Ada"));
    photo(QStringLiteral("name-entry"));
    cliquer(m->btnValiderPseudo);
    avancer(5000);
    photo(QStringLiteral("how-to-play"));
    avancer(22000);
    photo(QStringLiteral("how-to-play-end"));
    cliquer(f.frmGameHowToPlay->btnPlay);
    avancer(2000);
    photo(QStringLiteral("story-start"));
    avancer(20000);
    photo(QStringLiteral("story-end"));
    cliquer(f.frmGameHistory->btnPlay);
    avancer(1500);
    photo(QStringLiteral("map"));
}

// The pause menu with its four toggles off, each told from the others by its own picture; then
// back as they were, so that what follows looks as before.
void togglesEteints(TfMain& f, const Photo& photo) {
    // Each state is read once, before any click, and the second loop uses the same values, so it
    // clicks exactly the icons the first one turned off.
    const std::pair<ui::Control*, bool> toggles[] = {{f.imgMusics, f.musiques},
                                                     {f.imgSound, f.sons},
                                                     {f.imgJoypad, f.useJoypad},
                                                     {f.imgFPS, f.frmGameMenu->showFPS}};
    // A toggle already off is left alone; clicking it would turn it on.
    for (const auto& [icone, allume] : toggles)
        if (allume)
            emit icone->clicked();
    avancer(100);
    photo(QStringLiteral("pause-toggles-off"));
    for (const auto& [icone, allume] : toggles)
        if (allume)
            emit icone->clicked();
}

// Enters the level by calling the map's click handler directly, goes to the pause menu and back by
// Escape, then opens the shop and leaves it through its cancel and back buttons.
void jeu(TfMain& f, const Photo& photo) {
    f.frmMapimgForetClick();
    avancer(3000);
    photo(QStringLiteral("level"));
    touche(f, Qt::Key_Escape);
    avancer(100);
    photo(QStringLiteral("pause"));
    togglesEteints(f, photo);
    touche(f, Qt::Key_Escape);
    avancer(100);
    f.nbBonus = 60;
    f.ouvrirBoutique(QStringLiteral("store:Black-smith:Welcome !|Have a look."));
    avancer(800);
    photo(QStringLiteral("shop"));
    // Clicking an article brings up the confirmation photographed next, which Cancel then closes.
    cliquer(f.frmStore->article(1).layArticle);
    photo(QStringLiteral("shop-confirm"));
    cliquer(f.frmStore->btnCancel);
    cliquer(f.frmStore->btnForgeBack);
    avancer(200);
}

// Stops the current level and goes to the bonus stage by name, then ends it by a direct call so
// that its result can be photographed.
void bonus(TfMain& f, const Photo& photo) {
    f.arreterNiveau();
    f.allerAuNiveau(QStringLiteral("bonusnes"), -1, -1, 1);
    avancer(1500);
    photo(QStringLiteral("bonus-stage"));
    f.terminerBonus();
    avancer(600);
    photo(QStringLiteral("bonus-result"));
    cliquer(f.btnPlay);
    avancer(1500);
}

// Starts a level again from the map, sets the points to 4200 and ends the game, then opens the
// high-score table and the load list.
void finDePartie(TfMain& f, const Photo& photo) {
    f.frmMapimgForetClick();
    avancer(3000);
    f.nbPoints = 4200;
    f.terminerPartie();
    avancer(1000);
    photo(QStringLiteral("game-over"));
    cliquer(f.btnBackToMenu);
    avancer(4000);
    TGameMenu* m = f.frmGameMenu;
    cliquer(m->btnHighScore);
    photo(QStringLiteral("high-scores-filled"));
    cliquer(m->btnOkHallOfFame);
    // A saved game to choose, as a return to the map would have written.
    f.sauvegarderPartie(QStringLiteral("Ada"));
    cliquer(m->btnPlay);
    cliquer(m->btnLoadGame);
    // An empty list is left without a selection instead of being given an index it does not have.
    if (m->lbSaveStates->count() > 0)
        m->lbSaveStates->setItemIndex(0);
    avancer(300);
    photo(QStringLiteral("load-list"));
}

} // namespace

// The sequences run in this order only, each starting on the screen the one before it leaves.
void parcourirEcrans(TfMain& f, const std::function<void(const QString& nom)>& photographier) {
    f.afficherStage(TStage::intro);
    avancer(7000);
    photographier(QStringLiteral("intro"));
    menuEtPanneaux(f, photographier);
    nouvellePartie(f, photographier);
    jeu(f, photographier);
    bonus(f, photographier);
    finDePartie(f, photographier);
}
