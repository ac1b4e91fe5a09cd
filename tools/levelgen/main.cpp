// levelgen: turns the level sources of assets/levels into the game's level texts, the planes' decor
// pictures and the resource list that embeds them.
//   levelgen --manifest MANIFEST [--art DIR] --out DIR SOURCE.level...
#include "level.h"
#include "manifest.h"
#include "paint.h"
#include "source.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>
#include <QTextStream>

namespace {

struct Options {
    QString manifest, art, out;
    QStringList sources;
};

// args.at(0) is the program name and is skipped. Any other argument that is not a value flag
// becomes a source path, and so does a value flag with nothing after it.
Options parse(const QStringList& args) {
    Options o;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args.at(i);
        if ((a == QLatin1String("--manifest") || a == QLatin1String("--art") ||
             a == QLatin1String("--out")) &&
            i + 1 < args.size()) {
            // A repeated flag overwrites its slot, so the last value wins.
            QString& slot = a == QLatin1String("--manifest") ? o.manifest
                            : a == QLatin1String("--art")    ? o.art
                                                             : o.out;
            slot = args.at(++i);
        } else {
            o.sources.append(a);
        }
    }
    // The manifest is not required here: an empty path makes Manifest::read return an empty
    // manifest, and run only warns.
    if (o.out.isEmpty() || o.sources.isEmpty())
        throw SourceError("usage: levelgen --manifest FILE [--art DIR] --out DIR SOURCE.level...");
    return o;
}

void write(const QString& path, const QByteArray& bytes) {
    // QSaveFile writes to a temporary and replaces the target only on commit, so a failed write
    // leaves any existing file untouched.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw SourceError(QStringLiteral("%1: cannot be written").arg(path).toStdString());
}

// A missing art folder or an unloadable sheet is only a warning. The null image returned makes
// paintPlane produce a transparent picture of the level's size.
QImage sheet(const Options& o, const QString& name, QTextStream& err) {
    QImage img;
    if (o.art.isEmpty()) {
        err << "levelgen: warning: no art folder, " << name
            << " is missing and the plane is left unpainted\n";
        return img;
    }
    const QString path = QDir(o.art).filePath(name + QStringLiteral(".png"));
    if (!img.load(path))
        err << "levelgen: warning: no tile sheet " << path << ", the plane is left unpainted\n";
    return img;
}

QByteArray pngOf(const QImage& img, const QString& name) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!img.save(&buffer, "PNG"))
        throw SourceError(QStringLiteral("%1: cannot be encoded").arg(name).toStdString());
    return bytes;
}

// Every source is read and indexed into the atlas before any level is built, so a builder can look
// up markers of levels listed after it. Names are compared in lower case, so "Foo" and "foo"
// collide.
int run(const Options& o, QTextStream& err) {
    const Manifest manifest = Manifest::read(o.manifest);
    if (!manifest.present())
        err << "levelgen: warning: no art manifest at " << o.manifest << ", pictures are not checked\n";
    QList<LevelSource> sources;
    Atlas atlas;
    for (const QString& path : o.sources) {
        sources.append(readLevelSource(path));
        const LevelIndex idx = indexLevel(sources.last());
        if (atlas.contains(idx.name.toLower()))
            throw SourceError(
                QStringLiteral("%1: a level of that name already exists").arg(path).toStdString());
        atlas.insert(idx.name.toLower(), idx);
    }
    // The result of mkpath is not checked; an unwritable folder shows up as the first write's
    // error.
    QDir().mkpath(o.out);
    QString qrc = QStringLiteral("<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n");
    for (const LevelSource& src : sources) {
        LevelBuilder level(src, manifest, atlas);
        const QJsonObject text = level.build();
        const QString lower = src.name.toLower();
        write(QDir(o.out).filePath(lower + QStringLiteral(".json")),
              QJsonDocument(text).toJson(QJsonDocument::Indented));
        qrc += QStringLiteral("  <file alias=\"levels/%1.json\">%1.json</file>\n").arg(lower);
        // Plane 0 takes its tiles from the zone's "-tiles" sheet and plane 1 from "-tiles-back".
        // The sheet is loaded again for every level of that zone.
        for (int plane = 0; plane < 2; ++plane) {
            const QString name =
                level.zone() + (plane == 0 ? QStringLiteral("-tiles") : QStringLiteral("-tiles-back"));
            const QString picture = level.planePicture(plane);
            write(QDir(o.out).filePath(picture),
                  pngOf(paintPlane(level, plane, sheet(o, name, err)), picture));
            qrc += QStringLiteral("  <file alias=\"images/%1\">%1</file>\n").arg(picture);
        }
    }
    // The resource list is written last, after every level text and picture it names.
    qrc += QStringLiteral("</qresource>\n</RCC>\n");
    write(QDir(o.out).filePath(QStringLiteral("levels.qrc")), qrc.toUtf8());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    // Only SourceError is caught and turned into exit code 1; other exceptions leave main.
    try {
        return run(parse(app.arguments()), err);
    } catch (const SourceError& e) {
        err << "levelgen: " << e.what() << "\n";
        return 1;
    }
}
