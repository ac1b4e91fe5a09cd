#include "ui/pixelart.h"

#include <QHash>
#include <QPaintEngine>
#include <QPainter>

namespace ui {

namespace {

constexpr qint64 largestZoomed = 512 * 512;        // source pixels: bigger pictures are drawn as they are
constexpr qint64 cacheBudget = 32LL * 1024 * 1024; // zoomed pixels kept before the cache starts over

struct ZoomKey {
    qint64 picture;
    int zoom;
    bool operator==(const ZoomKey&) const = default;
};

size_t qHash(const ZoomKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.picture, key.zoom);
}

struct ZoomCache {
    QHash<ZoomKey, QPixmap> pictures;
    qint64 pixels = 0;
};

const QPixmap& zoomed(const QPixmap& pixmap, int zoom) {
    static ZoomCache cache;
    const ZoomKey key{pixmap.cacheKey(), zoom};
    if (auto it = cache.pictures.constFind(key); it != cache.pictures.constEnd())
        return it.value();
    const QSize size = pixmap.size() * zoom;
    if (cache.pixels + qint64(size.width()) * size.height() > cacheBudget) {
        cache.pictures.clear();
        cache.pixels = 0;
    }
    cache.pixels += qint64(size.width()) * size.height();
    return *cache.pictures.insert(key, pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

// The whole-number zoom of a painter that only scales and moves, or 0 when the fast way does not apply.
int wholeZoom(const QPainter* painter, const QPixmap& pixmap) {
    if (!painter->paintEngine() || painter->paintEngine()->type() != QPaintEngine::Raster)
        return 0;
    const QTransform& t = painter->worldTransform();
    if (t.type() > QTransform::TxScale || qint64(pixmap.width()) * pixmap.height() > largestZoomed)
        return 0;
    const int zoom = int(t.m11() + 0.5);
    if (zoom < 2 || std::abs(t.m11() - zoom) > 1e-9 || std::abs(t.m22() - zoom) > 1e-9)
        return 0;
    return zoom;
}

QPoint devicePoint(const QTransform& t, const QPointF& p) {
    const QPointF d = t.map(p);
    return QPoint(int(std::floor(d.x() + 0.5)), int(std::floor(d.y() + 0.5)));
}

} // namespace

void drawPixelArt(QPainter* painter, const QRectF& target, const QPixmap& pixmap, const QRectF& source) {
    const int zoom = wholeZoom(painter, pixmap);
    const bool whole = source == QRectF(pixmap.rect()) && target.size() == source.size();
    if (zoom == 0 || !whole) {
        painter->drawPixmap(target, pixmap, source);
        return;
    }
    const QPixmap& big = zoomed(pixmap, zoom);
    const QTransform world = painter->worldTransform();
    painter->setWorldTransform(QTransform());
    painter->drawPixmap(devicePoint(world, target.topLeft()), big);
    painter->setWorldTransform(world);
}

void drawTiledPixelArt(QPainter* painter, const QRectF& target, const QPixmap& pixmap) {
    const int zoom = wholeZoom(painter, pixmap);
    if (zoom == 0) {
        painter->drawTiledPixmap(target, pixmap);
        return;
    }
    const QPixmap& big = zoomed(pixmap, zoom);
    const QTransform world = painter->worldTransform();
    const QPoint topLeft = devicePoint(world, target.topLeft());
    const QPoint bottomRight = devicePoint(world, target.bottomRight());
    painter->setWorldTransform(QTransform());
    painter->drawTiledPixmap(QRect(topLeft, bottomRight - QPoint(1, 1)), big);
    painter->setWorldTransform(world);
}

} // namespace ui
