// Many games in one process, played as a player plays them: the menu, a new game through the
// how-to-play screen and the story, the world map, the forest's first level run right into its pit
// until the game is over, and back to the menu. Every frame is drawn as the window draws it, so the
// drawing's caches fill as they do on screen.
#include "memory_bench.h"

#include "banc_jeu.h"
#include "memoire.h"

#include "screens/tfmap.h"
#include "screens/tgamemenu.h"
#include "ui/editbox.h"
#include "ui/pixelart.h"
#include "ui/rectangle.h"
#include "ui/resources.h"

#include <QImage>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace banc {

namespace {

constexpr int kImagesParSeconde = 62;
constexpr int kTicksDeJeuMax = 90 * kImagesParSeconde; // a game that would not end is ended here

// Frames of what is shown, each drawn; `avant` runs before each. The highest resident memory seen.
long montrer(TfMain& f, QImage& cible, int images, const std::function<void()>& avant = {}) {
    long plus = 0;
    for (int i = 0; i < images; ++i) {
        if (avant)
            avant();
        TJeuHorsEcran::avancer(16);
        if (cible.size() != f.clientSize())
            cible = QImage(f.clientSize(), QImage::Format_ARGB32_Premultiplied);
        f.renderInto(cible);
        plus = std::max(plus, residentKb());
    }
    return plus;
}

// What is measured of one game: the highest resident memory and zoomed copies in play.
struct EnJeu {
    long residentKb = 0;
    qint64 zoomedBytes = 0;
};

// From the menu to the world map, as a new player: name, how to play, story.
void nouvellePartie(TfMain& f, QImage& cible) {
    f.frmGameMenu->ePseudo->setText(QStringLiteral("Memoire"));
    f.frmGameMenubtnValiderPseudoClick();
    montrer(f, cible, kImagesParSeconde);
    f.frmGameHowToPlaybtnPlayClick();
    montrer(f, cible, kImagesParSeconde);
    f.frmGameHistorybtnPlayClick();
    montrer(f, cible, kImagesParSeconde / 2);
}

// The forest, hovered (its pictures decoded ahead while the player looks), then entered and run
// right to the game over.
EnJeu jouerJusquALaFin(TfMain& f, QImage& cible) {
    emit f.frmMap->imgForet->mouseEnter();
    while (ui::Resources::decodingAhead())
        QThread::msleep(1);
    montrer(f, cible, kImagesParSeconde / 2);
    emit f.frmMap->imgForet->clicked();
    EnJeu plus;
    for (int tick = 0; tick < kTicksDeJeuMax && !f.layGameOver->isVisible(); ++tick) {
        plus.residentKb = std::max(plus.residentKb, montrer(f, cible, 1, [&] { f.toucheDroite = true; }));
        plus.zoomedBytes = std::max(plus.zoomedBytes, ui::zoomedBytesKept());
    }
    if (!f.layGameOver->isVisible()) {
        std::printf("the game did not end: ended by hand\n");
        f.nbVie = 0;
        montrer(f, cible, 2);
    }
    return plus;
}

void afficherMesure(const char* quand, long kb) {
    std::printf("%s %ld MB (zoomed copies %lld MB, kept pictures %lld MB)\n", quand, kb / 1024,
                ui::zoomedBytesKept() / (1024 * 1024), ui::Resources::keptImagesKb() / 1024);
}

} // namespace

int jouerDesParties(int parties) {
    const Environnement environnement;
    TfMain fenetre;
    QImage cible;
    fenetre.afficherStage(TStage::menu);
    montrer(fenetre, cible, 3 * kImagesParSeconde);
    std::printf("window %dx%d\n", fenetre.clientSize().width(), fenetre.clientSize().height());
    afficherMesure("menu before the first game:", residentKb());
    for (int partie = 1; partie <= parties; ++partie) {
        nouvellePartie(fenetre, cible);
        const EnJeu enJeu = jouerJusquALaFin(fenetre, cible);
        montrer(fenetre, cible, kImagesParSeconde);
        emit fenetre.btnBackToMenu->clicked();
        montrer(fenetre, cible, 3 * kImagesParSeconde);
        std::printf("game %d: highest in play %ld MB (zoomed copies %lld MB); ", partie,
                    enJeu.residentKb / 1024, enJeu.zoomedBytes / (1024 * 1024));
        afficherMesure("menu", residentKb());
        std::fflush(stdout);
    }
    return 0;
}

} // namespace banc
