/*
 * Reads the JSON manifest into a Manifest, checking each picture entry and rejecting repeated
 * names. Entries are gathered in a local copy and moved into the caller's Manifest only when every
 * one passes, so on failure the output is left untouched and error names the file and the fault.
 */
#include "manifest.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <set>

namespace {

// frames and rows default to 1. A name must be 1 to 64 characters of a-z, 0-9 and '-', and may not
// start with '-'. Sizes must be 1 to 4096, and rows may not exceed frames.
bool readPicture(const QJsonObject& o, Picture& p, QString& error) {
    p.name = o.value("name").toString();
    p.width = o.value("width").toInt();
    p.height = o.value("height").toInt();
    p.frames = o.value("frames").toInt(1);
    p.rows = o.value("rows").toInt(1);
    p.kind = o.value("kind").toString();
    p.zone = o.value("zone").toString();
    // Names become file names: keep them to a safe set.
    static const QRegularExpression safe("^[a-z0-9][a-z0-9-]{0,63}$");
    if (!safe.match(p.name).hasMatch()) {
        error = QString("bad picture name \"%1\"").arg(p.name);
        return false;
    }
    if (p.width <= 0 || p.height <= 0 || p.width > 4096 || p.height > 4096 || p.frames < 1 || p.rows < 1 ||
        p.rows > p.frames) {
        error = QString("bad size or frames for \"%1\"").arg(p.name);
        return false;
    }
    return true;
}

} // namespace

bool loadManifest(const QString& path, Manifest& out, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QString("cannot open %1").arg(path);
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (doc.isNull() || !doc.isObject()) {
        error = QString("%1: %2").arg(path, parseError.errorString());
        return false;
    }
    Manifest staged;
    // tileSize defaults to 32. A missing pictures array reads as empty, so the load succeeds with
    // no pictures.
    staged.tileSize = doc.object().value("tileSize").toInt(32);
    std::set<QString> seen;
    for (const QJsonValue& v : doc.object().value("pictures").toArray()) {
        Picture p;
        // An entry that is not an object reads as an empty object and fails on its empty name.
        if (!readPicture(v.toObject(), p, error)) {
            error = QString("%1: %2").arg(path, error);
            return false;
        }
        if (!seen.insert(p.name).second) {
            error = QString("%1: picture \"%2\" listed twice").arg(path, p.name);
            return false;
        }
        staged.pictures.push_back(p);
    }
    out = std::move(staged);
    return true;
}
