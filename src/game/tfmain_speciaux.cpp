// Special objects: the action key at a signpost, door or counter leaves for another level or the
// map behind a pixelate transition, teleports inside the level, or opens a shop over the paused game.
#include "game/tfmain.h"

#include "ui/bitmaplistanimation.h"
#include "ui/effect.h"
#include "ui/floatanimation.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/rectangle.h"
#include "ui/timer.h"

namespace {

// A number of a level exit's text: lenient, the default when absent or not a whole number.
int lireChamp(const QStringList& champs, int indice, int defaut) {
    // champs.value returns an empty string past the end of the list, so a missing field fails
    // toInt like a non-number does: "12 " gives 12, while "x" or an absent field gives the
    // default.
    bool ok = false;
    const int v = champs.value(indice).trimmed().toInt(&ok);
    return ok ? v : defaut;
}

} // namespace

void TfMain::lierActionsJeu() {
    // The flag makes a second call do nothing. Each connect adds a new connection, so without the
    // flag a click would run its handler twice.
    if (actionsJeuLiees_)
        return;
    actionsJeuLiees_ = true;
    tInvincible->setOnTimer([this] { tInvincibleTimer(tInvincible); });
    tEnnemiTouche->setOnTimer([this] { tEnnemiToucheTimer(tEnnemiTouche); });
    aniExplosion->setOnFinish([this](ui::Animation* a) { aniExplosionFinish(a); });
    aniPixel->setOnFinish([this](ui::Animation* a) { aniPixelFinish(a); });
    aniPixel2->setOnFinish([this](ui::Animation* a) { aniPixel2Finish(a); });
    aniGoto->setOnFinish([this](ui::Animation* a) { aniGotoFinish(a); });
    connect(imgMusics, &ui::Control::clicked, this, &TfMain::imgMusicsClick);
    connect(imgSound, &ui::Control::clicked, this, &TfMain::imgSoundClick);
    connect(imgJoypad, &ui::Control::clicked, this, &TfMain::imgJoypadClick);
    connect(imgFPS, &ui::Control::clicked, this, &TfMain::imgFPSClick);
    aniReady->setOnFinish([this](ui::Animation* a) { aniReadyFinish(a); });
    aniGo->setOnFinish([this](ui::Animation* a) { aniGoFinish(a); });
    connect(btnPlay, &ui::Control::clicked, this, [this] { btnPlayClick(btnPlay); });
    // The shop's way out resumes the game it paused; it never pauses one that runs.
    connect(this, &TfMain::boutiqueQuittee, this, [this] {
        if (enPause)
            basculerPause(false);
    });
    layMeteo->setPaintHandler([this](QPainter* c, const QRectF& zone) { layMeteoPaint(layMeteo, c, zone); });
}

// The tag is tested in lower case, but actionSpeciale_ keeps its original case for the handlers
// that parse it later. "store:" opens the shop, "goto:" starts aniGoto (whose end teleports the
// hero), "none" does nothing, and any other text leaves for the level it names.
void TfMain::executerActionSpecial() {
    const QString t = recInfoSpecial->tagString();
    const QString minuscule = t.toLower();
    actionSpeciale_ = t;
    if (minuscule.startsWith(QLatin1String("store:"))) {
        // Any transition cover left on screen is cleared before the shop opens, and the keys are
        // reset afterwards.
        PixelateEffect->setEnabled(false);
        recWaiting->setVisible(false);
        basculerPause(false);
        ouvrirBoutique(t);
        initialiserTouches(true);
    } else if (minuscule.startsWith(QLatin1String("goto:"))) {
        aniGoto->start();
    } else if (minuscule != QLatin1String("none")) {
        quitterPourNiveau();
    }
}

void TfMain::quitterPourNiveau() {
    // The level name is the text before the first ';'. saveTime takes the time left at this
    // moment, computed the same way as tempsRestant.
    preparerNiveau(actionSpeciale_.section(u';', 0, 0));
    saveTime = maxTime - tempsEcoule - (maintenant() - heureDebut);
    basculerPause(false);
    recWaiting->setVisible(true);
    recWaiting->bringToFront();
    PixelateEffect->setEnabled(true);
    // The move happens at aniPixel's end, under the pixelate cover.
    aniPixel->start();
}

void TfMain::aniPixelFinish(ui::Animation* /*Sender*/) {
    const QString t = actionSpeciale_;
    // The fields are name;column;row;plane. "cave;4;7" gives ("cave", 4, 7, 1), "cave;x" gives
    // ("cave", -1, -1, 1), and a text with no ';' is passed whole.
    const QStringList champs = t.split(u';');
    if (champs.size() >= 2)
        allerAuNiveau(champs.at(0), lireChamp(champs, 1, -1), lireChamp(champs, 2, -1),
                      lireChamp(champs, 3, 1));
    else
        allerAuNiveau(t, -1, -1, 1);
    // Only for "map", in any case, does the cover drop at once. Any other target plays aniPixel2,
    // whose end drops it.
    if (t.toLower() == QLatin1String("map")) {
        PixelateEffect->setEnabled(false);
        recWaiting->setVisible(false);
    } else {
        aniPixel2->start();
    }
}

void TfMain::aniPixel2Finish(ui::Animation* /*Sender*/) {
    PixelateEffect->setEnabled(false);
    recWaiting->setVisible(false);
}

void TfMain::aniGotoFinish(ui::Animation* /*Sender*/) {
    // "goto:12:5:2" splits into ["goto", "12", "5", "2"].
    teleporterJoueur(actionSpeciale_.split(u':'));
}

void TfMain::teleporterJoueur(const QStringList& champs) {
    // The loop stops at the first field that is not a number. With fewer than four fields nothing
    // moves. "goto:12:5:2" puts the hero at (12 × TileSize, 5 × TileSize) on plane 2. A plane
    // number other than 1 or 2 leaves the plane as it is.
    int nombres[3] = {0, 0, 0};
    bool valide = champs.size() >= 4;
    for (int i = 0; valide && i < 3; ++i)
        nombres[i] = champs.at(i + 1).toInt(&valide);
    if (valide) {
        joueur->setPosition(QPointF(nombres[0] * TileSize, nombres[1] * TileSize));
        if (nombres[2] == 2 && !estSurPlan2)
            placerSurPlan2();
        else if (nombres[2] == 1 && estSurPlan2)
            placerSurPlan1();
        // The view is placed on the new position before the movement step runs there.
        placerVueTeleport();
        deplacerJoueur();
    }
    // A text that names no tile leaves the hero where it was, but never invisible.
    toucheAction = false;
    ui::animateFloat(joueur, QStringLiteral("Opacity"), 1.0, 0.3);
}

void TfMain::placerVueTeleport() {
    // The hero is centred horizontally. Vertically, the level is aligned to its bottom near the
    // end, follows the hero in the middle, and sits at 0 near the top. With a half-height of 240
    // and a level 1000 high: y = 900 gives -520, y = 500 gives -260, and y = 100 gives 0.
    layNiveau->setX(demiZoneJeuW - joueur->x());
    layNiveau2->setX(layNiveau->x());
    recDecorDevant->setX(layNiveau->x());
    const double y = joueur->y();
    const double h = layNiveau->height();
    if (y >= h - demiZoneJeuH) {
        layNiveau->setY(2.0 * demiZoneJeuH - h);
    } else if (y > demiZoneJeuH) {
        layNiveau->setY(-(y - demiZoneJeuH));
        oldPosY = float(y);
    } else {
        layNiveau->setY(0);
    }
    // The second layer stays half a tile above the first.
    layNiveau2->setY(layNiveau->y() - demiTile);
    recDecorDevant->setY(layNiveau->y());
}
