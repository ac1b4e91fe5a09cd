#pragma once

#include "ui/animation.h"

#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <vector>

namespace ui {

// Moves its parent along a path, relative to where the parent stood at start(): a point (dx, dy)
// of the path puts the parent at (start X + dx, start Y + dy) ("Position.X", "Position.Y").
// Progress is measured along the path's length; curves are flattened once per path.
// With rotate, "RotationAngle" follows the direction of travel (degrees).
class PathAnimation : public Animation {
    Q_OBJECT
public:
    explicit PathAnimation(QObject* parent = nullptr);

    const QPainterPath& path() const { return m_path; }
    void setPath(const QPainterPath& path);
    bool rotate() const { return m_rotate; }
    void setRotate(bool on) { m_rotate = on; }

protected:
    void prepare() override;
    void apply(double progress) override;

private:
    void flatten();
    void resolve(PropertyTarget* target);
    void write(PropertyTarget* target, int key, const QString& path, double value);

    QPainterPath m_path;
    bool m_rotate = false;
    std::vector<QPointF> m_points;
    std::vector<double> m_lengths; // length of the path up to each point
    bool m_flat = false;
    QPointF m_origin;
    PropertyTarget* m_resolvedFor = nullptr;
    int m_keyX = -1;
    int m_keyY = -1;
    int m_keyAngle = -1;
};

} // namespace ui
