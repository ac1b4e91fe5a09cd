#include "ui/pixelart.h"

#include <QPainter>

#include <cstring>

#include <gtest/gtest.h>

namespace {

// A picture with opaque, half transparent and empty parts, so that every kind of zoomed tile shows.
QPixmap motif(QSize taille) {
    QImage image(taille, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    for (int y = 0; y < taille.height(); ++y) {
        for (int x = 0; x < taille.width(); ++x) {
            if (y < taille.height() / 3)
                continue; // a band with nothing to draw
            const int alpha = y < taille.height() * 2 / 3 ? 128 : 255;
            image.setPixelColor(x, y, QColor((x * 7) % 256, (y * 13) % 256, (x * y) % 256, alpha));
        }
    }
    return QPixmap::fromImage(image);
}

QImage fond(QSize taille) {
    QImage image(taille, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(20, 40, 60));
    return image;
}

struct Cas {
    const char* nom;
    QSize picture;
    double zoom;
    QPointF position; // where the picture's top-left lands, in the painter's coordinates
    QRect clip;       // device clip; empty: none
    bool tiled;       // repeated over a target wider than the picture
    double opacity = 1;
};

class PixelArt : public testing::TestWithParam<Cas> {};

// The zoomed copies, tiles and visible-part shortcuts draw the same pixels as the painter's own
// nearest-neighbour drawing of the whole picture.
TEST_P(PixelArt, DrawsWhatThePainterWouldDraw) {
    const Cas& c = GetParam();
    const QPixmap picture = motif(c.picture);
    const QSize device(700, 400);
    const QRectF target = c.tiled
                              ? QRectF(c.position, QSizeF(c.picture.width() * 3.5, c.picture.height() * 2))
                              : QRectF(c.position, QSizeF(c.picture));
    auto dessiner = [&](bool rapide) {
        QImage image = fond(device);
        QPainter p(&image);
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.setOpacity(c.opacity);
        if (!c.clip.isEmpty())
            p.setClipRect(c.clip);
        p.scale(c.zoom, c.zoom);
        if (rapide && c.tiled)
            ui::drawTiledPixelArt(&p, target, picture);
        else if (rapide)
            ui::drawPixelArt(&p, target, picture, QRectF(picture.rect()));
        else if (c.tiled)
            p.drawTiledPixmap(target, picture);
        else
            p.drawPixmap(target, picture, QRectF(picture.rect()));
        return image;
    };
    const QImage attendu = dessiner(false), obtenu = dessiner(true);
    EXPECT_TRUE(obtenu == attendu);
    // Twice: the second time from the kept copies.
    EXPECT_TRUE(dessiner(true) == attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PixelArt,
    testing::Values(Cas{"small", QSize(40, 30), 2, QPointF(10, 20), QRect(), false},
                    Cas{"smallClipped", QSize(40, 30), 2, QPointF(10, 20), QRect(30, 30, 50, 40), false},
                    Cas{"bigTiles", QSize(600, 520), 2, QPointF(-150, -90), QRect(), false},
                    Cas{"bigTilesClipped", QSize(600, 520), 2, QPointF(-150, -90), QRect(100, 60, 333, 211),
                        false},
                    Cas{"bigZoom3", QSize(600, 520), 3, QPointF(-37, -11), QRect(), false},
                    Cas{"pattern", QSize(64, 48), 2, QPointF(-40, 5), QRect(), true},
                    Cas{"patternClipped", QSize(64, 48), 2, QPointF(-40, 5), QRect(123, 77, 201, 99), true},
                    Cas{"tallPattern", QSize(640, 540), 2, QPointF(-333, 0), QRect(), true},
                    Cas{"noZoom", QSize(600, 520), 1, QPointF(-10, -10), QRect(), false},
                    Cas{"medium", QSize(100, 90), 2, QPointF(7, 3), QRect(), false},
                    Cas{"mediumFaded", QSize(100, 90), 2, QPointF(7, 3), QRect(), false, 0.5},
                    Cas{"bigTilesFaded", QSize(600, 520), 2, QPointF(-150, -90), QRect(), false, 0.5}),
    [](const testing::TestParamInfo<Cas>& info) { return std::string(info.param.nom); });

// The rows that a repeated picture paints wholly opaque are found down every repetition, and a
// drawing told to leave them undrawn does so and draws the rest as before.
TEST(PixelArtHidden, OpaqueRowsAreFoundAndLeftUndrawnOnRequest) {
    const QPixmap picture = motif(QSize(64, 48));
    const QSize device(700, 400);
    const QRectF target(QPointF(-40, 5), QSizeF(64 * 3.5, 48 * 2.5));
    const int zoom = 2;
    auto dessiner = [&](const QRegion& cache, QRegion* opaque) {
        QImage image = fond(device);
        QPainter p(&image);
        p.scale(zoom, zoom);
        if (opaque)
            *opaque = ui::tiledOpaqueArea(&p, p.worldTransform(), target, picture);
        ui::drawTiledPixelArt(&p, target, picture, cache);
        return image;
    };
    QRegion opaque;
    const QImage tout = dessiner(QRegion(), &opaque);
    // Rows from 32 to 47 of the picture are opaque across; the target starts at device row 10.
    QRegion attendu;
    for (int y = 10; y < 10 + 48 * 5; ++y)
        if ((y - 10) % 96 >= 64)
            attendu += QRect(0, y, 64 * 7 - 80, 1);
    EXPECT_EQ(opaque, attendu);
    const QImage sans = dessiner(opaque, nullptr);
    const QImage vide = fond(device);
    for (int y = 0; y < device.height(); ++y) {
        const QImage& voulu = opaque.contains(QPoint(0, y)) ? vide : tout;
        ASSERT_EQ(0, memcmp(sans.constScanLine(y), voulu.constScanLine(y), size_t(sans.bytesPerLine())))
            << "row " << y;
    }
}

} // namespace
