// The bonus stage: the hero flies, gold items scroll from right to left, clouds cross the screen.
// Touching a cloud ends the stage; catching enough gold items before the clock reads "00:00" wins it.
// Gold items and clouds are children of the play area, owned by the stage until its "Ok".
#include "game/tfmain.h"

#include "game/fabrique.h"
#include "game/uarrondi.h"
#include "game/urandom.h"
#include "game/usounds.h"
#include "game/uutils.h"
#include "ui/bitmaplistanimation.h"
#include "ui/floatanimation.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/timer.h"

namespace {

constexpr int kEcartMaxBonusOr = 500; // gold items come back up to this far beyond the right edge
constexpr double kPasBonusOr = 6;     // pixels per tick
constexpr float kVitesseVolMax = 6;
constexpr float kAccelerationVol = 0.4f;
constexpr int kNuages = 5;

// Boxes that only touch do not overlap.
bool chevauchent(const QRect& a, const QRect& b) {
    return a.x() < b.x() + b.width() && b.x() < a.x() + a.width() && a.y() < b.y() + b.height() &&
           b.y() < a.y() + a.height();
}

QRect boiteArrondie(double x, double y, double largeur, double hauteur) {
    return QRect(arrondir(x), arrondir(y), arrondir(largeur), arrondir(hauteur));
}

ui::Animation* animationDe(const ui::Image* image) {
    return image->childCount() > 0 ? qobject_cast<ui::Animation*>(image->child(0)) : nullptr;
}

void chargerNuage(ui::Image* nuage) {
    QPixmap picture;
    chargerImage(picture, QStringLiteral("cloud%1.png").arg(urandom::below(kNuages) + 1));
    nuage->setBitmap(picture);
    nuage->setSize(QSizeF(picture.size()));
}

// Off the play area, then freed; the list is emptied.
void liberer(QList<ui::Image*>& liste) {
    for (ui::Image* image : std::as_const(liste)) {
        if (ui::Control* parent = image->parentControl())
            parent->removeChild(image);
        delete image;
    }
    liste.clear();
}

} // namespace

void TfMain::placerADroite(ui::Image* image, int ecart) {
    image->setX(layZoneJeu->width() + 5 + ecart);
    image->setY(urandom::below(arrondir(layZoneJeu->height() - image->height())));
}

void TfMain::libererImagesBonus() {
    liberer(listeBonusOrBonus);
    liberer(listeEnnemisBonus);
}

ui::Image* TfMain::creerBonusOr() {
    ui::Image* item = fabrique::image(layZoneJeu, QStringLiteral("bonusOr"), QSizeF(16, 14));
    item->setHitTest(false);
    auto* images = fabrique::animationImages(item, QString(), 7, 0.8, QStringLiteral("bonusOr.png"));
    images->setPropertyName(QStringLiteral("bitmap"));
    placerADroite(item, urandom::below(kEcartMaxBonusOr));
    return item;
}

void TfMain::initialiserBonusOr() {
    // Whatever a stage left behind goes first; gold items and clouds are made afresh.
    libererImagesBonus();
    nbBonusOr = 0;
    lblMessageBonus->setText(QStringLiteral("Get %1 gold items and avoid the clouds").arg(nbLg));
    lblMessageBonus->setOpacity(1);
    aniLblMessageBonus->start();
    for (int i = 0; i < nbCol; ++i)
        listeBonusOrBonus.append(creerBonusOr());
}

ui::Image* TfMain::creerNuage() {
    ui::Image* nuage = fabrique::image(layZoneJeu, QStringLiteral("nuage"), QSizeF());
    nuage->setHitTest(false);
    chargerNuage(nuage);
    placerADroite(nuage, 0);
    ui::FloatAnimation* traversee = fabrique::animation(nuage, QString(), QStringLiteral("position.X"),
                                                        nuage->x(), -nuage->width(), urandom::below(6) + 3);
    traversee->setInterpolation(ui::Interpolation::Linear);
    return nuage;
}

void TfMain::initialiserNuages() {
    liberer(listeEnnemisBonus);
    for (int i = 0; i < attaqueHitBox; ++i)
        listeEnnemisBonus.append(creerNuage());
}

void TfMain::aniReadyFinish(ui::Animation* /*Sender*/) {
    aniGo->start();
}

void TfMain::aniGoFinish(ui::Animation* /*Sender*/) {
    imgGo->setOpacity(0);
    tGameloop->setEnabled(true);
    for (ui::Image* nuage : std::as_const(listeEnnemisBonus))
        if (ui::Animation* a = animationDe(nuage))
            a->start();
}

void TfMain::deplacerBonusOr() {
    for (ui::Image* item : std::as_const(listeBonusOrBonus)) {
        if (item->x() <= -item->width())
            placerADroite(item, urandom::below(kEcartMaxBonusOr));
        if (ui::Animation* a = animationDe(item); a && !a->running())
            a->start();
        item->setX(item->x() - kPasBonusOr);
    }
}

void TfMain::deplacerNuages() {
    for (ui::Image* nuage : std::as_const(listeEnnemisBonus)) {
        auto* traversee = qobject_cast<ui::FloatAnimation*>(animationDe(nuage));
        if (nuage->x() <= -nuage->width()) {
            chargerNuage(nuage);
            placerADroite(nuage, 0);
            if (traversee) {
                traversee->setStopValue(-nuage->width());
                traversee->setDuration(urandom::below(10) + 2);
            }
        }
        if (traversee && !traversee->running())
            traversee->start();
    }
}

// Flight: each held arrow speeds its axis up by 0.4 pixel per tick up to 6; a step that would
// cross the play area's border is not taken.
void TfMain::deplacerJoueurBonusDroite() {
    if (accelerationH < kVitesseVolMax)
        accelerationH += kAccelerationVol;
    if (joueurBonus->x() + joueurBonus->width() + accelerationH < layZoneJeu->width())
        joueurBonus->setX(joueurBonus->x() + accelerationH);
}

void TfMain::deplacerJoueurBonusGauche() {
    if (accelerationH < kVitesseVolMax)
        accelerationH += kAccelerationVol;
    if (joueurBonus->x() - accelerationH > 0)
        joueurBonus->setX(joueurBonus->x() - accelerationH);
}

void TfMain::deplacerJoueurBonusHaut() {
    if (accelerationV < kVitesseVolMax)
        accelerationV += kAccelerationVol;
    if (joueurBonus->y() - accelerationV > 0)
        joueurBonus->setY(joueurBonus->y() - accelerationV);
}

void TfMain::deplacerJoueurBonusBas() {
    if (accelerationV < kVitesseVolMax)
        accelerationV += kAccelerationVol;
    if (joueurBonus->y() + joueurBonus->height() + accelerationV <= layZoneJeu->height())
        joueurBonus->setY(joueurBonus->y() + accelerationV);
}

TCollisionAvec TfMain::testerCollisionsBonus() {
    TCollisionAvec resultat = TCollisionAvec::pasDeCollision;
    const QRect heros =
        boiteArrondie(playerHitBox.x() + joueurBonus->x(), playerHitBox.y() + joueurBonus->y(),
                      playerHitBox.width(), playerHitBox.height());
    // Clouds are soft at their edges: 10 pixels at the sides, 15 at the top and bottom.
    for (const ui::Image* nuage : std::as_const(listeEnnemisBonus)) {
        const QRect coeur =
            boiteArrondie(nuage->x() + 10, nuage->y() + 15, nuage->width() - 20, nuage->height() - 30);
        if (chevauchent(heros, coeur)) {
            resultat = TCollisionAvec::avecEnnemi;
            break;
        }
    }
    for (ui::Image* item : std::as_const(listeBonusOrBonus)) {
        if (chevauchent(heros, boiteArrondie(item->x(), item->y(), item->width(), item->height()))) {
            resultat = TCollisionAvec::avecBonus;
            placerADroite(item, urandom::below(kEcartMaxBonusOr));
        }
    }
    return resultat;
}

bool TfMain::estFinBonus() {
    if (lblChrono->text() == QLatin1String("00:00")) {
        aniLblMessageBonus->stop();
        return true;
    }
    switch (testerCollisionsBonus()) {
    case TCollisionAvec::avecEnnemi:
        if (sons)
            jouerSon(mpJoueurMeurt, volumeSon);
        return true;
    case TCollisionAvec::avecBonus:
        if (sons)
            jouerSon(MediaBonusDiamant, volumeSon);
        ++nbBonusOr;
        return false;
    default:
        return false;
    }
}

void TfMain::btnPlayClick(QObject* /*Sender*/) {
    libererImagesBonus();
    afficherStage(TStage::map);
}
