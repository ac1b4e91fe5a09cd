#include "screens/tmenusphere.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

QImage SpheresEclairees::peindre(int rayon, double derive) {
    const int cote = 2 * rayon + 2;
    QImage image(cote, cote, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    const QPointF centre(rayon + 1, rayon + 1);
    const double r = rayon;
    // Lit from the front and above.
    QRadialGradient g(centre, r, centre + QPointF(-0.35 * r + 0.15 * r * derive, -0.4 * r));
    g.setColorAt(0.0, QColor(0xF4, 0xF4, 0xF4));
    g.setColorAt(0.25, QColor(0xB8, 0xC4, 0xD0));
    g.setColorAt(0.8, QColor(0x50, 0x58, 0x60));
    g.setColorAt(1.0, QColor(0x20, 0x20, 0x20));
    p.setBrush(g);
    p.drawEllipse(centre, r, r);
    return image;
}

const QImage& SpheresEclairees::image(int niveau, int rayon) {
    if (rayon != m_rayon) {
        m_images.assign(kDerives, QImage());
        m_rayon = rayon;
    }
    QImage& image = m_images[std::size_t(niveau)];
    if (image.isNull())
        image = peindre(rayon, -1.0 + 2.0 * niveau / (kDerives - 1));
    return image;
}

void SpheresEclairees::dessiner(QPainter* painter, const QPointF& centre, double rayon, double derive,
                                double rayonMax) {
    if (rayon <= 0 || rayonMax <= 0)
        return;
    // Drawn at the window's own resolution, whatever the painter's scale.
    const double echelle = std::sqrt(std::abs(painter->worldTransform().determinant()));
    const int pixels = std::clamp(int(std::ceil(rayonMax * echelle)), 1, 4096);
    const int niveau = std::clamp(int(std::lround((derive + 1.0) / 2.0 * (kDerives - 1))), 0, kDerives - 1);
    const QImage& sphere = image(niveau, pixels);
    const double avecMarge = rayon * (pixels + 1) / pixels;
    const bool lisse = painter->testRenderHint(QPainter::SmoothPixmapTransform);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->drawImage(QRectF(centre - QPointF(avecMarge, avecMarge), QSizeF(2 * avecMarge, 2 * avecMarge)),
                       sphere, QRectF(sphere.rect()));
    painter->setRenderHint(QPainter::SmoothPixmapTransform, lisse);
}
