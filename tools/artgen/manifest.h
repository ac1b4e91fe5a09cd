#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// One picture of the manifest. Sizes are in pixels; a sheet holds `frames` frames laid out in `rows`
// rows of ceil(frames / rows) frames, read row by row.
struct Picture {
    QString name; // lower-case base name, written as <name>.png
    int width = 0;
    int height = 0;
    int frames = 1;
    int rows = 1;
    QString kind; // hero, dust, tiles, background, decor, bonus, enemy, ...
    QString zone; // foret, village, ... or empty for shared pictures

    int perRow() const { return (frames + rows - 1) / rows; }
    int frameWidth() const { return width / perRow(); }
    int frameHeight() const { return height / rows; }
};

struct Manifest {
    int tileSize = 32;
    std::vector<Picture> pictures;
};

// Reads the manifest file; on failure returns false and describes the fault in `error`.
bool loadManifest(const QString& path, Manifest& out, QString& error);
