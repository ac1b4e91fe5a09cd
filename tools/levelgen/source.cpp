/*
 * Parses a level source line by line into a LevelSource, throwing each fault as a SourceError that
 * carries "file:line". Section headers switch between the header, legend and map parsers. Map rows
 * are kept verbatim apart from carriage returns, while header and legend lines first lose comments
 * and surrounding blanks. A "legend" header line loads a shared legend file and lays the level's
 * letters read so far back over it. Letters read later overwrite normally, so the level's own
 * letters win in either order.
 */
#include "source.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

void refuse(const QString& where, const QString& reason) {
    throw SourceError((where + QStringLiteral(": ") + reason).toStdString());
}

// A repeated key keeps every value; this returns the last one and throws when the key is absent.
QString LevelSource::value(const QString& key) const {
    const QStringList v = header.value(key);
    if (v.isEmpty())
        refuse(file, QStringLiteral("the [level] header needs \"%1\"").arg(key));
    return v.last();
}

QString LevelSource::value(const QString& key, const QString& fallback) const {
    const QStringList v = header.value(key);
    return v.isEmpty() ? fallback : v.last();
}

namespace {

QStringList readLines(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        refuse(path, QStringLiteral("cannot be read"));
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
}

// Splits at blanks, keeping double-quoted runs together ("message=\"Back to the map\"").
QStringList tokens(const QString& text, const QString& where) {
    // A quote toggles quoting without being kept, and it marks the token as present, so "" yields
    // an empty token. Example: message="Back to the map" becomes the single token message=Back to
    // the map.
    QStringList out;
    QString cur;
    bool quoted = false, any = false;
    for (QChar c : text) {
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
            any = true;
        } else if (c.isSpace() && !quoted) {
            if (any)
                out.append(cur);
            cur.clear();
            any = false;
        } else {
            cur.append(c);
            any = true;
        }
    }
    if (quoted)
        refuse(where, QStringLiteral("a quote is not closed"));
    if (any)
        out.append(cur);
    return out;
}

// A comment starts with " #" or at the line start; map rows keep every character.
QString stripComment(const QString& line) {
    // Example: "a = decor tree #big" gives "a = decor tree". A '#' with no blank before it, as in
    // "a#b", stays in the line.
    if (line.trimmed().startsWith(QLatin1Char('#')))
        return QString();
    const int at = line.indexOf(QLatin1String(" #"));
    return (at < 0 ? line : line.left(at)).trimmed();
}

void readLegendLine(const QString& line, const QString& where, QHash<QChar, LegendEntry>& legend) {
    // The key must be exactly one letter, so digits and marks such as '#' are refused. When no '='
    // is found, left(-1) returns the whole line and the line is refused anyway.
    const int eq = line.indexOf(QLatin1Char('='));
    const QString key = line.left(eq).trimmed();
    if (eq < 0 || key.size() != 1 || !key.at(0).isLetter())
        refuse(where, QStringLiteral("a legend line reads \"<letter> = <kind> ...\""));
    const QStringList t = tokens(line.mid(eq + 1), where);
    if (t.isEmpty())
        refuse(where, QStringLiteral("the legend entry has no kind"));
    LegendEntry e;
    e.ch = key.at(0);
    e.kind = t.first();
    e.where = where;
    // A letter redefined in the same legend keeps its first position, so catalogue order follows
    // first appearance; a new letter takes the next free position.
    e.order = legend.contains(e.ch) ? legend.value(e.ch).order : int(legend.size());
    for (const QString& w : t.mid(1)) {
        const int at = w.indexOf(QLatin1Char('='));
        // Only a word with '=' after its first character is an option, so "=x" stays a plain word.
        // A repeated option keeps its last value.
        if (at > 0)
            e.options.insert(w.left(at), w.mid(at + 1));
        else
            e.words.append(w);
    }
    legend.insert(e.ch, e);
}

void readLegendFile(const QString& path, QHash<QChar, LegendEntry>& legend) {
    const QStringList lines = readLines(path);
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = stripComment(lines.at(i));
        if (!line.isEmpty())
            readLegendLine(line, QStringLiteral("%1:%2").arg(path).arg(i + 1), legend);
    }
}

// "key = value"; "legend = NAME" loads NAME.legend under the level's own letters.
void readHeaderLine(const QString& line, const QString& where, LevelSource& s) {
    const int eq = line.indexOf(QLatin1Char('='));
    // eq <= 0 also refuses a line that starts with '='.
    if (eq <= 0)
        refuse(where, QStringLiteral("a header line reads \"key = value\""));
    const QString key = line.left(eq).trimmed();
    const QString val = line.mid(eq + 1).trimmed();
    if (key == QLatin1String("legend")) {
        // The letters read so far are set aside, the shared file fills the legend, and those
        // letters are then put back over it.
        const QHash<QChar, LegendEntry> own = s.legend;
        s.legend.clear();
        readLegendFile(QFileInfo(s.file).dir().filePath(val + QStringLiteral(".legend")), s.legend);
        for (const LegendEntry& e : own)
            s.legend.insert(e.ch, e);
    }
    // The legend line is also stored as an ordinary header value.
    s.header[key].append(val);
    s.headerWhere[key] = where;
}

} // namespace

LevelSource readLevelSource(const QString& path) {
    LevelSource s;
    s.file = path;
    s.name = QFileInfo(path).completeBaseName();
    const QStringList lines = readLines(path);
    QString section;
    for (int i = 0; i < lines.size(); ++i) {
        const QString where = QStringLiteral("%1:%2").arg(path).arg(i + 1);
        const QString raw = lines.at(i);
        // A header is recognised only when '[' is the first character; an indented '[' line is
        // read as content.
        if (raw.startsWith(QLatin1Char('['))) {
            section = raw.trimmed();
            // planeWhere records where each plane's section starts, for map messages. A repeated
            // plane section appends its rows to the same plane.
            if (section == QLatin1String("[plane1]") || section == QLatin1String("[plane2]"))
                s.planeWhere[section == QLatin1String("[plane2]")] = where;
            else if (section != QLatin1String("[level]") && section != QLatin1String("[legend]"))
                refuse(where, QStringLiteral("unknown section %1").arg(section));
            continue;
        }
        if (section == QLatin1String("[plane1]") || section == QLatin1String("[plane2]")) {
            QString row = raw;
            row.remove(QLatin1Char('\r'));
            // Empty rows are dropped, but a row of spaces is kept, because map rows are not
            // trimmed.
            if (!row.isEmpty())
                s.planes[section == QLatin1String("[plane2]")].append(row);
            continue;
        }
        const QString line = stripComment(raw);
        if (line.isEmpty())
            continue;
        if (section == QLatin1String("[legend]")) {
            readLegendLine(line, where, s.legend);
            continue;
        }
        // Lines before any section header reach this point with an empty section name.
        if (section != QLatin1String("[level]"))
            refuse(where, QStringLiteral("text outside a section"));
        readHeaderLine(line, where, s);
    }
    return s;
}
