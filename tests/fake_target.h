/*
 * A test double for ui::PropertyTarget with five float properties named in kNames, one colour
 * reached as "Color" and one picture reached as "Bitmap". Each float name maps to its index in
 * kNames through floatPropertyKey, so value, setValue and the overrides by name or by key all
 * share one slot in values.
 */
#pragma once

#include "ui/propertytarget.h"

#include <QObject>
#include <array>

// A stand-in for a control: a few float properties, one colour ("Color") and one picture
// ("Bitmap"). Float paths resolve to keys, as a real control's would.
class FakeTarget : public QObject, public ui::PropertyTarget {
public:
    static constexpr std::array<const char*, 5> kNames = {"Position.X", "Position.Y", "Opacity",
                                                          "RotationAngle", "Scale.X"};

    explicit FakeTarget(QObject* parent = nullptr) : QObject(parent) {}

    double value(const char* path) const {
        return values[std::size_t(floatPropertyKey(QString::fromLatin1(path)))];
    }
    void setValue(const char* path, double v) {
        values[std::size_t(floatPropertyKey(QString::fromLatin1(path)))] = v;
    }

    bool floatProperty(const QString& path, double& value) const override {
        const int key = floatPropertyKey(path);
        if (key >= 0)
            value = values[std::size_t(key)];
        return key >= 0;
    }
    bool setFloatProperty(const QString& path, double value) override {
        return setFloatPropertyByKey(floatPropertyKey(path), value);
    }
    // The match ignores case, so "opacity" and "Opacity" both give 2; an unknown path gives -1,
    // which floatProperty reports as false.
    int floatPropertyKey(const QString& path) const override {
        for (std::size_t i = 0; i < kNames.size(); ++i)
            if (path.compare(QLatin1String(kNames[i]), Qt::CaseInsensitive) == 0)
                return int(i);
        return -1;
    }
    // A key outside 0 to 4 is refused and leaves values as it was.
    bool setFloatPropertyByKey(int key, double value) override {
        if (key < 0 || key >= int(kNames.size()))
            return false;
        values[std::size_t(key)] = value;
        return true;
    }
    // The output gets the colour whatever the path is; only the return value says whether "Color"
    // was asked for, and unlike the other names this match is case-sensitive.
    bool colorProperty(const QString& path, QColor& value) const override {
        value = color;
        return path == QLatin1String("Color");
    }
    bool setColorProperty(const QString& path, const QColor& value) override {
        if (path != QLatin1String("Color"))
            return false;
        color = value;
        return true;
    }
    // pixmapWrites counts only the writes that matched "Bitmap", so a test can tell how often a
    // picture was pushed.
    bool setPixmapProperty(const QString& path, const QPixmap& value) override {
        if (path.compare(QLatin1String("Bitmap"), Qt::CaseInsensitive) != 0)
            return false;
        bitmap = value;
        ++pixmapWrites;
        return true;
    }

    std::array<double, kNames.size()> values{};
    QColor color;
    QPixmap bitmap;
    int pixmapWrites = 0;
};
