/*
 * Tests the fade of TFondMenu, the menu background. At each fade value, the painted background
 * must match a radial gradient whose colours are scaled by the level actually drawn. A change of
 * fade that does not change the drawn step must cause no repaint.
 */
#include "screens/tmenufond.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QPainter>
#include <QRadialGradient>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

QImage dessiner(TFondMenu& fond) {
    QImage image(fond.localRect().size().toSize(), QImage::Format_ARGB32_Premultiplied);
    // Red shows through any pixel the background leaves unpainted, so a gap becomes a large
    // difference.
    image.fill(Qt::red);
    QPainter p(&image);
    fond.paint(&p, nullptr, nullptr);
    return image;
}

// The look the fade had when the gradient itself was drawn with darkened colours on every frame.
QImage degradeAssombri(const QSize& taille, double t) {
    // Scales each channel by t: at t = 0.5, a red of 0x26 (38) becomes 19.
    const auto fois = [t](const QColor& c) {
        return QColor::fromRgbF(float(c.redF() * t), float(c.greenF() * t), float(c.blueF() * t));
    };
    QImage image(taille, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    QRadialGradient g(QRectF(QPointF(), taille).center(), std::max(taille.width(), taille.height()) / 2.0);
    g.setColorAt(0, fois(QColor(0x26, 0x6D, 0x98)));
    g.setColorAt(1, fois(QColor(0x0A, 0x2A, 0x4B)));
    p.fillRect(image.rect(), g);
    return image;
}

// Largest difference in any channel over all pixels; both images are expected to be the same size.
int ecartMax(const QImage& a, const QImage& b) {
    int ecart = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb u = a.pixel(x, y), v = b.pixel(x, y);
            ecart = std::max({ecart, std::abs(qRed(u) - qRed(v)), std::abs(qGreen(u) - qGreen(v)),
                              std::abs(qBlue(u) - qBlue(v)), std::abs(qAlpha(u) - qAlpha(v))});
        }
    return ecart;
}

} // namespace

TEST(MenuBackground, EveryStepOfTheFadeLooksAsTheGradientDrawnDarkened) {
    TFondMenu fond(nullptr);
    fond.setSize(QSizeF(240, 130));
    // Out of order and back again: a darkened copy made for one step must not leak into another.
    for (double t : {1.0, 0.0, 0.5, 0.013, 0.77, 0.5, 1.0}) {
        fond.setFloatProperty(QStringLiteral("Fill.Gradient"), t);
        // niveau() is the step actually drawn. It must lie within half a step of t, which means t
        // is rounded to the nearest step.
        const double dessine = double(fond.niveau()) / TFondMenu::kPas;
        EXPECT_NEAR(dessine, t, 0.5 / TFondMenu::kPas);
        EXPECT_LE(ecartMax(dessiner(fond), degradeAssombri(QSize(240, 130), dessine)), 1) << t;
    }
}

TEST(MenuBackground, AFadeThatChangesNoDrawnLevelRepaintsNothing) {
    QGraphicsScene scene;
    auto* fond = new TFondMenu(nullptr);
    fond->setSize(QSizeF(100, 60));
    scene.addItem(fond);
    int repeints = 0;
    QObject::connect(&scene, &QGraphicsScene::changed, [&] { ++repeints; });
    const auto fondu = [&](double t) {
        fond->setFloatProperty(QStringLiteral("Fill.Gradient"), t);
        QCoreApplication::processEvents();
        const int n = repeints;
        repeints = 0;
        return n;
    };
    fondu(0.5);
    const double pas = 1.0 / TFondMenu::kPas;
    EXPECT_EQ(fondu(0.5), 0);
    // A move of 0.3 step stays on the same drawn level and causes no repaint; a full step changes
    // the level and causes exactly one repaint.
    EXPECT_EQ(fondu(0.5 + 0.3 * pas), 0);
    EXPECT_EQ(fondu(0.5 + pas), 1);
}
