#include "game/umeteo.h"

#include "game/uarrondi.h"
#include "game/urandom.h"

#include <QPainter>
#include <QVarLengthArray>

#include <algorithm>

namespace {

const QColor kPluie(0xAD, 0xD8, 0xE6);
const QColor kNeigeRapide(0xFF, 0xFA, 0xFA);
const QColor kNeigeMoyenne(0xFF, 0xFF, 0xFF);
const QColor kNeigeLente(0xF5, 0xF5, 0xF5);

QColor couleurNeige(float vitesse) {
    if (vitesse > 0.8f)
        return kNeigeRapide;
    if (vitesse > 0.4f)
        return kNeigeMoyenne;
    return kNeigeLente;
}

} // namespace

void TGoutte::Draw(QPainter* c) const {
    const double x = Position.x(), y = Position.y();
    if (typeGoutte == TTypeGoutte::pluie) {
        c->setRenderHint(QPainter::Antialiasing, false);
        c->setOpacity(0.8);
        c->setPen(QPen(kPluie, 1));
        c->drawLine(QPointF(x, y - taille), QPointF(x, y + taille));
    } else {
        // A flake this small is only round when smoothed.
        c->setRenderHint(QPainter::Antialiasing, true);
        c->setOpacity(1.0);
        c->setPen(Qt::NoPen);
        c->setBrush(couleurNeige(Speed));
        c->drawEllipse(QRectF(x - taille, y - taille, 2.0 * taille, 2.0 * taille));
    }
}

TMeteo::TMeteo(float AWidth, float AHeight, int nbFlocons, TTypeGoutte typeGoutte)
    : FWidth(AWidth), FHeight(AHeight), FNbFlocons(nbFlocons), FTypeGoutte(typeGoutte) {
    genererGouttes(typeGoutte);
}

void TMeteo::genererGouttes(TTypeGoutte type) {
    FGouttes.reserve(std::size_t(std::max(0, FNbFlocons)));
    for (int i = 0; i < FNbFlocons; ++i) {
        TGoutte g;
        const int x = urandom::below(arrondir(FWidth));
        const int y = urandom::below(arrondir(FHeight));
        g.Position = QPointF(x, y);
        g.typeGoutte = type;
        if (type == TTypeGoutte::pluie) {
            g.taille = float(urandom::below(3) + 1);
            g.Speed = g.taille;
        } else {
            g.taille = float(urandom::below(2) + 1);
            g.Speed = float(urandom::below(3) + 1) * 0.3f;
        }
        FGouttes.push_back(g);
    }
}

void TMeteo::Update() {
    for (TGoutte& g : FGouttes) {
        if (g.Position.y() > FHeight) {
            g.Position = QPointF(urandom::below(arrondir(FWidth)), -5);
            continue;
        }
        double dx = FSpeedX;
        // Snow drifts left on average: -1.5 or nothing, one time in two.
        if (g.typeGoutte == TTypeGoutte::neige && urandom::below(2) == 0)
            dx -= 1.5;
        g.Position += QPointF(dx, double(g.Speed) + FSpeedY);
    }
}

namespace {

// The part of the layer the painter can show, in the layer's coordinates; everything when that is
// unknown.
QRectF partieVisible(const QPainter* c) {
    bool inversible = false;
    const QTransform versCouche = c->worldTransform().inverted(&inversible);
    if (!inversible || c->window().isEmpty())
        return QRectF(QPointF(-1e9, -1e9), QPointF(1e9, 1e9));
    QRectF vue = versCouche.mapRect(QRectF(c->window()));
    if (c->hasClipping())
        vue &= c->clipBoundingRect();
    return vue;
}

// Whether anything of the particle, smoothed edges included, falls in the view.
bool enVue(const TGoutte& g, const QRectF& vue) {
    const double marge = g.taille + 1;
    return QRectF(g.Position - QPointF(marge, marge), QSizeF(2 * marge, 2 * marge)).intersects(vue);
}

} // namespace

void TMeteo::Draw(QPainter* c) const {
    // Zoomed twice over (the layer inside the play area), the layer is four times the window: most
    // particles fall where no one sees them, and drawing them would change no pixel.
    const QRectF vue = partieVisible(c);
    c->save();
    const bool pluie = std::all_of(FGouttes.cbegin(), FGouttes.cend(),
                                   [](const TGoutte& g) { return g.typeGoutte == TTypeGoutte::pluie; });
    if (pluie) {
        // Every drop looks the same: one pen and one call for all of them, not one per drop.
        c->setRenderHint(QPainter::Antialiasing, false);
        c->setOpacity(0.8);
        c->setPen(QPen(kPluie, 1));
        QVarLengthArray<QLineF, 512> traits;
        for (const TGoutte& g : FGouttes) {
            const double x = g.Position.x(), y = g.Position.y();
            if (enVue(g, vue))
                traits.append(QLineF(x, y - g.taille, x, y + g.taille));
        }
        c->drawLines(traits.constData(), int(traits.size()));
    } else {
        for (const TGoutte& g : FGouttes)
            if (enVue(g, vue))
                FImagesFlocons.dessiner(c, g);
    }
    c->restore();
}

void TMeteo::setFloconsCount(int nombre) {
    if (nombre == FNbFlocons)
        return;
    FGouttes.clear();
    FNbFlocons = nombre;
    genererGouttes(FTypeGoutte);
}
