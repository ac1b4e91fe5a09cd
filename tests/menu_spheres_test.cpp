#include "screens/tmenusphere.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// The sphere as a gradient fill straight onto the picture, at any centre and radius.
QImage remplie(const QSize& taille, const QPointF& centre, double rayon, double derive) {
    QImage image(taille, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(degradeSphere(centre, rayon, derive));
    p.drawEllipse(centre, rayon, rayon);
    return image;
}

double ecartMoyen(const QImage& a, const QImage& b) {
    double somme = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            somme += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                     std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    return somme / (4.0 * a.width() * a.height());
}

} // namespace

// A sphere scaled down from its picture looks like the gradient filled at its own size and place: at
// the largest size, smaller, off the pixel grid, with the highlight at either side. Within half a level
// on average over the picture; a pixel to the side with the highlight mirrored is two to five levels off.
TEST(MenuSpheres, AScaledPictureLooksLikeTheGradientFill) {
    struct Cas {
        QPointF centre;
        double rayon, derive;
    };
    const double plusGrand = 60;
    for (const Cas& c : {Cas{{64, 64}, 60, 0}, Cas{{64.3, 70.6}, 45.5, -1}, Cas{{50.5, 60.25}, 36.2, 0.7}}) {
        const QSize taille(128, 136);
        QImage dessinee(taille, QImage::Format_ARGB32_Premultiplied);
        dessinee.fill(Qt::transparent);
        {
            QPainter p(&dessinee);
            SpheresEclairees spheres;
            spheres.dessiner(&p, c.centre, c.rayon, c.derive, plusGrand);
        }
        EXPECT_LT(ecartMoyen(dessinee, remplie(taille, c.centre, c.rayon, c.derive)), 0.5)
            << c.rayon << " " << c.derive;
    }
}
