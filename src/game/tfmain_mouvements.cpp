// Movement texts of platforms and enemies turned into float animations.
#include "game/tfmain.h"

#include "game/movementtext.h"
#include "game/urandom.h"
#include "game/uutils.h"
#include "ui/floatanimation.h"
#include "ui/image.h"

namespace {

// Delay drawn for fades and rotations: 0, 0.5, 1, 1.5 or 2 seconds.
double demiSecondesAuHasard() {
    return urandom::below(5) * 0.5;
}

void regler(ui::FloatAnimation* a, const TMouvement& m) {
    a->setLoop(m.boucle);
    a->setAutoReverse(m.autoReverse);
    a->setInterpolation(getInterpolation(m.interpolation));
    a->setAnimationType(getAnimationType(m.typeAnimation));
    a->setDuration(m.duree);
}

void deplacer(ui::FloatAnimation* a, const char* propriete, double depart, int distance, int tileSize) {
    a->setPropertyName(QLatin1String(propriete));
    a->setStartValue(depart);
    a->setStopValue(depart + double(qint64(distance) * tileSize));
}

// Fades and spins run from 0 to the distance after a short random wait.
void tourneOuFond(ui::FloatAnimation* a, const char* propriete, int distance) {
    a->setPropertyName(QLatin1String(propriete));
    a->setStartValue(0);
    a->setStopValue(distance);
    a->setDelay(demiSecondesAuHasard());
}

} // namespace

void TfMain::CreerAnimation(const QString& animation, ui::Image* parent, bool ennemi, bool aleatoire) {
    const TMouvement m = lireMouvement(animation);
    if (!m.actif() || !parent)
        return;
    auto* a = new ui::FloatAnimation(parent);
    regler(a, m);
    if (aleatoire)
        a->setDelay(urandom::below(6));
    if (m.aDelai)
        a->setDelay(m.delai);
    if (m.axe == TAxeMouvement::x || m.axe == TAxeMouvement::xy)
        deplacer(a, "Position.X", parent->x(), m.distance, TileSize);
    else if (m.axe == TAxeMouvement::y)
        deplacer(a, "Position.Y", parent->y(), m.distance, TileSize);
    else if (m.axe == TAxeMouvement::o)
        tourneOuFond(a, "Opacity", m.distance);
    else if (m.axe == TAxeMouvement::r)
        tourneOuFond(a, "RotationAngle", m.distance);
    // A spin never turns an enemy around, nor does anything of a -3 enemy.
    const bool demiTour = ennemi && m.axe != TAxeMouvement::r && parent->tagFloat() != pvTraversable;
    if (m.axe == TAxeMouvement::xy) {
        // The y pass: same tiles, timing and easing, no delay.
        auto* b = new ui::FloatAnimation(parent);
        regler(b, m);
        deplacer(b, "Position.Y", parent->y(), m.distance, TileSize);
        if (demiTour)
            b->setOnFinish([this](ui::Animation* fin) { DeplacerEnnemiFinish(fin); });
        b->start();
    }
    if (demiTour)
        a->setOnFinish([this](ui::Animation* fin) { DeplacerEnnemiFinish(fin); });
    a->start();
}
