// The game tick: one fixed step every 16 ms while a level runs (friction, gravity, HUD, clock, keys,
// then the movement step), the bonus stage's own step and its end, and the frame-rate counter.
#include "game/tfmain.h"

#include "game/mouvementjoueur.h"
#include "game/uarrondi.h"
#include "game/usounds.h"
#include "ui/animation.h"
#include "ui/floatanimation.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/mediaplayer.h"
#include "ui/rectangle.h"
#include "ui/scheduler.h"
#include "ui/timer.h"

#include <algorithm>

namespace {

// The text that formaterChrono gives once the time is up; avancerChrono reads it as the end of the
// count.
const QString kTempsEcoule = QStringLiteral("00:00");
const QString kBonus = QStringLiteral("Bonus");
const QColor kRouge(0xFF, 0x00, 0x00);
// TDateTime counts in days, so 90 000 ms becomes 90 000 / 86 400 000 ≈ 0.00104.
constexpr double kMsParJour = 86400000.0;

} // namespace

TDateTime TfMain::maintenant() const {
    // Converted to days so it can be subtracted from heureDebut.
    return double(ui::Scheduler::instance().now()) / kMsParJour;
}

// Minutes and seconds of the time left; time past the limit reads as none left.
QString TfMain::formaterChrono(TDateTime temps) {
    // 0.0015 days is 129 600 ms, which gives 129 s and "02:09". The minutes wrap at 60, so 3700 s
    // reads "01:40".
    const int ms = temps > 0 ? arrondir(temps * kMsParJour) : 0;
    const int secondes = ms / 1000;
    return QStringLiteral("%1:%2")
        .arg((secondes / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(secondes % 60, 2, 10, QLatin1Char('0'));
}

TDateTime TfMain::tempsRestant() const {
    // The limit, less the time banked from earlier stretches, less the stretch running since
    // heureDebut.
    return maxTime - tempsEcoule - (maintenant() - heureDebut);
}

void TfMain::tGameloopTimer() {
    if (!enPause)
        executerBoucleJeu();
}

void TfMain::executerBoucleJeu() {
    // Each branch calls endUpdate itself, at the point where its drawing work is done.
    layZoneJeu->beginUpdate();
    if (layMeteo->isVisible())
        deplacerMeteo();
    if (niveauBonus)
        executerBoucleBonus();
    else
        executerBoucleNormale();
}

void TfMain::executerBoucleNormale() {
    centrerNuit();
    layPlan->setVisible(true);
    layEnergie->setVisible(true);
    layVie->setVisible(true);
    gererAnimations();
    libererPlateformeTombe();
    // Formed in double and stored in single precision; friction stops the hero, never turns him.
    if (vitesseX > 0)
        vitesseX = float(std::max(0.0, double(vitesseX) - mouvementJoueur::friction));
    else if (vitesseX < 0)
        vitesseX = float(std::min(0.0, double(vitesseX) + mouvementJoueur::friction));
    lblNbPoints->setText(QString::number(nbPoints));
    avancerChrono();
    lblNbVie->setText(QString::number(nbVie));
    lblNbBonus->setText(QString::number(nbBonus));
    entretenirMusique();
    // Holds the height from before this step's fall.
    oldPosY = float(joueur->y());
    // The speed can exceed vitesseYMax by less than one gravite, since the check comes before the
    // addition.
    if (vitesseY < vitesseYMax)
        vitesseY += gravite;
    joueur->setY(joueur->y() + vitesseY);
    if (enSaut)
        orienterSaut();
    gererTouches();
    // At game over the update is closed and the movement step is skipped.
    if (estFinDeJeu()) {
        layZoneJeu->endUpdate();
        terminerPartie();
    } else {
        deplacerJoueur();
        layZoneJeu->endUpdate();
    }
}

// The label carries the clock's state: counting, then "00:00", then "Bonus" struck out for good.
void TfMain::avancerChrono() {
    const QString texte = lblChrono->text();
    // Once time runs out the label reads "00:00". On the next step the else branch turns it into
    // "Bonus", and from then on that branch is the only one taken.
    if (texte != kTempsEcoule && texte != kBonus) {
        lblChrono->setText(formaterChrono(tempsRestant()));
        lblChrono->setStrikeOut(false);
        lblChrono->setBold(true);
    } else {
        aniChrono->stop();
        lblChrono->setOpacity(1);
        lblChrono->setBold(false);
        lblChrono->setStrikeOut(true);
        lblChrono->setText(kBonus);
    }
    // The exact text matches for a whole second of steps. clignoterChrono only starts the
    // animation when it is not already running.
    if (lblChrono->text() == QLatin1String("00:30"))
        clignoterChrono();
}

void TfMain::clignoterChrono() {
    lblChrono->setFontColor(kRouge);
    if (!aniChrono->running())
        aniChrono->start();
}

void TfMain::executerBoucleBonus() {
    lblNbPoints->setText(QString());
    layPlan->setVisible(false);
    layEnergie->setVisible(false);
    layVie->setVisible(false);
    // Unlike the normal clock, this one is rewritten every step, so at the end it stays on
    // "00:00", which terminerBonus reads.
    lblChrono->setText(formaterChrono(tempsRestant()));
    if (lblChrono->text() == QLatin1String("00:15"))
        clignoterChrono();
    lblNbBonus->setText(QString::number(nbBonusOr));
    // With nbLg = 10 and 7 gold items taken, the message asks for 3 more.
    const int reste = nbLg - nbBonusOr;
    lblMessageBonus->setText(reste >= 1 ? QStringLiteral("Get %1 gold items and avoid the clouds").arg(reste)
                                        : QStringLiteral("Stay focused until the end !"));
    deplacerScrollings(TAxes::x, -vitesseXMax, 0, false);
    deplacerBonusOr();
    deplacerNuages();
    gererTouches();
    layIHM->bringToFront();
    entretenirMusique();
    layZoneJeu->endUpdate();
    if (estFinBonus())
        terminerBonus();
}

void TfMain::terminerBonus() {
    // The first child of each enemy or gold image, if it is an animation, is stopped and deleted.
    for (const QList<ui::Image*>* liste : {&listeEnnemisBonus, &listeBonusOrBonus}) {
        for (ui::Image* image : *liste) {
            if (auto* a = image->childCount() > 0 ? qobject_cast<ui::Animation*>(image->child(0)) : nullptr) {
                a->stop();
                delete a;
            }
        }
    }
    tGameloop->setEnabled(false);
    tFPS->setEnabled(false);
    if (musiques)
        MediaMusique->stop();
    imgFinBonus->setVisible(false);
    // The outcome is read back from the labels. A clock that is not at "00:00" means the bonus
    // ended early, on a cloud. A message still asking to "Get" gold means too little was taken.
    // Anything else is a win.
    if (lblChrono->text() != kTempsEcoule) {
        lblFinBonus->setText(QStringLiteral("You touched a cloud.\nTry again..."));
    } else if (lblMessageBonus->text().contains(QLatin1String("Get"))) {
        lblFinBonus->setText(QStringLiteral("Not enough gold diamond.\nTry again..."));
    } else {
        if (sons)
            jouerSon(mpGetConsole, volumeSon);
        lblFinBonus->setText(QStringLiteral("You won the bonus !\nWell done !"));
        gagnerBonus();
        imgFinBonus->setVisible(true);
    }
    imgFinBonus->setBitmap(tileSet);
    rectangleBonusFin->setVisible(true);
}

void TfMain::gagnerBonus() {
    // Only the flag whose stage name exactly matches nomNiveauBonus, in its case, is set.
    const std::pair<const char*, bool*> stages[] = {
        {"bonusnes", &aNesBonus}, {"bonusms", &aMSBonus},     {"bonuspc", &aPCBonus},
        {"bonusmd", &aMDBonus},   {"bonussnes", &aSNESBonus}, {"bonussuper", &aSuperBonus},
    };
    for (const auto& [nom, gagne] : stages) {
        if (nomNiveauBonus == QLatin1String(nom))
            *gagne = true;
    }
}

// jouerMusique restarts a music that has stopped, so calling it every step loops it.
void TfMain::entretenirMusique() {
    if (musiques)
        jouerMusique(musiqueChangee ? MediaMusiqueBoss : MediaMusique, volumeMusique);
}

void TfMain::centrerNuit() {
    if (!recNuit->isVisible())
        return;
    // Centres the night mask on the hero's centre. A mask 800 wide around a hero 32 wide at x =
    // 100 is placed at 100 - 400 + 16 = -284.
    recNuit->setPosition(QPointF(joueur->x() - recNuit->width() * 0.5 + joueur->width() * 0.5,
                                 joueur->y() - recNuit->height() * 0.5 + joueur->height() * 0.5));
    recNuit->bringToFront();
}

void TfMain::FormPaint() {
    if (layZoneJeu->isVisible())
        ++FPaintCount;
}

void TfMain::tFPSTimer() {
    // The label shows the paints counted since the previous tick, then the count starts again.
    lblFPS->setText(QStringLiteral("FPS: ") + QString::number(FPaintCount));
    FPaintCount = 0;
}
