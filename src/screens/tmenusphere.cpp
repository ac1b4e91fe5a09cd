/*
 * Paints the menu's lit spheres from a small cache of pictures. image keeps one picture per drift
 * position, all at a single pixel radius, painting each with peindre and degradeSphere on first
 * use and dropping them all when the radius changes. dessiner turns a sphere's drift and the
 * painter's scale into one of those pictures and scales it into place.
 */
#include "screens/tmenusphere.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

QRadialGradient degradeSphere(const QPointF& centre, double rayon, double derive) {
    // The focal point sits up and left of the centre: derive -1 puts it at -0.5 rayon in X, and +1
    // puts it at -0.2 rayon.
    QRadialGradient g(centre, rayon, centre + QPointF(-0.35 * rayon + 0.15 * rayon * derive, -0.4 * rayon));
    g.setColorAt(0.0, QColor(0xF4, 0xF4, 0xF4));
    g.setColorAt(0.25, QColor(0xB8, 0xC4, 0xD0));
    g.setColorAt(0.8, QColor(0x50, 0x58, 0x60));
    g.setColorAt(1.0, QColor(0x20, 0x20, 0x20));
    return g;
}

QImage SpheresEclairees::peindre(int rayon, double derive) {
    const int cote = 2 * rayon + 2;
    QImage image(cote, cote, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    const QPointF centre(rayon + 1, rayon + 1);
    p.setBrush(degradeSphere(centre, rayon, derive));
    p.drawEllipse(centre, double(rayon), double(rayon));
    return image;
}

const QImage& SpheresEclairees::image(int niveau, int rayon) {
    if (rayon != m_rayon) {
        // A new radius makes every held picture stale; the null ones are repainted one at a time
        // as they are asked for.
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
    // A derive of -1 picks picture 0, +1 picks 31 and 0 picks 16.
    const int niveau = std::clamp(int(std::lround((derive + 1.0) / 2.0 * (kDerives - 1))), 0, kDerives - 1);
    const QImage& sphere = image(niveau, pixels);
    // The picture is 2*pixels+2 wide, so its half-width is pixels+1 of its pixels. With pixels 40
    // and rayon 20, the target is 41 units wide.
    const double avecMarge = rayon * (pixels + 1) / pixels;
    const bool lisse = painter->testRenderHint(QPainter::SmoothPixmapTransform);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->drawImage(QRectF(centre - QPointF(avecMarge, avecMarge), QSizeF(2 * avecMarge, 2 * avecMarge)),
                       sphere, QRectF(sphere.rect()));
    painter->setRenderHint(QPainter::SmoothPixmapTransform, lisse);
}
