#pragma once

#include <QHash>
#include <QSize>
#include <QString>

// The art manifest (assets/art/manifest.json): every picture's size, frame count and rows.
struct Picture {
    QString name;
    QSize size;
    int frames = 1;
    int rows = 1;

    // One frame: width / ceil(frames / rows) by height / rows.
    QSize frame() const;
};

class Manifest {
public:
    // An absent file gives an empty manifest (present() false): pictures are then not checked.
    static Manifest read(const QString& path);

    bool present() const { return present_; }
    bool contains(const QString& name) const { return pictures_.contains(name.toLower()); }
    Picture picture(const QString& name) const { return pictures_.value(name.toLower()); }

private:
    bool present_ = false;
    QHash<QString, Picture> pictures_;
};
