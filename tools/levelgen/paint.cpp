/*
 * Renders a plane's tile numbers onto a transparent image the size of the level, copying each
 * numbered square from the zone sheet.
 */
#include "paint.h"

#include <QPainter>

QImage paintPlane(const LevelBuilder& level, int plane, const QImage& sheet) {
    const Terrain& map = level.terrain(plane);
    const int t = level.tileSize();
    QImage out(map.width() * t, map.height() * t, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    // A sheet narrower than one tile is treated like no sheet.
    const int perRow = sheet.isNull() ? 0 : sheet.width() / t;
    if (perRow <= 0)
        return out;
    const QHash<QChar, int> letters = level.paintedLetters();
    QPainter p(&out);
    for (int r = 0; r < map.height(); ++r) {
        for (int c = 0; c < map.width(); ++c) {
            // A painted legend letter overrides the terrain's own tile, and zero or less leaves
            // the cell transparent.
            const int tile = letters.value(map.at(c, r), map.tileAt(c, r));
            if (tile <= 0)
                continue;
            // Tile 1 is the sheet's top-left square: with 8 tiles per row, tile 10 comes from
            // column 1 of row 1.
            const QRect from(((tile - 1) % perRow) * t, ((tile - 1) / perRow) * t, t, t);
            p.drawImage(QPoint(c * t, r * t), sheet, from);
        }
    }
    return out;
}
