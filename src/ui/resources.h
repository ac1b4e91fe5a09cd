#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QString>
#include <optional>

namespace ui {

// The pictures and level texts embedded at build time, found by name without regard to the case of the
// letters A to Z. Pictures live at ":/images/<base name>.png" and levels at ":/levels/<name>.json", with
// lower-case names. Names may carry a folder and an extension: only the base name counts. Nothing here
// reads the file system. UI thread only.
class Resources {
public:
    Resources() = delete;

    // The resource path of folder/baseName.extension, or an empty text when there is none.
    static QString find(const QString& folder, const QString& baseName, const QString& extension);

    // "images/Idle.PNG" and "C:\\x\\idle.png" both give "Idle" and "idle": folder and last extension dropped.
    static QString baseName(const QString& name);

    static bool imageExists(const QString& name);
    // A null pixmap when there is no such picture. Decoded once, then shared.
    static QPixmap image(const QString& name);
    // The level text, or nothing when there is no such level. A trailing ".json" and any folder are dropped.
    static std::optional<QByteArray> levelText(const QString& name);
};

} // namespace ui
