// LevelBuilder: catalogue entries made from legend lines, and the action texts of special objects.
#include "level.h"

#include <QJsonObject>
#include <cmath>

namespace {

// Rounds to hundredths so that a default such as 7 frames × 0.15 lands in the JSON as 1.05 rather
// than a long binary fraction.
double seconds(double v) {
    return std::round(v * 100.0) / 100.0;
}

// An absent or empty option gives the fallback. Text that is not a number, or that parses to
// infinity or NaN, is passed to refuse with the entry's location.
double number(const LegendEntry& e, const QString& key, double fallback) {
    const QString t = e.option(key);
    if (t.isEmpty())
        return fallback;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        refuse(e.where, QStringLiteral("%1 needs a number, not \"%2\"").arg(key, t));
    return v;
}

// toInt accepts only whole-number text, so "2.5" or "3px" is refused rather than truncated; an
// empty option gives the fallback.
int whole(const LegendEntry& e, const QString& key, int fallback) {
    const QString t = e.option(key);
    if (t.isEmpty())
        return fallback;
    bool ok = false;
    const int v = t.toInt(&ok);
    if (!ok)
        refuse(e.where, QStringLiteral("%1 needs a whole number, not \"%2\"").arg(key, t));
    return v;
}

// "none" passes in any case. Any other text needs at least seven ':'-separated fields, meaning six
// colons, and it is returned unchanged. For example, "1:2:3:4:5:6" has six fields and is refused.
QString movement(const LegendEntry& e) {
    const QString text = e.option(QStringLiteral("move"), QStringLiteral("none"));
    if (text.compare(QLatin1String("none"), Qt::CaseInsensitive) != 0 &&
        text.split(QLatin1Char(':')).size() < 7)
        refuse(e.where, QStringLiteral("movement \"%1\" needs seven fields").arg(text));
    return text;
}

// Word i of the legend line names the picture; a line with too few words is refused.
QString pictureWord(const LegendEntry& e, int i) {
    if (i >= e.words.size())
        refuse(e.where, QStringLiteral("%1 needs a picture name").arg(e.kind));
    return e.words.at(i);
}

} // namespace

// Without a manifest the picture is only its name, with the frame count taken from the frames
// option (default 1). With a manifest the name must be listed and the manifest's entry is used, so
// the frames option plays no part.
Picture LevelBuilder::picture(const LegendEntry& e, const QString& name) const {
    if (!manifest_.present()) {
        Picture p;
        p.name = name;
        p.frames = whole(e, QStringLiteral("frames"), 1);
        return p;
    }
    if (!manifest_.contains(name))
        refuse(e.where, QStringLiteral("picture %1 is not in the art manifest").arg(name));
    return manifest_.picture(name);
}

QJsonObject LevelBuilder::decorEntry(const LegendEntry& e) const {
    const Picture p = picture(e, pictureWord(e, 0));
    QJsonObject o;
    o[QStringLiteral("image")] = p.name + QStringLiteral(".png");
    o[QStringLiteral("count")] = p.frames;
    o[QStringLiteral("rowcount")] = p.rows;
    // Default duration is 0.15 s per frame: a 4-frame decor runs for 0.6 s unless duration= is
    // given.
    o[QStringLiteral("duration")] = seconds(number(e, QStringLiteral("duration"), p.frames * 0.15));
    o[QStringLiteral("opacity")] = number(e, QStringLiteral("opacity"), 1);
    o[QStringLiteral("devant")] = e.flag(QStringLiteral("front"));
    o[QStringLiteral("bloquer")] = e.flag(QStringLiteral("block"));
    return o;
}

QJsonObject LevelBuilder::bonusEntry(const LegendEntry& e) const {
    const Picture p = picture(e, pictureWord(e, 0));
    const QString type = e.option(QStringLiteral("type"));
    // The type match is case-sensitive; a missing or unknown type maps to 0 and is refused just
    // below.
    const int kind = type == QLatin1String("diamond") ? 1
                     : type == QLatin1String("food")  ? 2
                     : type == QLatin1String("life")  ? 3
                                                      : 0;
    if (kind == 0)
        refuse(e.where, QStringLiteral("a bonus needs type=diamond, food or life"));
    QJsonObject o;
    o[QStringLiteral("image")] = p.name + QStringLiteral(".png");
    o[QStringLiteral("count")] = p.frames;
    // Bonuses default to 0.1 s per frame and are worth 1 point.
    o[QStringLiteral("duration")] = seconds(number(e, QStringLiteral("duration"), p.frames * 0.1));
    o[QStringLiteral("point")] = whole(e, QStringLiteral("points"), 1);
    o[QStringLiteral("typeBonus")] = kind;
    return o;
}

// The default hit box keeps the frame's middle: a little off each side and off the top.
QJsonObject LevelBuilder::enemyEntry(const LegendEntry& e) const {
    const Picture p = picture(e, pictureWord(e, 0));
    const QString second = e.words.size() > 1 ? picture(e, e.words.at(1)).name : QString();
    // The second sheet's frame count is only compared when a manifest is present; without one, the
    // frames option sets both.
    if (!second.isEmpty() && manifest_.present() && manifest_.picture(second).frames != p.frames)
        refuse(e.where, QStringLiteral("both sheets of an enemy need the same frame count"));
    const QSize f = p.frame();
    // Worked example for a 48×60 frame: dx = 8 and dy = 12, giving "8:12:32:48". The box is x and
    // y offsets, then a width of 48 − 16 and a height of 60 − 12, so it reaches the frame's
    // bottom. hitbox= replaces it whole.
    const int dx = f.width() / 6, dy = f.height() / 5;
    const QString box =
        QStringLiteral("%1:%2:%3:%4").arg(dx).arg(dy).arg(f.width() - 2 * dx).arg(f.height() - dy);
    // pv defaults to 1. pv=-1 is what entryIndex looks for to set hasConsole_, which build() needs
    // when needConsole is true.
    const int pv = whole(e, QStringLiteral("pv"), 1);
    QJsonObject o;
    o[QStringLiteral("image1")] = p.name + QStringLiteral(".png");
    o[QStringLiteral("image2")] = second.isEmpty() ? QString() : second + QStringLiteral(".png");
    o[QStringLiteral("count")] = p.frames;
    o[QStringLiteral("duration")] = seconds(number(e, QStringLiteral("duration"), p.frames * 0.12));
    o[QStringLiteral("deplacement")] = movement(e);
    o[QStringLiteral("hitBox")] = e.option(QStringLiteral("hitbox"), box);
    o[QStringLiteral("pv")] = pv;
    o[QStringLiteral("path")] = e.option(QStringLiteral("path"));
    o[QStringLiteral("opacity")] = number(e, QStringLiteral("opacity"), 1);
    return o;
}

QJsonObject LevelBuilder::specialEntry(const LegendEntry& e) const {
    const Picture p = picture(e, pictureWord(e, 0));
    const QString message = e.option(QStringLiteral("message"));
    // Play reads a hint holding ':' as a hit box.
    if (message.contains(QLatin1Char(':')))
        refuse(e.where, QStringLiteral("a message must not contain ':'"));
    QJsonObject o;
    o[QStringLiteral("image")] = p.name + QStringLiteral(".png");
    o[QStringLiteral("count")] = p.frames;
    o[QStringLiteral("rowcount")] = p.rows;
    // A special never moves. niveauSuivant comes from action(), which resolves door targets
    // against the atlas.
    o[QStringLiteral("duration")] = seconds(number(e, QStringLiteral("duration"), p.frames * 0.12));
    o[QStringLiteral("opacity")] = number(e, QStringLiteral("opacity"), 1);
    o[QStringLiteral("deplacement")] = QStringLiteral("none");
    o[QStringLiteral("finNiveau")] = e.flag(QStringLiteral("end"));
    o[QStringLiteral("musique")] = e.flag(QStringLiteral("music"));
    o[QStringLiteral("niveauSuivant")] = action(e);
    o[QStringLiteral("message")] = message;
    o[QStringLiteral("masquerPremierPlan")] = e.flag(QStringLiteral("mask"));
    return o;
}

// "platform [tiles] style=flat|down|up|fall|turn move=TEXT height=PX"; a run of the letter gives its
// width. Without tiles the floating platform tiles are used: 6, 7..., 8, or 15 alone; a falling one
// takes the cracked stones 33, 34..., 35, or 36 alone, so that it never looks like a safe one.
QJsonObject LevelBuilder::platformEntry(const LegendEntry& e, int runLength) const {
    // A style's position in this list is the number written to the JSON, so flat is 0 and turn is
    // 4; the option is matched case-sensitively.
    static const QStringList styles = {QStringLiteral("flat"), QStringLiteral("down"), QStringLiteral("up"),
                                       QStringLiteral("fall"), QStringLiteral("turn")};
    const int style = int(styles.indexOf(e.option(QStringLiteral("style"), QStringLiteral("flat"))));
    if (style < 0)
        refuse(e.where, QStringLiteral("style is flat, down, up, fall or turn"));
    QStringList tiles;
    if (!e.words.isEmpty()) {
        // Explicit tiles are the first word split on ':'; their count is not checked against the
        // run length.
        tiles = e.words.first().split(QLatin1Char(':'));
    } else {
        // A run of 4 gives 6,7,7,8, or 33,34,34,35 when falling. A run of 1 gives 15, or 36 when
        // falling.
        const int first = style == 3 ? 33 : 6, alone = style == 3 ? 36 : 15;
        for (int i = 0; i < runLength; ++i)
            tiles << QString::number(runLength == 1       ? alone
                                     : i == 0             ? first
                                     : i == runLength - 1 ? first + 2
                                                          : first + 1);
    }
    // Only a turning platform (style 4) keeps its move text unchecked; every other style must pass
    // movement()'s seven-field rule.
    QString move = e.option(QStringLiteral("move"), QStringLiteral("none"));
    if (style != 4)
        move = movement(e);
    QJsonObject o;
    // The name carries style and length, so two runs with the same letter but different lengths
    // become different catalogue entries in platformIndex.
    o[QStringLiteral("name")] = QStringLiteral("%1 %2").arg(styles.at(style)).arg(runLength);
    // Width is run × tile size, e.g. 4 × 32 = 128.
    o[QStringLiteral("width")] = runLength * tileSize_;
    o[QStringLiteral("height")] = whole(e, QStringLiteral("height"), tileSize_);
    o[QStringLiteral("style")] = style;
    o[QStringLiteral("image")] = tiles.join(QLatin1Char(':'));
    o[QStringLiteral("animation")] = move;
    return o;
}

// A hero sent to a marker stands with his feet in its cell, as at the start.
QString LevelBuilder::markerTarget(const LevelIndex& level, QChar mark, const QString& where,
                                   const QString& sep) const {
    // Marker columns and rows are 0-based. Subtracting 1 matches the hero's start offset in
    // settings(), so a marker at column 10, row 5 on plane 1 becomes "9:4:1" with ':' as
    // separator.
    if (!level.markers.contains(mark))
        refuse(where, QStringLiteral("level %1 has no marker '%2'").arg(level.name, mark));
    const Marker m = level.markers.value(mark);
    return QStringList{QString::number(m.col - 1), QString::number(m.row - 1), QString::number(m.plane)}.join(
        sep);
}

// action=map | none | store:... | goto:MARK | goto:c:r:p | LEVEL | LEVEL@MARK | LEVEL;c;r;p
QString LevelBuilder::action(const LegendEntry& e) const {
    const QString a = e.option(QStringLiteral("action"), QStringLiteral("none"));
    const QString lower = a.toLower();
    // These forms are matched case-insensitively but returned as written.
    if (lower == QLatin1String("map") || lower == QLatin1String("none") ||
        lower.startsWith(QLatin1String("store:")))
        return a;
    if (lower.startsWith(QLatin1String("goto:"))) {
        const QString rest = a.mid(5);
        // One character after "goto:" is a marker in this same level, looked up through the atlas
        // under this level's lower-case name. Otherwise the target must be exactly three integers,
        // which pass unchanged.
        if (rest.size() == 1)
            return QStringLiteral("goto:") +
                   markerTarget(atlas_.value(src_.name.toLower()), rest.at(0), e.where, QStringLiteral(":"));
        const QStringList f = rest.split(QLatin1Char(':'));
        bool ok = f.size() == 3;
        for (qsizetype i = 0; ok && i < f.size(); ++i)
            f.at(i).toInt(&ok);
        if (!ok)
            refuse(e.where, QStringLiteral("goto needs a marker or column:row:plane"));
        return a;
    }
    const int at = a.indexOf(QLatin1Char('@'));
    // The level name is the text before the first ';', cut at '@'. For example, "Forest@2" gives
    // "Forest".
    const QString name = a.section(QLatin1Char(';'), 0, 0).left(at < 0 ? -1 : at);
    if (!atlas_.contains(name.toLower()))
        refuse(e.where, QStringLiteral("no level is named %1").arg(name));
    const LevelIndex& target = atlas_[name.toLower()];
    // Exactly one character after '@' is a marker. "forest@2" becomes the atlas's own spelling of
    // the name plus ";9;4;1" for a marker at column 10, row 5, plane 1.
    if (at >= 0 && a.size() == at + 2)
        return target.name + QLatin1Char(';') +
               markerTarget(target, a.at(at + 1), e.where, QStringLiteral(";"));
    if (at >= 0)
        refuse(e.where, QStringLiteral("a door target reads LEVEL@MARK"));
    // A LEVEL;c;r;p target passes as written. A bare name is replaced by the atlas's spelling, so
    // "FOREST" is written as the level's real name.
    return a.contains(QLatin1Char(';')) ? a : target.name;
}
