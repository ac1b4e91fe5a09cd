/*
 * Builds the world map screen: a stretched background, seven zone pictures made by one helper, and
 * a bottom strip holding the back button. Each zone gets a hover glow and a looping pulse on its
 * horizontal scale, which is copied to the vertical scale at each step. Every zone except the
 * forest also gets a padlock, kept at its lower right corner, that wobbles in a loop after its own
 * delay. The fields are filled from the Zone values the helper returns. Nothing here starts an
 * animation.
 */
#include "screens/tfmap.h"

#include "game/fabrique.h"
#include "screens/habillage.h"
#include "ui/floatanimation.h"
#include "ui/image.h"

using namespace fabrique;

TfMap::TfMap(ui::Control* parent) : ui::Layout(parent) {
    setName(QStringLiteral("frmMap"));
    setAlign(ui::Align::Client);
    iMap = image(this, QStringLiteral("iMap"), QSizeF(), QStringLiteral("map-background.png"));
    iMap->setAlign(ui::Align::Contents);
    iMap->setWrapMode(ui::WrapMode::Stretch);
    iMap->setHitTest(false);

    // The forest's pulse keeps the plain name aniZoom instead of aniZoom followed by the zone
    // name, and the forest gets no padlock.
    Zone z = creerZone(QStringLiteral("Foret"), QStringLiteral("map-foret.png"), QStringLiteral("aniZoom"),
                       false, 0);
    imgForet = z.image;
    aniZoom = z.zoom;
    z = creerZone(QStringLiteral("Village"), QStringLiteral("map-village.png"), {}, true, 0.06);
    // The comma operator chains the four assignments into one statement. Each padlock has its own
    // delay, from 0 to 0.09.
    imgVillage = z.image, aniZoomVillage = z.zoom, imgCadenasVillage = z.cadenas,
    aniCadenasVillage = z.wobble;
    z = creerZone(QStringLiteral("Jungle"), QStringLiteral("map-jungle.png"), {}, true, 0);
    imgJungle = z.image, aniZoomJungle = z.zoom, imgCadenasJungle = z.cadenas, aniCadenasJungle = z.wobble;
    z = creerZone(QStringLiteral("Montagnes"), QStringLiteral("map-montagne.png"), {}, true, 0.05);
    imgMontagnes = z.image, aniZoomMontagnes = z.zoom, imgCadenasMontagnes = z.cadenas,
    aniCadenasMontagnes = z.wobble;
    z = creerZone(QStringLiteral("Desert"), QStringLiteral("map-desert.png"), {}, true, 0.08);
    imgDesert = z.image, aniZoomDesert = z.zoom, imgCadenasDesert = z.cadenas, aniCadenasDesert = z.wobble;
    z = creerZone(QStringLiteral("Grotte"), QStringLiteral("map-grotte.png"), {}, true, 0.02);
    imgGrotte = z.image, aniZoomGrotte = z.zoom, imgCadenasGrotte = z.cadenas, aniCadenasGrotte = z.wobble;
    z = creerZone(QStringLiteral("Chateau"), QStringLiteral("map-chateau.png"), {}, true, 0.09);
    imgChateau = z.image, aniZoomChateau = z.zoom, imgCadenasChateau = z.cadenas,
    aniCadenasChateau = z.wobble;
    creerBas();
}

// findChildren searches every level of children, not only direct ones, so animations attached to
// nested controls are reached too.
void TfMap::quitter() {
    setVisible(false);
    // None of the map's animations starts another when it ends.
    for (ui::Animation* a : findChildren<ui::Animation*>())
        a->stop();
}

void TfMap::creerBas() {
    layBas = disposition(this, QStringLiteral("layBas"), ui::Align::Bottom);
    layBas->setHeight(76);
    layBas->setMargins(QMarginsF(20, 0, 0, 16));
    Image2 = image(layBas, QStringLiteral("Image2"), QSizeF(76, 76), QStringLiteral("back-button.png"));
    Image2->setOpacity(0.7);
    habillage::lueurAuSurvol(Image2, habillage::kVioletFonce);
    // The back button's X swings between 0 and 15 and back, over and over.
    aniBtnMenu = animation(Image2, QStringLiteral("aniBtnMenu"), QStringLiteral("Position.X"), 0, 15, 0.25);
    aniBtnMenu->setInterpolation(ui::Interpolation::Sinusoidal);
    aniBtnMenu->setAnimationType(ui::AnimationType::InOut);
    aniBtnMenu->setAutoReverse(true);
    aniBtnMenu->setLoop(true);
}

TfMap::Zone TfMap::creerZone(const QString& nom, const QString& fichier, const QString& nomZoom,
                             bool avecCadenas, double delaiCadenas) {
    Zone z;
    z.image = image(this, QStringLiteral("img") + nom, QSizeF(), fichier);
    z.image->setWrapMode(ui::WrapMode::Stretch);
    habillage::lueurAuSurvol(z.image, habillage::kVioletFonce);
    // An empty nomZoom gives the name aniZoom followed by the zone's name, e.g. aniZoomVillage.
    z.zoom = animation(z.image, nomZoom.isEmpty() ? QStringLiteral("aniZoom") + nom : nomZoom,
                       QStringLiteral("Scale.X"), 0.95, 1.05, 0.25);
    z.zoom->setInterpolation(ui::Interpolation::Sinusoidal);
    z.zoom->setAnimationType(ui::AnimationType::InOut);
    z.zoom->setAutoReverse(true);
    z.zoom->setLoop(true);
    // The pulse stays uniform: the vertical scale follows the horizontal one.
    ui::Image* zone = z.image;
    z.zoom->setOnProcess([zone](ui::Animation*) { zone->setScaleY(zone->scaleX()); });
    if (!avecCadenas)
        return z;
    z.cadenas =
        image(z.image, QStringLiteral("imgCadenas") + nom, QSizeF(129, 113), QStringLiteral("padlock.png"));
    // At the zone's lower right corner, half the zone's height at most: the zone stays in sight.
    ui::Image *cadenas = z.cadenas, *image = z.image;
    // h is half the zone's smaller side, kept between 20 and 113. The padlock keeps its 129:113
    // ratio, sticks out 30% of its width past the right edge and a quarter of its height below the
    // bottom. For example, a 300 x 200 zone gives h = 100, and a 114.2 x 100 padlock at (220.1,
    // 125).
    const auto placer = [cadenas, image] {
        const double h = std::clamp(std::min(image->width(), image->height()) * 0.5, 20.0, 113.0);
        cadenas->setSize(QSizeF(h * 129 / 113, h));
        cadenas->setPosition(QPointF(image->width() - cadenas->width() * 0.7, image->height() - h * 0.75));
    };
    // Connected with the padlock as context, so the placement follows every resize of the zone and
    // stops when the padlock is destroyed. The call that follows places the padlock once at the
    // zone's current size.
    connect(image, &ui::Control::resized, cadenas, placer);
    placer();
    z.cadenas->setRotationAngle(-15);
    z.cadenas->setHitTest(false);
    // The wobble swings between -15 and 15, starting from the -15 set just above.
    z.wobble = animation(z.cadenas, QStringLiteral("aniCadenas") + nom, QStringLiteral("RotationAngle"), -15,
                         15, 0.2);
    z.wobble->setInterpolation(ui::Interpolation::Sinusoidal);
    z.wobble->setAnimationType(ui::AnimationType::InOut);
    z.wobble->setAutoReverse(true);
    z.wobble->setLoop(true);
    z.wobble->setDelay(delaiCadenas);
    return z;
}
