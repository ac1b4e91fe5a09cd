/*
 * Reads the art manifest JSON into a table of pictures keyed by lower-case name, and works out one
 * frame's size from a picture's sheet. Frames fill the sheet row by row, so one frame is the sheet
 * divided by the frames per row and by the rows.
 */
#include "manifest.h"

#include "source.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// Example: a 256x64 sheet of 7 frames in 2 rows holds ceil(7/2) = 4 frames per row, so one frame
// is 64x32. The max(1, ...) guards keep zero rows or frames from dividing by zero.
QSize Picture::frame() const {
    const int r = std::max(1, rows);
    const int perRow = std::max(1, (frames + r - 1) / r);
    return QSize(size.width() / perRow, size.height() / r);
}

Manifest Manifest::read(const QString& path) {
    Manifest m;
    QFile f(path);
    // An empty path or an unreadable file is not an error: the manifest stays absent and empty.
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly))
        return m;
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &err);
    if (!doc.isObject())
        refuse(path, QStringLiteral("not a JSON object: %1").arg(err.errorString()));
    m.present_ = true;
    for (const QJsonValue& v : doc.object().value(QLatin1String("pictures")).toArray()) {
        const QJsonObject o = v.toObject();
        Picture p;
        p.name = o.value(QLatin1String("name")).toString().toLower();
        p.size = QSize(o.value(QLatin1String("width")).toInt(), o.value(QLatin1String("height")).toInt());
        p.frames = std::max(1, o.value(QLatin1String("frames")).toInt(1));
        p.rows = std::max(1, o.value(QLatin1String("rows")).toInt(1));
        // A name that appears twice keeps its last entry.
        m.pictures_.insert(p.name, p);
    }
    return m;
}
