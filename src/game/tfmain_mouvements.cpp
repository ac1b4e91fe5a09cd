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
    switch (m.axe) {
    case TAxeMouvement::x:
    case TAxeMouvement::xy:
        deplacer(a, "Position.X", parent->x(), m.distance, TileSize);
        break;
    case TAxeMouvement::y:
        deplacer(a, "Position.Y", parent->y(), m.distance, TileSize);
        break;
    case TAxeMouvement::o:
        a->setPropertyName(QStringLiteral("Opacity"));
        a->setStartValue(0);
        a->setStopValue(m.distance);
        a->setDelay(demiSecondesAuHasard());
        break;
    case TAxeMouvement::r:
        a->setPropertyName(QStringLiteral("RotationAngle"));
        a->setStartValue(0);
        a->setStopValue(m.distance);
        a->setDelay(demiSecondesAuHasard());
        // A spin never turns an enemy around.
        ennemi = false;
        break;
    case TAxeMouvement::aucun:
    case TAxeMouvement::inconnu:
        break;
    }
    if (m.axe == TAxeMouvement::xy) {
        // The y pass: same tiles, timing and easing, no delay.
        TMouvement y = m;
        y.axe = TAxeMouvement::y;
        auto* b = new ui::FloatAnimation(parent);
        regler(b, y);
        deplacer(b, "Position.Y", parent->y(), y.distance, TileSize);
        if (ennemi && parent->tagFloat() != pvTraversable)
            b->setOnFinish([this](ui::Animation* fin) { DeplacerEnnemiFinish(fin); });
        b->start();
    }
    if (ennemi && parent->tagFloat() != pvTraversable)
        a->setOnFinish([this](ui::Animation* fin) { DeplacerEnnemiFinish(fin); });
    a->start();
}
