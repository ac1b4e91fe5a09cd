#include "ui/image.h"
#include "ui/layout.h"
#include "ui/rectangle.h"
#include "ui/window.h"
#include "zone_fixture.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace ui;

namespace {

// Clear rows, then rows opaque across but for one clear pixel at `trou` (none where outside), then rows
// opaque across.
QPixmap devant(QPoint trou) {
    QImage image(16, 30, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    for (int y = 10; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (QPoint(x, y) != trou)
                image.setPixelColor(x, y, QColor(200, 40 + y * 5, x * 12));
    return QPixmap::fromImage(image);
}

Rectangle* couche(Control* parent, const QPixmap& picture, QPointF position, double hauteur) {
    auto* r = new Rectangle(parent);
    r->setFillBitmap(picture);
    r->setBitmapFill(BitmapFill::Tile);
    r->setPosition(position);
    r->setSize(QSizeF(150, hauteur));
    return r;
}

// A layer leaves undrawn only the rows a layer in front of it surely paints over: the window looks the
// same with and without the layers' order known, whether the front layer has a hole in a row, is faded,
// hidden, off-grid or at another zoom.
TEST(UiLayers, RowsCoveredByANearerLayerAreTheOnlyOnesLeftUndrawn) {
    const struct {
        const char* name;
        QPoint hole;
        double opacity;
        bool visible;
        QPointF position;
        double zoom;
    } cases[] = {
        {"opaqueRows", QPoint(-1, -1), 1, true, QPointF(-3, 4), 2},
        {"holeAtTheLeft", QPoint(0, 14), 1, true, QPointF(-3, 4), 2},
        {"holeAtTheRight", QPoint(15, 22), 1, true, QPointF(0, 0), 2},
        {"holeInALastRow", QPoint(7, 29), 1, true, QPointF(0, 0), 2},
        {"faded", QPoint(-1, -1), 0.5, true, QPointF(-3, 4), 2},
        {"hidden", QPoint(-1, -1), 1, false, QPointF(-3, 4), 2},
        {"offGrid", QPoint(-1, -1), 1, true, QPointF(-3.25, 4.5), 2},
        {"zoom1", QPoint(5, 12), 1, true, QPointF(-3, 4), 1},
        {"zoom3", QPoint(-1, -1), 1, true, QPointF(-3, 4), 3},
    };
    for (const auto& c : cases) {
        Window w;
        Layout* zone = zoneJeu(w, QSize(200, 120), c.zoom);
        Rectangle* fond = couche(zone, fondOpaque(), QPointF(-5, 0), 60);
        Rectangle* proche = couche(zone, devant(c.hole), c.position, 45);
        proche->setOpacity(c.opacity);
        proche->setVisible(c.visible);
        const QImage tout = w.renderToImage(w.clientSize());
        w.setLayers({fond, proche});
        EXPECT_TRUE(w.renderToImage(w.clientSize()) == tout) << c.name;
        // Twice: nothing of one frame is left for the next.
        EXPECT_TRUE(w.renderToImage(w.clientSize()) == tout) << c.name;
    }
}

// A wide picture drawn in front (a plane's decor) hides from the layers behind only the rows it paints
// opaque across the whole window, wherever a hole lies among its tiles, and nothing when faded or
// narrower than the window.
TEST(UiLayers, APictureInFrontHidesOnlyTheRowsItCoversAcrossTheWindow) {
    const struct {
        const char* name;
        int width;
        QPoint hole;
        double opacity;
    } cases[] = {
        {"opaqueRows", 600, QPoint(-1, -1), 1},    {"holeInTheLastTile", 600, QPoint(599, 150), 1},
        {"holeOutOfView", 600, QPoint(0, 150), 1}, {"faded", 600, QPoint(-1, -1), 0.5},
        {"narrow", 60, QPoint(-1, -1), 1},
    };
    for (const auto& c : cases) {
        Window w;
        Layout* zone = zoneJeu(w, QSize(200, 120), 2);
        Rectangle* fond = couche(zone, fondOpaque(), QPointF(-5, 0), 60);
        QImage picture(c.width, 300, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        for (int y = 100; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (QPoint(x, y) != c.hole)
                    picture.setPixelColor(x, y, QColor(x % 256, y % 256, 90));
        auto* plan = new Image(zone);
        plan->setBitmap(QPixmap::fromImage(picture));
        plan->setSize(QSizeF(picture.size()));
        plan->setPosition(QPointF(c.width > 100 ? -500 : 10, -140));
        plan->setOpacity(c.opacity);
        const QImage tout = w.renderToImage(w.clientSize());
        w.setLayers({fond, plan});
        EXPECT_TRUE(w.renderToImage(w.clientSize()) == tout) << c.name;
    }
}

// A layer filling a play area of 60 x 40, under a clear stroke one pixel wide, as the level's are.
Rectangle* coucheSousUnTrait(Layout* zone) {
    Rectangle* fond = couche(zone, fondOpaque(), QPointF(0, 0), 40);
    fond->setSize(QSizeF(60, 40));
    fond->setStrokeKind(StrokeKind::Solid);
    fond->setStrokeColor(QColor(0, 0, 0, 0));
    return fond;
}

// Under a clear stroke a layer keeps its place and reaches its edges: its top row continues its first
// row, its left column the picture repeated; nothing inside changes.
TEST(UiLayers, ALayerFillsTheStripItsClearStrokeLeaves) {
    Window w;
    Rectangle* fond = coucheSousUnTrait(zoneJeu(w, QSize(120, 80), 2));
    const QImage avant = w.renderToImage(w.clientSize());
    fond->setFillsToEdges(true);
    const QImage apres = w.renderToImage(w.clientSize());
    // The picture, 16 px wide, starts one device pixel in: its last column ends on device column 32.
    for (int y = 1; y < 79; ++y)
        EXPECT_EQ(apres.pixel(0, y), apres.pixel(32, y)) << "row " << y;
    for (int x = 0; x < 119; ++x)
        EXPECT_EQ(apres.pixel(x, 0), apres.pixel(x, 1)) << "column " << x;
    EXPECT_EQ(apres.copy(1, 1, 118, 78), avant.copy(1, 1, 118, 78));
    EXPECT_NE(avant.pixel(0, 0), apres.pixel(0, 0));
}

// At a zoom the fast drawing does not take, the painter's own drawing leaves no bare edge either.
TEST(UiLayers, ALayerReachesItsEdgesAtAnyZoom) {
    Window w;
    coucheSousUnTrait(zoneJeu(w, QSize(90, 60), 1.5))->setFillsToEdges(true);
    const QImage image = w.renderToImage(w.clientSize());
    const QRgb noir = qRgb(0, 0, 0);
    for (int x = 0; x < 90; ++x) {
        EXPECT_NE(image.pixel(x, 0), noir) << "column " << x;
        EXPECT_NE(image.pixel(x, 59), noir) << "column " << x;
    }
    for (int y = 0; y < 60; ++y) {
        EXPECT_NE(image.pixel(0, y), noir) << "row " << y;
        EXPECT_NE(image.pixel(89, y), noir) << "row " << y;
    }
}

} // namespace
