#include "game/uflocons.h"

#include "game/umeteo.h"
#include "ui/pixelart.h"

#include <QPaintDevice>
#include <QPainter>

#include <cmath>

namespace {

constexpr int kPhases = 1024;   // places told apart within a device pixel
constexpr int kImagesMax = 512; // a snowfall needs a few dozen; past this the pictures are made again

// Whether a picture drawn without the painter's transform lands on the device pixels the flake would:
// on the raster engine, moved and scaled only, one device pixel to a pixel.
bool peutCopier(const QPainter* c) {
    return ui::paintsOnRaster(c) && c->worldTransform().type() <= QTransform::TxScale &&
           c->device()->devicePixelRatio() == 1.0;
}

} // namespace

size_t qHash(const TImagesFlocons::Cle& cle, size_t graine) {
    return qHashMulti(graine, cle.type, cle.taille, cle.vitesse, cle.phaseX, cle.phaseY, cle.zoomX,
                      cle.zoomY);
}

void TImagesFlocons::dessiner(QPainter* c, const TGoutte& flocon) {
    if (!peutCopier(c)) {
        flocon.Draw(c);
        return;
    }
    const QTransform monde = c->worldTransform();
    const double t = flocon.taille;
    const QRectF disque = monde.mapRect(QRectF(flocon.Position - QPointF(t, t), QSizeF(2 * t, 2 * t)));
    const double gauche = std::floor(disque.left()), haut = std::floor(disque.top());
    // One pixel of margin for the smoothed edge.
    const QPoint coin(int(gauche) - 1, int(haut) - 1);
    const Cle cle{int(flocon.typeGoutte),
                  flocon.taille,
                  flocon.Speed,
                  int(std::lround((disque.left() - gauche) * kPhases)),
                  int(std::lround((disque.top() - haut) * kPhases)),
                  monde.m11(),
                  monde.m22()};
    auto trouve = m_images.constFind(cle);
    if (trouve == m_images.cend()) {
        if (m_images.size() >= kImagesMax)
            m_images.clear();
        QImage image(int(std::ceil(disque.width())) + 3, int(std::ceil(disque.height())) + 3,
                     QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setWorldTransform(monde * QTransform::fromTranslate(-coin.x(), -coin.y()));
        flocon.Draw(&p);
        p.end();
        trouve = m_images.insert(cle, image);
    }
    // As the flake's own drawing, at full opacity.
    c->setOpacity(1.0);
    c->setWorldTransform(QTransform());
    c->drawImage(coin, *trouve);
    c->setWorldTransform(monde);
}
