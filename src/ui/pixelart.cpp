#include "ui/pixelart.h"

#include <QCache>
#include <QPaintEngine>
#include <QPainter>

#include <cmath>

namespace ui {

namespace {

constexpr qint64 largestWhole = 512 * 512;     // source pixels: bigger pictures are zoomed a tile at a time
constexpr qint64 largestPattern = 1024 * 1024; // source pixels: a bigger repeated picture is drawn as it is
constexpr int tileSide = 128;                  // source pixels per side of one tile of a big picture
// Bytes of zoomed copies kept, the least recently drawn dropped first: twice what the busiest frame of
// any level draws from at 1920x1080 (about 26 MB), so that a frame never drops what it is drawing.
constexpr qint64 cacheBudget = 64LL * 1024 * 1024;

struct ZoomKey {
    qint64 picture;
    int zoom;
    QPoint tile; // (-1, -1): the whole picture
    bool cut;    // in bands of rows, or in one piece
    bool operator==(const ZoomKey&) const = default;
};

size_t qHash(const ZoomKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.picture, key.zoom, key.tile.x(), key.tile.y(), key.cut);
}

struct AlphaScan {
    bool opaque = true;
    bool empty = true;
};

AlphaScan scanAlpha(const QImage& image) {
    AlphaScan r;
    for (int y = 0; y < image.height() && (r.opaque || r.empty); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int a = qAlpha(line[x]);
            r.opaque = r.opaque && a == 255;
            r.empty = r.empty && a == 0;
        }
    }
    return r;
}

// The whole-number zoom of a transform that only scales and moves, or 0 when the fast way does not apply.
int wholeZoom(const QPainter* painter, const QTransform& t) {
    if (!paintsOnRaster(painter))
        return 0;
    if (t.type() > QTransform::TxScale)
        return 0;
    const int zoom = int(t.m11() + 0.5);
    if (zoom < 1 || std::abs(t.m11() - zoom) > 1e-9 || std::abs(t.m22() - zoom) > 1e-9)
        return 0;
    return zoom;
}

int wholeZoom(const QPainter* painter) {
    return wholeZoom(painter, painter->worldTransform());
}

QPoint devicePoint(const QTransform& t, const QPointF& p) {
    const QPointF d = t.map(p);
    return QPoint(int(std::floor(d.x() + 0.5)), int(std::floor(d.y() + 0.5)));
}

// The part of the device the painter can still draw on, in device pixels.
QRect visibleArea(const QPainter* painter) {
    const QPaintDevice* device = painter->device();
    QRect area(0, 0, device->width(), device->height());
    if (painter->hasClipping())
        area &= painter->worldTransform().mapRect(painter->clipBoundingRect()).toAlignedRect();
    return area;
}

int floorMod(int a, int b) {
    const int m = a % b;
    return m < 0 ? m + b : m;
}

// A picture is drawn as horizontal bands of whole rows: rows with nothing to draw are skipped, wholly
// opaque rows are plain copies and only the others are blended. Same pixels (blending fully clear
// leaves a pixel, fully opaque replaces it), far less blending for scenery over a clear sky.
struct Band {
    int top; // zoomed rows from the picture's top
    QPixmap picture;
    bool opaque; // every pixel fully opaque: kept without alpha
};

enum class RowKind { Empty, Opaque, Mixed };

RowKind rowKind(const QImage& image, int y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    const int first = qAlpha(line[0]);
    if (first != 0 && first != 255)
        return RowKind::Mixed;
    for (int x = 1; x < image.width(); ++x)
        if (qAlpha(line[x]) != first)
            return RowKind::Mixed;
    return first == 0 ? RowKind::Empty : RowKind::Opaque;
}

struct Run {
    RowKind kind;
    int top, height; // source rows
};

// Runs of rows of one kind; a short run of empty or opaque rows saves less than its extra call costs
// and is blended with its neighbours instead.
QList<Run> rowRuns(const QImage& image) {
    constexpr int shortest = 4;
    QList<Run> runs;
    for (int y = 0; y < image.height(); ++y) {
        const RowKind kind = rowKind(image, y);
        if (!runs.isEmpty() && runs.last().kind == kind)
            ++runs.last().height;
        else
            runs.append({kind, y, 1});
    }
    QList<Run> merged;
    for (Run run : std::as_const(runs)) {
        if (run.height < shortest && runs.size() > 1)
            run.kind = RowKind::Mixed;
        if (!merged.isEmpty() && merged.last().kind == run.kind)
            merged.last().height += run.height;
        else
            merged.append(run);
    }
    return merged;
}

// The whole picture as one run: empty, opaque or mixed.
QList<Run> wholeRun(const QImage& image) {
    const AlphaScan alpha = scanAlpha(image);
    const RowKind kind = alpha.empty ? RowKind::Empty : alpha.opaque ? RowKind::Opaque : RowKind::Mixed;
    return {{kind, 0, image.height()}};
}

// A small picture is not cut: its few extra calls would cost more than its blending.
constexpr qint64 smallestCut = 64 * 64; // source pixels

QList<Band> makeBands(const QPixmap& pixmap, int zoom, bool cut) {
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QList<Band> bands;
    if (image.isNull())
        return bands;
    for (const Run& run : cut ? rowRuns(image) : wholeRun(image)) {
        if (run.kind == RowKind::Empty)
            continue;
        QImage part = image.copy(0, run.top, image.width(), run.height);
        if (run.kind == RowKind::Opaque)
            part = part.convertToFormat(QImage::Format_RGB32);
        bands.append({run.top * zoom,
                      QPixmap::fromImage(
                          part.scaled(part.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation)),
                      run.kind == RowKind::Opaque});
    }
    return bands;
}

QCache<ZoomKey, QList<Band>>& bandCache() {
    static QCache<ZoomKey, QList<Band>> cache(cacheBudget);
    return cache;
}

} // namespace

bool paintsOnRaster(const QPainter* painter) {
    return painter->paintEngine() && painter->paintEngine()->type() == QPaintEngine::Raster;
}

void forgetZoomedPictures() {
    bandCache().clear();
}

qint64 zoomedBytesKept() {
    return bandCache().totalCost();
}

namespace {

// The bands of a picture (or of one tile of it) at this zoom, made once and kept while there is room.
QList<Band> bandsOf(const QPixmap& pixmap, int zoom, bool cut, QPoint tile = QPoint(-1, -1)) {
    auto& cache = bandCache();
    const ZoomKey key{pixmap.cacheKey(), zoom, tile, cut};
    if (const QList<Band>* found = cache.object(key))
        return *found;
    const QRect part = tile.x() < 0
                           ? pixmap.rect()
                           : QRect(tile * tileSide, QSize(tileSide, tileSide)).intersected(pixmap.rect());
    QList<Band> bands = makeBands(tile.x() < 0 ? pixmap : pixmap.copy(part), zoom, cut);
    // What the copies weigh, rows left out of every band saved; one too big to keep is made again when drawn.
    qint64 cost = 1;
    for (const Band& band : std::as_const(bands))
        cost += qint64(band.picture.width()) * band.picture.height() * band.picture.depth() / 8;
    cache.insert(key, new QList<Band>(bands), cost);
    return bands;
}

// Draws the bands of a picture whose top-left falls on `origin`, those that meet `visible`.
void drawBandsAt(QPainter* painter, const QPoint& origin, const QList<Band>& bands, const QRect& visible) {
    for (const Band& band : bands) {
        const QPoint at = origin + QPoint(0, band.top);
        if (visible.intersects(QRect(at, band.picture.size())))
            painter->drawPixmap(at, band.picture);
    }
}

// Calls visit(topLeft, tile) for each tile of a big picture whose top-left falls on `origin` that
// meets `visible`.
template <typename Visit>
void forEachTile(const QPoint& origin, const QPixmap& pixmap, int zoom, const QRect& visible, Visit visit) {
    const int side = tileSide * zoom;
    const QRect shown = QRect(origin, pixmap.size() * zoom) & visible;
    if (shown.isEmpty())
        return;
    const int firstColumn = (shown.left() - origin.x()) / side,
              lastColumn = (shown.right() - origin.x()) / side;
    const int firstRow = (shown.top() - origin.y()) / side, lastRow = (shown.bottom() - origin.y()) / side;
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = firstColumn; column <= lastColumn; ++column)
            visit(origin + QPoint(column, row) * side, QPoint(column, row));
}

bool isBig(const QPixmap& pixmap) {
    return qint64(pixmap.width()) * pixmap.height() > largestWhole;
}

// Whether a small picture is drawn in bands of rows, or in one piece.
bool cutWhole(const QPixmap& pixmap, bool fullOpacity) {
    return fullOpacity && qint64(pixmap.width()) * pixmap.height() >= smallestCut;
}

} // namespace

bool isOpaque(const QPixmap& pixmap) {
    if (pixmap.isNull())
        return false;
    if (!pixmap.hasAlphaChannel())
        return true;
    return scanAlpha(pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied)).opaque;
}

void drawPixelArt(QPainter* painter, const QRectF& target, const QPixmap& pixmap, const QRectF& source) {
    const int zoom = wholeZoom(painter);
    const bool whole = source == QRectF(pixmap.rect()) && target.size() == source.size();
    if (zoom <= 1 || !whole) {
        painter->drawPixmap(target, pixmap, source);
        return;
    }
    const QTransform world = painter->worldTransform();
    const QPoint origin = devicePoint(world, target.topLeft());
    const QRect visible = visibleArea(painter);
    // Under a fade the raster engine rounds a picture without alpha differently: cut only at full opacity.
    const bool cut = painter->opacity() >= 1.0;
    painter->setWorldTransform(QTransform());
    if (isBig(pixmap)) {
        forEachTile(origin, pixmap, zoom, visible, [&](const QPoint& at, const QPoint& tile) {
            drawBandsAt(painter, at, bandsOf(pixmap, zoom, cut, tile), visible);
        });
    } else {
        drawBandsAt(painter, origin, bandsOf(pixmap, zoom, cutWhole(pixmap, cut)), visible);
    }
    painter->setWorldTransform(world);
}

namespace {

// The device pixels a rectangle drawn through `world` covers, its corners placed as the picture's are.
QRect deviceRect(const QTransform& world, const QRectF& r) {
    return QRect(devicePoint(world, r.topLeft()), devicePoint(world, r.bottomRight()) - QPoint(1, 1));
}

// Where a repeated picture lands on the device: the part drawn, and the top-left of one repetition.
struct TiledPlace {
    QRect shown;
    QPoint phase; // device point where a repetition of the zoomed picture starts
    QSize size;   // the zoomed picture
};

TiledPlace placeTiled(const QTransform& world, const QRectF& target, const QPixmap& pixmap, int zoom,
                      const QRect& visible) {
    // Only the part in view, with the tiles where they would fall had the whole target been drawn.
    const QRect whole = deviceRect(world, target);
    return {whole & visible, whole.topLeft(), pixmap.size() * zoom};
}

// Calls draw(rows, band, repetitionTop) for the part of each band in view, down every repetition.
template <typename Draw> void forEachBand(const TiledPlace& place, const QList<Band>& bands, Draw draw) {
    const QRect& shown = place.shown;
    const int height = place.size.height();
    for (int top = shown.top() - floorMod(shown.top() - place.phase.y(), height); top <= shown.bottom();
         top += height) {
        for (const Band& band : bands) {
            const QRect rows =
                QRect(shown.left(), top + band.top, shown.width(), band.picture.height()) & shown;
            if (!rows.isEmpty())
                draw(rows, band, top);
        }
    }
}

// Each band repeated across on its own rows of every repetition down the place, less what is hidden;
// the painter draws in device pixels.
void drawBands(QPainter* painter, const TiledPlace& place, const QList<Band>& bands, const QRegion& hidden) {
    if (place.shown.isEmpty())
        return;
    forEachBand(place, bands, [&](const QRect& rows, const Band& band, int top) {
        const auto drawPart = [&](const QRect& part) {
            const QPoint offset(floorMod(part.left() - place.phase.x(), place.size.width()),
                                part.top() - top - band.top);
            painter->drawTiledPixmap(part, band.picture, offset);
        };
        if (hidden.isEmpty() || !hidden.intersects(rows)) {
            drawPart(rows);
            return;
        }
        for (const QRect& part : QRegion(rows).subtracted(hidden))
            drawPart(part);
    });
}

} // namespace

namespace {

// The painter's own drawing of the strips between the target and the reach, as drawTiledPixelArt
// fills them.
void drawEdgesPlainly(QPainter* painter, const QRectF& target, const QPixmap& pixmap, const QRectF& reach) {
    const double w = pixmap.width(), h = pixmap.height();
    const double left = target.left() - reach.left(), right = reach.right() - target.right();
    const double above = target.top() - reach.top(), below = reach.bottom() - target.bottom();
    const double fromLeft = w - std::fmod(left, w); // the picture column at the reach's left edge
    if (left > 0)
        painter->drawTiledPixmap(QRectF(reach.left(), target.top(), left, target.height()), pixmap,
                                 QPointF(fromLeft, 0));
    if (right > 0)
        painter->drawTiledPixmap(QRectF(target.right(), target.top(), right, target.height()), pixmap,
                                 QPointF(std::fmod(target.width(), w), 0));
    if (above > 0)
        painter->drawTiledPixmap(QRectF(reach.left(), reach.top(), reach.width(), above), pixmap,
                                 QPointF(fromLeft, 0));
    if (below > 0)
        painter->drawTiledPixmap(QRectF(reach.left(), target.bottom(), reach.width(), below), pixmap,
                                 QPointF(fromLeft, std::max(0.0, h - below)));
}

} // namespace

void drawTiledPixelArt(QPainter* painter, const QRectF& target, const QPixmap& pixmap, const QRegion& hidden,
                       const QRectF& reach) {
    const int zoom = wholeZoom(painter);
    if (zoom == 0 || qint64(pixmap.width()) * pixmap.height() > largestPattern) {
        painter->drawTiledPixmap(target, pixmap);
        if (!reach.isEmpty() && !pixmap.isNull())
            drawEdgesPlainly(painter, target, pixmap, reach);
        return;
    }
    const QList<Band> bands = bandsOf(pixmap, zoom, true);
    if (bands.isEmpty())
        return;
    const QTransform world = painter->worldTransform();
    const QRect visible = visibleArea(painter);
    const QRect inner = deviceRect(world, target);
    const QPoint phase = inner.topLeft();
    const QSize size = pixmap.size() * zoom;
    painter->setWorldTransform(QTransform());
    drawBands(painter, {inner & visible, phase, size}, bands, hidden);
    if (!reach.isEmpty()) {
        // The strips the target leaves bare inside the reach: the picture repeated across them at its
        // own place on the left and right; above and below, set against the reach's edge so that its
        // edge rows show there.
        const QRect outer = deviceRect(world, reach);
        const QRect left(QPoint(outer.left(), inner.top()), QPoint(inner.left() - 1, inner.bottom()));
        const QRect right(QPoint(inner.right() + 1, inner.top()), QPoint(outer.right(), inner.bottom()));
        const QRect above(outer.topLeft(), QPoint(outer.right(), inner.top() - 1));
        const QRect below(QPoint(outer.left(), inner.bottom() + 1), outer.bottomRight());
        drawBands(painter, {left & visible, phase, size}, bands, hidden);
        drawBands(painter, {right & visible, phase, size}, bands, hidden);
        drawBands(painter, {above & visible, QPoint(phase.x(), outer.top()), size}, bands, hidden);
        drawBands(painter, {below & visible, QPoint(phase.x(), outer.bottom() + 1 - size.height()), size},
                  bands, hidden);
    }
    painter->setWorldTransform(world);
}

QRegion tiledOpaqueArea(const QPainter* painter, const QTransform& world, const QRectF& target,
                        const QPixmap& pixmap) {
    const int zoom = wholeZoom(painter, world);
    if (zoom == 0 || pixmap.isNull() || qint64(pixmap.width()) * pixmap.height() > largestPattern)
        return QRegion();
    const QPaintDevice* device = painter->device();
    const TiledPlace place =
        placeTiled(world, target, pixmap, zoom, QRect(0, 0, device->width(), device->height()));
    QRegion area;
    if (place.shown.isEmpty())
        return area;
    forEachBand(place, bandsOf(pixmap, zoom, true), [&](const QRect& rows, const Band& band, int) {
        if (band.opaque)
            area += rows;
    });
    return area;
}

QRegion pixelArtOpaqueArea(const QPainter* painter, const QTransform& world, const QRectF& target,
                           const QPixmap& pixmap, const QRectF& source) {
    const int zoom = wholeZoom(painter, world);
    const bool whole = source == QRectF(pixmap.rect()) && target.size() == source.size();
    QRegion area;
    if (zoom <= 1 || !whole || pixmap.isNull())
        return area;
    const QPaintDevice* device = painter->device();
    const QRect visible(0, 0, device->width(), device->height());
    const auto add = [&](const QPoint& at, const QList<Band>& bands) {
        for (const Band& band : bands)
            if (band.opaque)
                area += QRect(at + QPoint(0, band.top), band.picture.size()) & visible;
    };
    const QPoint origin = devicePoint(world, target.topLeft());
    if (isBig(pixmap)) {
        forEachTile(origin, pixmap, zoom, visible, [&](const QPoint& at, const QPoint& tile) {
            add(at, bandsOf(pixmap, zoom, true, tile));
        });
    } else {
        add(origin, bandsOf(pixmap, zoom, cutWhole(pixmap, true)));
    }
    return area;
}

} // namespace ui
