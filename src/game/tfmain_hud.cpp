// The head-up display: energy, points, lives and diamonds on the left; clock, plane,
// frame rate and level name on the right.
#include "game/tfmain.h"

#include "game/fabrique.h"
#include "game/tplaque.h"
#include "game/trectanglebandes.h"
#include "ui/effect.h"

using namespace fabrique;

namespace {

// Bright on the gauge's dark ground, and on the dark plates that keep the HUD readable on any sky.
const QColor kVertEnergie(0x5C, 0xE0, 0x3C);
// Navy at an alpha of 150 out of 255, so the sky still shows through the plates.
const QColor kFondIHM(0x08, 0x10, 0x20, 150);
// The HUD is drawn for a window this high and grows with taller ones.
constexpr double kHauteurIHM = 736;

// A plate is created with no size for its caller to set, and lets clicks pass through to what lies
// under it.
ui::Rectangle* plaque(ui::Control* parent, const QString& nom) {
    ui::Rectangle* r = fabrique::rectangle<TPlaque>(parent, nom, QSizeF(0, 0), kFondIHM);
    r->setCornerRadius(8);
    r->setHitTest(false);
    return r;
}

// One row of the left block: an optional icon and a counter label.
ui::Label* ligneCompteur(ui::Layout* ligne, const QString& nomIcone, const QString& fichier,
                         const QString& nomLabel, ui::Image** icone) {
    // A row is 24 high; a 20×20 icon sits at (4, 2) and pushes the label from x 4 to x 28.
    ligne->setHeight(24);
    double x = 4;
    if (icone) {
        *icone = image(ligne, nomIcone, QSizeF(20, 20), fichier);
        (*icone)->setPosition(QPointF(x, 2));
        x += 24;
    }
    ui::Label* lbl = label(ligne, nomLabel, QStringLiteral("0"), 16, true);
    lbl->setPosition(QPointF(x, 0));
    lbl->setSize(QSizeF(140, 24));
    alignerTexte(lbl, Qt::AlignLeft | Qt::AlignVCenter);
    return lbl;
}

} // namespace

// Window height over 736, never below 1: a 1080-high window gives about 1.47, and a 600-high one
// stays at 1.
double TfMain::echelleEcran() const {
    return std::max(1.0, root()->height() / kHauteurIHM);
}

void TfMain::mettreAEchelleIHM() {
    const double k = echelleEcran();
    // On the play area the HUD undoes the play area's zoom.
    const double echelle = layIHM->parentControl() == layZoneJeu ? k / SCALE : k;
    layIHM->setScaleX(echelle);
    layIHM->setScaleY(echelle);
}

// The HUD is a 120-high band at the top of the play area, its left block built before its right
// one.
void TfMain::creerHUD() {
    layIHM = disposition(layZoneJeu, QStringLiteral("layIHM"), ui::Align::Top);
    layIHM->setHeight(120);
    creerHUDGauche();
    creerHUDDroite();
}

void TfMain::creerHUDGauche() {
    layChrono = disposition(layIHM, QStringLiteral("layChrono"), ui::Align::Left);
    layChrono->setWidth(179);
    // The dark plate, 132×107, sits behind the three counters and the gauge in the 179-wide
    // column.
    ui::Rectangle* fond = plaque(layChrono, QStringLiteral("recFondIHM"));
    fond->setSize(QSizeF(132, 107));

    layEnergie = disposition(layChrono, QStringLiteral("layEnergie"), ui::Align::Top);
    layEnergie->setHeight(31);
    // Outlined, smoothed and, in a large window, tall enough for the raster engine to hand it to its
    // worker threads: drawn in bands.
    recEnergie = creer<TRectangleEnBandes>(layEnergie, QStringLiteral("recEnergie"));
    // The gauge's 75×21 marker sits at (2, 2), leaving a 2-pixel rim all round for the white
    // outline.
    recEnergie->setSize(QSizeF(79, 25));
    recEnergie->setPosition(QPointF(4, 4));
    recEnergie->setFillKind(ui::FillKind::Solid);
    recEnergie->setFillColor(QColor(0, 0, 0, 90));
    recEnergie->setStrokeColor(Qt::white);
    recEnergie->setStrokeThickness(2);
    recEnergie->setCornerRadius(3);
    recMarqueurEnergie =
        rectangle(recEnergie, QStringLiteral("recMarqueurEnergie"), QSizeF(75, 21), kVertEnergie);
    recMarqueurEnergie->setPosition(QPointF(2, 2));

    layPoints = disposition(layChrono, QStringLiteral("layPoints"), ui::Align::Top);
    // No icon on the points row, so its counter starts at x 4.
    lblNbPoints = ligneCompteur(layPoints, QString(), QString(), QStringLiteral("lblNbPoints"), nullptr);
    layVie = disposition(layChrono, QStringLiteral("layVie"), ui::Align::Top);
    lblNbVie = ligneCompteur(layVie, QStringLiteral("imgVie"), QStringLiteral("heart.png"),
                             QStringLiteral("lblNbVie"), &imgVie);
    layDiamants = disposition(layChrono, QStringLiteral("layDiamants"), ui::Align::Top);
    lblNbBonus = ligneCompteur(layDiamants, QStringLiteral("imgDiamant"), QStringLiteral("diamond-icon.png"),
                               QStringLiteral("lblNbBonus"), &imgDiamant);
}

void TfMain::creerHUDDroite() {
    layDemo = disposition(layIHM, QStringLiteral("layDemo"), ui::Align::Client);
    layHautDroite = disposition(layDemo, QStringLiteral("layHautDroite"), ui::Align::Top);
    layHautDroite->setHeight(35);

    // The clock's plate is 96 wide at the right of the top row, 4 pixels in from the edge.
    ui::Rectangle* fondChrono = plaque(layHautDroite, QStringLiteral("recFondChrono"));
    fondChrono->setAlign(ui::Align::Right);
    fondChrono->setWidth(96);
    fondChrono->setMargins(QMarginsF(0, 2, 4, 0));
    lblChrono = label(fondChrono, QStringLiteral("lblChrono"), QStringLiteral("5:00"), 20, true);
    lblChrono->setAlign(ui::Align::Client);
    alignerTexte(lblChrono, Qt::AlignCenter);
    // Opacity runs from 1 to 0.2 in 0.2 seconds, back and again for ever, which makes the clock
    // blink; it is built here but not started.
    aniChrono = animation(lblChrono, QStringLiteral("aniChrono"), QStringLiteral("Opacity"), 1.0, 0.2, 0.2);
    aniChrono->setAutoReverse(true);
    aniChrono->setLoop(true);

    // A white plate 32 wide with the plane number in black.
    layPlan = creer<TPlaque>(layHautDroite, QStringLiteral("layPlan"));
    layPlan->setAlign(ui::Align::Right);
    layPlan->setWidth(32);
    layPlan->setMargins(QMarginsF(0, 1, 4, 2));
    layPlan->setFillColor(Qt::white);
    layPlan->setFillKind(ui::FillKind::Solid);
    layPlan->setStrokeKind(ui::StrokeKind::None);
    layPlan->setCornerRadius(6);
    lblPlan = label(layPlan, QStringLiteral("lblPlan"), QStringLiteral("1"), 16);
    lblPlan->setFontColor(Qt::black);
    lblPlan->setAlign(ui::Align::Client);
    alignerTexte(lblPlan, Qt::AlignCenter);

    // The frame-rate label starts empty, 120 wide and right-aligned, left of the clock and plane
    // plates.
    lblFPS = label(layHautDroite, QStringLiteral("lblFPS"), QString(), 12, true);
    lblFPS->setAlign(ui::Align::Right);
    lblFPS->setWidth(120);
    alignerTexte(lblFPS, Qt::AlignRight | Qt::AlignVCenter);

    layNomNiveau = disposition(layHautDroite, QStringLiteral("layNomNiveau"), ui::Align::Client);
    lblNomNiveau = label(layNomNiveau, QStringLiteral("lblNomNiveau"), QString(), 22, true);
    lblNomNiveau->setAlign(ui::Align::Client);
    alignerTexte(lblNomNiveau, Qt::AlignCenter);
    // Once started, the level name waits 2 seconds and then fades from 1 to 0 over 4 seconds.
    aniNomNiveau =
        animation(layNomNiveau, QStringLiteral("aniNomNiveau"), QStringLiteral("Opacity"), 1.0, 0.0, 4.0);
    aniNomNiveau->setDelay(2.0);

    // The banner hangs under the clock, on the right.
    ui::Layout* coinBanniere = disposition(layDemo, QStringLiteral("layBanniere"), ui::Align::Right);
    // A 180-wide column on the right of the display holds the banner: 150×24 at (10, 30), turned
    // 25 degrees, at 0.3 opacity, letting clicks through.
    coinBanniere->setWidth(180);
    recDemo = rectangle(coinBanniere, QStringLiteral("recDemo"), QSizeF(150, 24), QColor(0xA6, 0x03, 0x03));
    recDemo->setPosition(QPointF(10, 30));
    recDemo->setOpacity(0.3);
    recDemo->setRotationAngle(25);
    recDemo->setHitTest(false);
    ui::Label* banniere = label(recDemo, QStringLiteral("lblDemo"), QStringLiteral("Beta version"), 12);
    banniere->setAlign(ui::Align::Client);
    alignerTexte(banniere, Qt::AlignCenter);
}
