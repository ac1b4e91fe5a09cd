#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The terrain of one plane's ASCII map: which cells are solid, slopes or one-way platforms, which tile
// of the zone's sheet paints each cell, and the collision geometry play needs.
//
// How the hero meets it. His feet are tested against platform images only while he falls or stands;
// a platform carries him when his foot line is below its top and at most its height below it. So:
// - every ground surface and floating platform is an invisible flat platform one tile high, its top on
//   the surface; one-way by nature (rising through it is never tested);
// - slopes are square slope platforms, listed before the flat ones so that the slope, not the flat
//   ground it meets, carries him across the joint; flat ones go from the lowest surface up, so that a
//   one-tile step does not lift a hero standing at its foot;
// - every exposed side of solid ground is a blocking upright area in the solid column, its top 16
//   pixels under a walkable surface, so that a hero standing on the top edge is not held.

enum class Cell { empty, solid, slopeUp, slopeDown, oneWay };

// Built-in map characters; letters are the level's legend, digits and '@' are markers.
Cell cellOf(QChar c);
// The tile painted for a decoration character ('"', '*', ...), 0 for none.
int decorationTile(QChar c);

struct FlatRun {
    int surfaceRow; // the surface is on this row line
    int col;
    int length; // tiles
};

struct Slope {
    bool rising;   // surface goes up to the right
    int col;       // left column
    int bottomRow; // row line of the platform's bottom edge
    int length;    // tiles; the platform is length x length tiles
};

struct Wall {
    int col;
    int bottomRow; // row line of the area's bottom edge
    int height;    // pixels
};

struct Geometry {
    QList<Slope> slopes;
    QList<FlatRun> flats;
    QList<Wall> walls;
};

class Terrain {
public:
    Terrain(QStringList rows, QString where);

    int width() const { return width_; }
    int height() const { return rows_.size(); }
    QChar at(int col, int row) const; // '.' outside the map
    Cell cell(int col, int row) const { return cellOf(at(col, row)); }

    // Refuses shapes play cannot stand on: solid ground or slopes over nothing, a slope without ground
    // under it. Throws SourceError.
    void check() const;
    Geometry geometry(int tileSize) const;
    // The tile number (1..32 of the zone sheet) that paints a cell, 0 for none.
    int tileAt(int col, int row) const;
    // The first row under (col, row) whose cell has a walkable top, -1 when none.
    int groundBelow(int col, int row) const;

private:
    bool topOpen(int col, int row) const;
    bool sideOpen(int col, int row, int dir) const;
    QList<Wall> walls(int tileSize) const;

    QStringList rows_;
    QString where_;
    int width_ = 0;
};
