/*
 * Turns one parsed level source into the game's level JSON. indexLevel first scans both planes of
 * a level for its markers ('@' and the digits 1 to 9) into a LevelIndex, and the Atlas holds these
 * by lower-case name so that door actions can reach other levels. LevelBuilder's constructor
 * checks the tile size and both terrains. build() then checks that every marker has ground under
 * it. Next it lays each plane's geometry and legend letters into PlaneTexts lists of
 * "index:row:col" items, and finally joins the settings, the shared catalogues and the two plane
 * objects. keys_ deduplicates catalogue entries, so each distinct platform, wall or legend letter
 * is stored once and items refer to it by its position in its catalogue.
 */
#include "level.h"

#include <QJsonDocument>
#include <cmath>

namespace {

// The hero's sheets, named as the art manifest names them.
const std::pair<const char*, const char*> heroSheets[] = {
    {"player-idle", "idle"},
    {"player-idle-left", "idle-left"},
    {"player-walk", "walk"},
    {"player-walk-left", "walk-left"},
    {"player-run", "run"},
    {"player-run-left", "run-left"},
    {"player-jump", "jump"},
    {"player-jump-left", "jump-left"},
    {"player-jumpEnd", "jumpend"},
    {"player-jumpEnd-left", "jumpend-left"},
    {"player-jump-back", "jump-back"},
    {"player-jump-front", "jump-front"},
    {"player-hit", "hit"},
    {"player-hit-left", "hit-left"},
    {"player-crouch", "crouch"},
    {"player-crouch-left", "crouch-left"},
    {"player-attaque1", "attack1"},
    {"player-attaque1-left", "attack1-left"},
    {"player-attaque2", "attack2"},
    {"player-attaque2-left", "attack2-left"},
    {"player-attaqueAir", "attackair"},
    {"player-attaqueAir-left", "attackair-left"},
    {"player-death", "death"},
    {"player-death-left", "death-left"},
    {"dust-jump", "dust-jump"},
    {"dust-land", "dust-land"},
};

// '@' is the hero's start and the digits 1 to 9 are door markers; '0' is not a marker.
bool isMarker(QChar c) {
    return c == QLatin1Char('@') || (c >= QLatin1Char('1') && c <= QLatin1Char('9'));
}

int toInt(const QString& text, const QString& where, const QString& what) {
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok)
        refuse(where, QStringLiteral("%1 needs a whole number, not \"%2\"").arg(what, text));
    return v;
}

double toDouble(const QString& text, const QString& where, const QString& what) {
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        refuse(where, QStringLiteral("%1 needs a number, not \"%2\"").arg(what, text));
    return v;
}

// Only the exact lower-case words are accepted, so "True" or "1" is refused.
bool toBool(const QString& text, const QString& where, const QString& what) {
    if (text == QLatin1String("true") || text == QLatin1String("false"))
        return text == QLatin1String("true");
    refuse(where, QStringLiteral("%1 needs true or false, not \"%2\"").arg(what, text));
}

// "minutes = easy normal hard", each 0 to 59.
void timeLimits(const LevelSource& src, QJsonObject& o) {
    // "minutes = 5 4 3" sets maxTimeEasy 5, maxTimeNormal 4 and maxTimeDifficult 3. Extra spaces
    // are skipped, but anything other than three values is refused.
    const QString& f = src.file;
    const QStringList minutes =
        src.value(QStringLiteral("minutes")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (minutes.size() != 3)
        refuse(f, QStringLiteral("minutes needs three numbers: easy normal hard"));
    const char* timeKeys[] = {"maxTimeEasy", "maxTimeNormal", "maxTimeDifficult"};
    for (int i = 0; i < 3; ++i) {
        const int m = toInt(minutes.at(i), f, QStringLiteral("minutes"));
        if (m < 0 || m > 59)
            refuse(f, QStringLiteral("minutes must be 0 to 59"));
        o[QLatin1String(timeKeys[i])] = m;
    }
}

void heroSprites(const Manifest& manifest, const QString& f, QJsonObject& o) {
    // Each hero key gets its sheet name plus ".png". The sheet is checked against the manifest
    // only when one is present.
    for (const auto& [key, sheet] : heroSheets) {
        if (manifest.present() && !manifest.contains(QLatin1String(sheet)))
            refuse(f, QStringLiteral("hero sheet %1 is not in the art manifest").arg(QLatin1String(sheet)));
        o[QLatin1String(key)] = QLatin1String(sheet) + QStringLiteral(".png");
    }
}

} // namespace

// Markers are unique across both planes together. Each is stored with 0-based column and row and a
// 1-based plane: a '3' in row 4, column 7 of the second plane becomes Marker{7, 4, 2}.
LevelIndex indexLevel(const LevelSource& src) {
    LevelIndex idx;
    idx.name = src.name;
    for (int plane = 0; plane < 2; ++plane) {
        for (int r = 0; r < src.planes[plane].size(); ++r) {
            const QString& row = src.planes[plane].at(r);
            for (int c = 0; c < row.size(); ++c) {
                if (!isMarker(row.at(c)))
                    continue;
                if (idx.markers.contains(row.at(c)))
                    refuse(src.planeWhere[plane], QStringLiteral("marker '%1' appears twice").arg(row.at(c)));
                // plane here is 0-based, so plane == 1 is the second plane, and the message's
                // "plane 1" is the first.
                if (row.at(c) == QLatin1Char('@') && plane == 1)
                    refuse(src.planeWhere[plane], QStringLiteral("the start '@' belongs on plane 1"));
                idx.markers.insert(row.at(c), Marker{c, r, plane + 1});
            }
        }
    }
    return idx;
}

LevelBuilder::LevelBuilder(const LevelSource& src, const Manifest& manifest, const Atlas& atlas)
    : src_(src), manifest_(manifest), atlas_(atlas) {
    // tileSize defaults to 32 and must be positive, since widths and heights below are multiples
    // of it.
    tileSize_ = toInt(src_.value(QStringLiteral("tileSize"), QStringLiteral("32")), src_.file,
                      QStringLiteral("tileSize"));
    if (tileSize_ <= 0)
        refuse(src_.file, QStringLiteral("tileSize needs to be above 0"));
    for (int plane = 0; plane < 2; ++plane) {
        terrain_[plane] = std::make_unique<Terrain>(
            src_.planes[plane], src_.planeWhere[plane].isEmpty() ? src_.file : src_.planeWhere[plane]);
        terrain_[plane]->check();
    }
    // Both planes must match in width and height, because settings() writes only the first plane's
    // size.
    if (terrain_[0]->width() != terrain_[1]->width() || terrain_[0]->height() != terrain_[1]->height())
        refuse(src_.file, QStringLiteral("both planes need the same size"));
}

QString LevelBuilder::planePicture(int plane) const {
    // A level named "Forest" gives "forest-plan1.png" and "forest-plan2.png".
    return QStringLiteral("%1-plan%2.png").arg(src_.name.toLower()).arg(plane + 1);
}

QHash<QChar, int> LevelBuilder::paintedLetters() const {
    QHash<QChar, int> out;
    for (const LegendEntry& e : src_.legend) {
        // Each tile letter maps to the number in its first word; a missing word reaches toInt as
        // empty text and is refused.
        if (e.kind == QLatin1String("tile"))
            out.insert(e.ch, toInt(e.words.value(0), e.where, QStringLiteral("a tile")));
    }
    return out;
}

QJsonObject LevelBuilder::build() {
    // The builder finds its own markers through the atlas under its lower-case name. If the level
    // was not indexed into the atlas, the lookup yields an empty index and the '@' check refuses
    // it.
    const LevelIndex self = atlas_.value(src_.name.toLower());
    if (!self.markers.contains(QLatin1Char('@')))
        refuse(src_.file, QStringLiteral("plane 1 needs the hero's start '@'"));
    for (auto it = self.markers.cbegin(); it != self.markers.cend(); ++it) {
        // Marker planes are 1-based, hence the − 1. A negative groundBelow means nothing under
        // that cell to stand on.
        if (terrain_[it->plane - 1]->groundBelow(it->col, it->row) < 0)
            refuse(src_.file, QStringLiteral("marker '%1' (column %2, row %3) has no ground under it")
                                  .arg(it.key())
                                  .arg(it->col)
                                  .arg(it->row));
    }
    PlaneTexts texts[2];
    // Geometry is placed before letters on each plane, and plane 1 before plane 2. All of them
    // share the catalogues, so entry indexes are given in that order.
    for (int plane = 0; plane < 2; ++plane) {
        placeGeometry(plane, texts[plane]);
        placeElements(plane, texts[plane]);
    }
    QJsonObject o = settings();
    const bool needConsole = o.value(QLatin1String("needConsole")).toBool();
    // This check must follow placement, because hasConsole_ is only set while entryIndex builds
    // enemy entries.
    if (needConsole && !hasConsole_)
        refuse(src_.file, QStringLiteral("needConsole is true but no enemy has pv=-1"));
    o[QStringLiteral("scrollings")] = scrollings();
    o[QStringLiteral("plateformElement")] = plateformes_;
    o[QStringLiteral("decorElementFromTileSet")] = decorsTileset_;
    o[QStringLiteral("decorElement")] = decors_;
    o[QStringLiteral("bonusElement")] = bonus_;
    o[QStringLiteral("ennemiElement")] = ennemis_;
    o[QStringLiteral("specialElement")] = speciaux_;
    o[QStringLiteral("niveau")] = planeObject(0, texts[0]);
    o[QStringLiteral("niveau2")] = planeObject(1, texts[1]);
    return o;
}

QJsonObject LevelBuilder::settings() const {
    const QString& f = src_.file;
    QJsonObject o;
    o[QStringLiteral("nom")] = src_.value(QStringLiteral("title"));
    o[QStringLiteral("width")] = terrain_[0]->width();
    o[QStringLiteral("height")] = terrain_[0]->height();
    o[QStringLiteral("tileSize")] = tileSize_;
    o[QStringLiteral("night")] =
        toBool(src_.value(QStringLiteral("night"), QStringLiteral("false")), f, QStringLiteral("night"));
    o[QStringLiteral("meteo")] = src_.value(QStringLiteral("weather"), QStringLiteral("none"));
    o[QStringLiteral("needConsole")] = toBool(
        src_.value(QStringLiteral("needConsole"), QStringLiteral("false")), f, QStringLiteral("needConsole"));
    // A bonus stage names its won console here instead of the zone's sheet.
    o[QStringLiteral("tileImage")] =
        src_.value(QStringLiteral("tileImage"), zone() + QStringLiteral("-tiles.png"));
    // The back tile sheet always follows the zone, even when tileImage is overridden.
    o[QStringLiteral("tilebackImage")] = zone() + QStringLiteral("-tiles-back.png");
    o[QStringLiteral("gravity")] =
        toDouble(src_.value(QStringLiteral("gravity"), QStringLiteral("0.8")), f, QStringLiteral("gravity"));
    o[QStringLiteral("musique")] = src_.value(QStringLiteral("music"));
    timeLimits(src_, o);
    // '@' is where the hero's feet are: his image's left edge is a tile to the left, his top a tile up.
    const Marker start = atlas_.value(src_.name.toLower()).markers.value(QLatin1Char('@'));
    // With '@' at column 10, row 8 the hero starts at 9, 7.
    o[QStringLiteral("playerStartPosX")] = start.col - 1;
    o[QStringLiteral("playerStartPosY")] = start.row - 1;
    o[QStringLiteral("playerHitBox")] = src_.value(QStringLiteral("hitbox"), QStringLiteral("37:1:25:49"));
    o[QStringLiteral("attaqueHitBox")] =
        toInt(src_.value(QStringLiteral("reach"), QStringLiteral("25")), f, QStringLiteral("reach"));
    heroSprites(manifest_, f, o);
    return o;
}

// "layer = picture speed posY [front] [continueY]", back to front.
QJsonArray LevelBuilder::scrollings() const {
    QJsonArray out;
    // Each "layer" header line becomes one scrolling, in file order. All lines share the header's
    // one location for errors. Any words after posY act as flags, so unknown ones are ignored.
    for (const QString& line : src_.header.value(QStringLiteral("layer"))) {
        const QString where = src_.headerWhere.value(QStringLiteral("layer"));
        const QStringList w = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (w.size() < 3)
            refuse(where, QStringLiteral("a layer reads \"picture speed posY [front] [continueY]\""));
        if (manifest_.present() && !manifest_.contains(w.at(0)))
            refuse(where, QStringLiteral("picture %1 is not in the art manifest").arg(w.at(0)));
        QJsonObject s;
        s[QStringLiteral("image")] = w.at(0) + QStringLiteral(".png");
        s[QStringLiteral("vitesse")] = toDouble(w.at(1), where, QStringLiteral("a layer's speed"));
        s[QStringLiteral("posY")] = toInt(w.at(2), where, QStringLiteral("a layer's posY"));
        s[QStringLiteral("foreground")] = w.mid(3).contains(QStringLiteral("front"));
        s[QStringLiteral("continueY")] = w.mid(3).contains(QStringLiteral("continueY"));
        out.append(s);
    }
    return out;
}

void LevelBuilder::placeGeometry(int plane, PlaneTexts& t) {
    // Slopes are square, length × length tiles, with style 2 when rising and 1 when falling. Flats
    // are one tile high and placed at surfaceRow + 1. Identical shapes share one platform entry
    // through platformIndex.
    const Geometry g = terrain_[plane]->geometry(tileSize_);
    for (const Slope& s : g.slopes) {
        QJsonObject e;
        e[QStringLiteral("name")] = QStringLiteral("slope %1 %2").arg(s.rising ? "up" : "down").arg(s.length);
        e[QStringLiteral("width")] = s.length * tileSize_;
        e[QStringLiteral("height")] = s.length * tileSize_;
        e[QStringLiteral("style")] = s.rising ? 2 : 1;
        e[QStringLiteral("image")] = QString();
        e[QStringLiteral("animation")] = QStringLiteral("none");
        t.plateformes.append(QStringLiteral("%1:%2:%3").arg(platformIndex(e)).arg(s.bottomRow).arg(s.col));
    }
    for (const FlatRun& f : g.flats) {
        QJsonObject e;
        e[QStringLiteral("name")] = QStringLiteral("ground %1").arg(f.length);
        e[QStringLiteral("width")] = f.length * tileSize_;
        e[QStringLiteral("height")] = tileSize_;
        e[QStringLiteral("style")] = 0;
        e[QStringLiteral("image")] = QString();
        e[QStringLiteral("animation")] = QStringLiteral("none");
        t.plateformes.append(
            QStringLiteral("%1:%2:%3").arg(platformIndex(e)).arg(f.surfaceRow + 1).arg(f.col));
    }
    // Walls become tile-set decors keyed by height alone; the item gives the wall's bottom row and
    // column.
    for (const Wall& w : g.walls)
        t.decorFromTileSet.append(
            QStringLiteral("%1:%2:%3").arg(wallIndex(w.height)).arg(w.bottomRow).arg(w.col));
}

void LevelBuilder::placeElements(int plane, PlaneTexts& t) {
    const Terrain& map = *terrain_[plane];
    // Characters in this list are never looked up in the legend here. Any other character must
    // have a legend entry, and tile letters are skipped.
    static const QString builtIn = QStringLiteral(". #B/\\=H\"*,&|^!~@123456789");
    for (int r = 0; r < map.height(); ++r) {
        for (int c = 0; c < map.width(); ++c) {
            const QChar ch = map.at(c, r);
            if (builtIn.contains(ch))
                continue;
            const QString where = QStringLiteral("%1 (plane %2, column %3, row %4)")
                                      .arg(src_.file)
                                      .arg(plane + 1)
                                      .arg(c)
                                      .arg(r);
            if (!src_.legend.contains(ch))
                refuse(where, QStringLiteral("'%1' is neither a map character nor in the legend").arg(ch));
            const LegendEntry& e = src_.legend[ch];
            if (e.kind == QLatin1String("tile"))
                continue;
            int run = 1;
            if (e.kind == QLatin1String("platform")) {
                // A run of "PPPP" in columns 3 to 6 is placed once at column 3 with run 4; columns
                // 4 to 6 see the same letter to their left and are skipped.
                if (map.at(c - 1, r) == ch)
                    continue; // the run was placed at its left end
                while (map.at(c + run, r) == ch)
                    ++run;
            }
            placeLetter(e, c, r, run, t);
        }
    }
}

// A letter stands in its cell: the element's bottom edge is the cell's bottom line.
void LevelBuilder::placeLetter(const LegendEntry& e, int col, int row, int runLength, PlaneTexts& t) {
    const int index = entryIndex(e, runLength);
    // The row is the cell's bottom line: a letter in row 5, column 12 with entry 0 gives "0:6:12".
    const QString item = QStringLiteral("%1:%2:%3").arg(index).arg(row + 1).arg(col);
    if (e.kind == QLatin1String("decor"))
        t.decor.append(item);
    else if (e.kind == QLatin1String("bonus"))
        t.bonus.append(item);
    else if (e.kind == QLatin1String("special"))
        t.speciaux.append(item);
    else if (e.kind == QLatin1String("platform"))
        t.plateformes.append(item);
    else if (e.kind == QLatin1String("enemy")) {
        const QString random = e.option(QStringLiteral("random"));
        // With random=3 the column becomes "r(12,3)", giving "0:6:r(12,3)"; random must be a whole
        // number.
        const QString placed = random.isEmpty() ? item
                                                : QStringLiteral("%1:%2:r(%3,%4)")
                                                      .arg(index)
                                                      .arg(row + 1)
                                                      .arg(col)
                                                      .arg(toInt(random, e.where, QStringLiteral("random")));
        // Without list= an enemy appears at every difficulty. normal and hard send it to the lists
        // named for those difficulties, and any other value is refused.
        const QString list = e.option(QStringLiteral("list"), QStringLiteral("all"));
        if (list == QLatin1String("all"))
            t.ennemis.append(placed);
        else if (list == QLatin1String("normal"))
            t.ennemisNormal.append(placed);
        else if (list == QLatin1String("hard"))
            t.ennemisDifficile.append(placed);
        else
            refuse(e.where, QStringLiteral("list is all, normal or hard"));
    } else {
        refuse(e.where, QStringLiteral("unknown kind %1").arg(e.kind));
    }
}

QJsonObject LevelBuilder::planeObject(int plane, const PlaneTexts& t) const {
    // Items are joined with ';', e.g. "0:6:12;1:6:15"; an empty list gives an empty string.
    auto join = [](const QStringList& l) { return l.join(QLatin1Char(';')); };
    QJsonObject o;
    o[QStringLiteral("decorImage")] = planePicture(plane);
    o[QStringLiteral("decor")] = join(t.decor);
    o[QStringLiteral("decorFromTileSet")] = join(t.decorFromTileSet);
    o[QStringLiteral("plateformes")] = join(t.plateformes);
    o[QStringLiteral("bonus")] = join(t.bonus);
    o[QStringLiteral("ennemis")] = join(t.ennemis);
    o[QStringLiteral("ennemisNormal")] = join(t.ennemisNormal);
    o[QStringLiteral("ennemisDifficile")] = join(t.ennemisDifficile);
    o[QStringLiteral("speciaux")] = join(t.speciaux);
    return o;
}

// The key is the entry's compact JSON, so identical platforms from geometry or letters share one
// index. The "platform " prefix keeps these keys apart from the wall and letter keys in the same
// keys_ table.
int LevelBuilder::platformIndex(const QJsonObject& entry) {
    const QString key =
        QStringLiteral("platform ") + QString::fromUtf8(QJsonDocument(entry).toJson(QJsonDocument::Compact));
    if (!keys_.contains(key)) {
        keys_.insert(key, int(plateformes_.size()));
        plateformes_.append(entry);
    }
    return keys_.value(key);
}

int LevelBuilder::wallIndex(int height) {
    // One vertical, blocking decor per wall height: key "wall 3" is built on first use and reused
    // after, with the height stored as its width.
    const QString key = QStringLiteral("wall %1").arg(height);
    if (!keys_.contains(key)) {
        QJsonObject e;
        e[QStringLiteral("name")] = key;
        e[QStringLiteral("width")] = height;
        e[QStringLiteral("vertical")] = true;
        e[QStringLiteral("bloquer")] = true;
        e[QStringLiteral("devant")] = false;
        keys_.insert(key, int(decorsTileset_.size()));
        decorsTileset_.append(e);
    }
    return keys_.value(key);
}

int LevelBuilder::entryIndex(const LegendEntry& e, int runLength) {
    // Platforms are keyed by content because a letter's entry depends on its run length. Every
    // other kind is keyed by kind and letter, so a letter's entry is built on its first use only.
    if (e.kind == QLatin1String("platform"))
        return platformIndex(platformEntry(e, runLength));
    const QString key = e.kind + QLatin1Char(' ') + e.ch;
    if (keys_.contains(key))
        return keys_.value(key);
    QJsonArray* catalogue = nullptr;
    QJsonObject entry;
    if (e.kind == QLatin1String("decor")) {
        catalogue = &decors_;
        entry = decorEntry(e);
    } else if (e.kind == QLatin1String("bonus")) {
        catalogue = &bonus_;
        entry = bonusEntry(e);
    } else if (e.kind == QLatin1String("enemy")) {
        catalogue = &ennemis_;
        entry = enemyEntry(e);
        hasConsole_ = hasConsole_ || entry.value(QLatin1String("pv")).toInt() == -1;
    } else if (e.kind == QLatin1String("special")) {
        catalogue = &speciaux_;
        entry = specialEntry(e);
    } else {
        refuse(e.where, QStringLiteral("unknown kind %1").arg(e.kind));
    }
    // keys_ is shared, but the stored value is the entry's position in its own catalogue, which is
    // what items refer to.
    keys_.insert(key, int(catalogue->size()));
    catalogue->append(entry);
    return keys_.value(key);
}
