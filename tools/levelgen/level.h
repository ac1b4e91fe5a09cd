#pragma once

#include "manifest.h"
#include "source.h"
#include "terrain.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <memory>

// A marker of a map: '@' (the hero's start, plane 1) or a digit, as a target of teleports and doors.
struct Marker {
    int col = 0;
    int row = 0;
    int plane = 1;
};

// What every level offers the others: its name as written and its markers. Keyed by lower-case name.
struct LevelIndex {
    QString name;
    QHash<QChar, Marker> markers;
};
using Atlas = QHash<QString, LevelIndex>;

LevelIndex indexLevel(const LevelSource& src);

// Builds one level text (the game's JSON format) from its source. Throws SourceError.
class LevelBuilder {
public:
    LevelBuilder(const LevelSource& src, const Manifest& manifest, const Atlas& atlas);

    QJsonObject build();
    const Terrain& terrain(int plane) const { return *terrain_[plane]; }
    // Legend letters that paint a tile number into the plane picture.
    QHash<QChar, int> paintedLetters() const;
    int tileSize() const { return tileSize_; }
    QString zone() const { return src_.value(QStringLiteral("zone")); }
    QString planePicture(int plane) const; // "foretouest-plan1.png"

private:
    struct PlaneTexts {
        QStringList decor, decorFromTileSet, plateformes, bonus, ennemis, ennemisNormal, ennemisDifficile,
            speciaux;
    };

    QJsonObject settings() const;
    QJsonArray scrollings() const;
    void placeGeometry(int plane, PlaneTexts& t);
    void placeElements(int plane, PlaneTexts& t);
    void placeLetter(const LegendEntry& e, int col, int row, int runLength, PlaneTexts& t);
    QJsonObject planeObject(int plane, const PlaneTexts& t) const;

    int entryIndex(const LegendEntry& e, int runLength);
    int platformIndex(const QJsonObject& entry);
    int wallIndex(int height);
    QJsonObject decorEntry(const LegendEntry& e) const;
    QJsonObject bonusEntry(const LegendEntry& e) const;
    QJsonObject enemyEntry(const LegendEntry& e) const;
    QJsonObject specialEntry(const LegendEntry& e) const;
    QJsonObject platformEntry(const LegendEntry& e, int runLength) const;
    Picture picture(const LegendEntry& e, const QString& name) const;
    QString action(const LegendEntry& e) const;
    QString markerTarget(const LevelIndex& level, QChar mark, const QString& where, const QString& sep) const;

    const LevelSource& src_;
    const Manifest& manifest_;
    const Atlas& atlas_;
    int tileSize_ = 32;
    std::unique_ptr<Terrain> terrain_[2];
    QJsonArray plateformes_, decorsTileset_, decors_, bonus_, ennemis_, speciaux_;
    QHash<QString, int> keys_; // catalogue entries already made, by kind and content
    bool hasConsole_ = false;
};
