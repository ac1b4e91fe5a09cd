/*
 * Turns an ASCII plane map into tile numbers for painting and into collision geometry: sloped
 * runs, flat walkable runs and walls. Each character is classed by cellOf, and the neighbour tests
 * topOpen and sideOpen drive both the choice of tile and the geometry. at() reads '.' outside the
 * map. check() refuses a slope or solid cell without a solid cell straight below it.
 */
#include "terrain.h"

#include "source.h"

#include <algorithm>

Cell cellOf(QChar c) {
    switch (c.unicode()) {
    case '#':
    case 'B':
        return Cell::solid;
    case '/':
        return Cell::slopeUp;
    case '\\':
        return Cell::slopeDown;
    case '=':
    case 'H':
        return Cell::oneWay;
    default:
        return Cell::empty;
    }
}

// Example: '*' is at index 1 of the marks and gives tile 18. A character not in the list gives 0,
// which paintPlane leaves transparent.
int decorationTile(QChar c) {
    static const QString marks = QStringLiteral("\"*,&|^!~");
    const int i = marks.indexOf(c);
    return i < 0 ? 0 : 17 + i;
}

// Every row must be as wide as the first; the message counts rows from 0.
Terrain::Terrain(QStringList rows, QString where) : rows_(std::move(rows)), where_(std::move(where)) {
    if (rows_.isEmpty())
        refuse(where_, QStringLiteral("the map has no rows"));
    width_ = int(rows_.first().size());
    for (int r = 0; r < rows_.size(); ++r) {
        if (rows_.at(r).size() != width_)
            refuse(where_, QStringLiteral("map row %1 is %2 characters wide, the first row %3")
                               .arg(r)
                               .arg(rows_.at(r).size())
                               .arg(width_));
    }
}

QChar Terrain::at(int col, int row) const {
    if (row < 0 || row >= rows_.size() || col < 0 || col >= width_)
        return QLatin1Char('.');
    return rows_.at(row).at(col);
}

// The top row counts as open whatever lies above it.
bool Terrain::topOpen(int col, int row) const {
    const Cell above = cell(col, row - 1);
    return row == 0 || above == Cell::empty || above == Cell::oneWay;
}

// Past the map's left and right edges the ground goes on: no face, no edge tile there.
bool Terrain::sideOpen(int col, int row, int dir) const {
    const int n = col + dir;
    if (n < 0 || n >= width_)
        return false;
    // A solid neighbour closes the side. Example: a '#' with a '/' to its right is open on that
    // side, while a '/' to its left leaves it closed.
    switch (cell(n, row)) {
    case Cell::empty:
    case Cell::oneWay:
        return true;
    case Cell::slopeUp: // its low end faces the ground on its left
        return dir > 0;
    case Cell::slopeDown:
        return dir < 0;
    case Cell::solid:
        break;
    }
    return false;
}

// The loop stops one row short, so the bottom row is never checked; one-way cells may float.
void Terrain::check() const {
    for (int r = 0; r + 1 < height(); ++r) {
        for (int c = 0; c < width_; ++c) {
            const Cell here = cell(c, r);
            if (here == Cell::empty || here == Cell::oneWay || cell(c, r + 1) == Cell::solid)
                continue;
            refuse(where_, QStringLiteral("column %1, row %2: '%3' needs ground ('#' or 'B') under it; "
                                          "floating platforms are '='")
                               .arg(c)
                               .arg(r)
                               .arg(at(c, r)));
        }
    }
}

// Returns the first non-empty row below, or -1 when the column is empty to the bottom; a one-way
// cell counts as ground.
int Terrain::groundBelow(int col, int row) const {
    for (int r = row + 1; r < height(); ++r) {
        if (cell(col, r) != Cell::empty)
            return r;
    }
    return -1;
}

int Terrain::tileAt(int col, int row) const {
    const QChar ch = at(col, row);
    switch (ch.unicode()) {
    case '#':
        // An open-topped '#' gives 1 when open on the left, else 3 when open on the right, else 2.
        // A covered '#' gives 12 or 13 under a slope, otherwise 9, 11 or 10 by the same side rule.
        if (topOpen(col, row))
            return sideOpen(col, row, -1) ? 1 : sideOpen(col, row, 1) ? 3 : 2;
        if (cell(col, row - 1) == Cell::slopeUp)
            return 12;
        if (cell(col, row - 1) == Cell::slopeDown)
            return 13;
        return sideOpen(col, row, -1) ? 9 : sideOpen(col, row, 1) ? 11 : 10;
    case 'B':
        return 14;
    case '/':
        return 4;
    case '\\':
        return 5;
    case '=': {
        // Example: "===" gives 6, 7, 8 from left to right, and a lone '=' gives 15.
        const bool left = at(col - 1, row) == ch, right = at(col + 1, row) == ch;
        return left ? (right ? 7 : 8) : (right ? 6 : 15);
    }
    case 'H':
        return 16;
    default:
        return decorationTile(ch);
    }
}

QList<Wall> Terrain::walls(int tileSize) const {
    QList<Wall> out;
    for (int c = 0; c < width_; ++c) {
        int r = 0;
        while (r < height()) {
            auto exposed = [&](int row) {
                return cell(c, row) == Cell::solid && (sideOpen(c, row, -1) || sideOpen(c, row, 1));
            };
            // A wall is a vertical run of solid cells with an open side. It is stored as its
            // column, the row just past the run and its height in pixels.
            if (!exposed(r)) {
                ++r;
                continue;
            }
            const int first = r;
            while (r < height() && exposed(r))
                ++r;
            // A hero standing on the top edge has his feet up to a few pixels into the ground.
            const int top = first * tileSize + (topOpen(c, first) ? tileSize / 2 : 0);
            out.append(Wall{c, r, r * tileSize - top});
        }
    }
    // The level's own sides: nothing may walk off them.
    out.append(Wall{-1, height(), height() * tileSize});
    out.append(Wall{width_, height(), height() * tileSize});
    return out;
}

Geometry Terrain::geometry(int tileSize) const {
    Geometry g;
    for (int r = 0; r < height(); ++r) {
        for (int c = 0; c < width_; ++c) {
            const Cell here = cell(c, r);
            // A rising run starts at a '/' whose lower-left neighbour is not '/' and is followed
            // up and to the right. Example: '/' at (2,5) and (3,4) gives length 2 with bottom row
            // 6.
            if (here == Cell::slopeUp && cell(c - 1, r + 1) != Cell::slopeUp) {
                int n = 1;
                while (cell(c + n, r - n) == Cell::slopeUp)
                    ++n;
                g.slopes.append(Slope{true, c, r + 1, n});
            } else if (here == Cell::slopeDown && cell(c - 1, r - 1) != Cell::slopeDown) {
                int n = 1;
                while (cell(c + n, r + n) == Cell::slopeDown)
                    ++n;
                g.slopes.append(Slope{false, c, r + n, n});
            }
        }
    }
    for (int r = 0; r < height(); ++r) {
        int c = 0;
        while (c < width_) {
            auto walkable = [&](int col) {
                return cell(col, r) == Cell::solid || cell(col, r) == Cell::oneWay;
            };
            // A flat run is a maximal horizontal stretch of solid or one-way cells with open tops,
            // stored as its row, first column and length.
            if (!walkable(c) || !topOpen(c, r)) {
                ++c;
                continue;
            }
            const int first = c;
            while (c < width_ && walkable(c) && topOpen(c, r))
                ++c;
            g.flats.append(FlatRun{r, first, c - first});
        }
    }
    // Near a slope's foot its surface is only a few pixels above its bottom, less than a fall step:
    // a flat tile under the foot catches a hero landing there, and the slope lifts him from it.
    for (const Slope& s : std::as_const(g.slopes))
        g.flats.append(FlatRun{s.bottomRow, s.rising ? s.col : s.col + s.length - 1, 1});
    // Flats are ordered from the bottom row upward. stable_sort keeps left-to-right order within a
    // row and puts the slope-foot tiles after that row's runs.
    std::stable_sort(g.flats.begin(), g.flats.end(),
                     [](const FlatRun& a, const FlatRun& b) { return a.surfaceRow > b.surfaceRow; });
    g.walls = walls(tileSize);
    return g;
}
