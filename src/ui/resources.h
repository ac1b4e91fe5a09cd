#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <optional>

namespace ui {

// The pictures and level texts embedded at build time, found by name without regard to the case of the
// letters A to Z. Pictures live at ":/images/<base name>.png" and levels at ":/levels/<name>.json", with
// lower-case names. Names may carry a folder and an extension: only the base name counts. Nothing here
// reads the file system. UI thread only (decodeAhead decodes on worker threads of its own).
class Resources {
public:
    Resources() = delete;

    // The resource path of folder/baseName.extension, or an empty text when there is none.
    static QString find(const QString& folder, const QString& baseName, const QString& extension);

    // "images/Idle.PNG" and "C:\\x\\idle.png" both give "Idle" and "idle": folder and last extension dropped.
    static QString baseName(const QString& name);

    static bool imageExists(const QString& name);
    // A null pixmap when there is no such picture. Shared with every user; a picture no one uses any
    // more is kept for a second use within a bounded budget (48 MB), the least recently asked for
    // going first.
    static QPixmap image(const QString& name);
    // Starts decoding these pictures on worker threads, so that image() finds them ready: for a level
    // about to be entered. Names that are unknown, kept or already on their way are skipped; pictures
    // decoded ahead for an earlier call and not taken since are dropped.
    static void decodeAhead(const QStringList& names);
    // Pictures decoded ahead, or on their way, that image() has not taken yet.
    static qsizetype picturesAhead();
    // Whether pictures asked for by decodeAhead are still being decoded, those dropped since included.
    static bool decodingAhead();
    // What the kept pictures weigh, in kilobytes (never more than the budget).
    static qint64 keptImagesKb();
    // Drops the kept pictures that no one uses any more, as when play is left and its pictures went
    // with it. Pictures still shown stay kept, and those decoded ahead stay ready.
    static void forgetUnusedImages();
    // Drops every kept picture and waits for those being decoded (tests, and measures of a first use).
    static void forgetImages();
    // The level text, or nothing when there is no such level. A trailing ".json" and any folder are dropped.
    static std::optional<QByteArray> levelText(const QString& name);
};

} // namespace ui
