/*
 * Moves a target along a flattened path. setPath marks the flattening stale. prepare flattens the
 * path if needed, resolves the property keys and records the target's start position. apply then
 * turns progress into a distance along the running lengths, interpolates inside the segment found
 * there, and writes the position each frame, plus the heading when rotate is on. Keys are kept per
 * target and resolved again when the target changes between frames.
 */
#include "ui/pathanimation.h"

#include "ui/propertytarget.h"

#include <QLineF>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace ui {

namespace {

const QString kPositionX = QStringLiteral("Position.X");
const QString kPositionY = QStringLiteral("Position.Y");
const QString kRotationAngle = QStringLiteral("RotationAngle");

} // namespace

PathAnimation::PathAnimation(QObject* parent) : Animation(parent) {}

void PathAnimation::setPath(const QPainterPath& path) {
    m_path = path;
    m_flat = false;
}

// Builds two parallel arrays: every point of every subpath, and the path length up to it. The
// straight jump from one subpath's last point to the next one's first counts as length too. Points
// (0,0), (3,4), (3,10) give lengths 0, 5, 11.
void PathAnimation::flatten() {
    m_points.clear();
    m_lengths.clear();
    for (const QPolygonF& polygon : m_path.toSubpathPolygons()) {
        for (const QPointF& point : polygon) {
            const double step = m_points.empty() ? 0.0 : QLineF(m_points.back(), point).length();
            m_lengths.push_back(m_lengths.empty() ? 0.0 : m_lengths.back() + step);
            m_points.push_back(point);
        }
    }
    m_flat = true;
}

void PathAnimation::resolve(PropertyTarget* target) {
    m_resolvedFor = target;
    m_keyX = target ? target->floatPropertyKey(kPositionX) : -1;
    m_keyY = target ? target->floatPropertyKey(kPositionY) : -1;
    m_keyAngle = target ? target->floatPropertyKey(kRotationAngle) : -1;
}

void PathAnimation::prepare() {
    if (!m_flat)
        flatten();
    PropertyTarget* t = target();
    resolve(t);
    double x = 0.0;
    double y = 0.0;
    if (t) {
        t->floatProperty(kPositionX, x);
        t->floatProperty(kPositionY, y);
    }
    m_origin = QPointF(x, y);
}

void PathAnimation::apply(double progress) {
    PropertyTarget* t = target();
    // With no target or no points, nothing is written.
    if (!t || m_points.empty())
        return;
    if (t != m_resolvedFor)
        resolve(t);
    QPointF at = m_points.front();
    if (m_points.size() > 1) {
        // With lengths 0, 5, 11 and progress 0.5, along is 5.5. The search from index 1 finds 11
        // at index 2, so the segment runs (3,4)→(3,10) at fraction 0.5/6, giving (3, 4.5).
        const double along = qBound(0.0, progress, 1.0) * m_lengths.back();
        // The segment that ends at the first point at or beyond that distance.
        const auto it = std::lower_bound(m_lengths.begin() + 1, m_lengths.end(), along);
        // Keeps i on the last point should the search return the end.
        const std::size_t i = std::min(std::size_t(it - m_lengths.begin()), m_points.size() - 1);
        const QPointF from = m_points[i - 1];
        const QPointF to = m_points[i];
        const double span = m_lengths[i] - m_lengths[i - 1];
        // A zero-length segment, from repeated points, takes its end point and skips the heading,
        // so nothing divides by zero.
        at = span > 0.0 ? from + (to - from) * ((along - m_lengths[i - 1]) / span) : to;
        if (m_rotate && span > 0.0)
            write(t, m_keyAngle, kRotationAngle,
                  qRadiansToDegrees(std::atan2(to.y() - from.y(), to.x() - from.x())));
    }
    // Path points are offsets from the position read in prepare.
    write(t, m_keyX, kPositionX, m_origin.x() + at.x());
    write(t, m_keyY, kPositionY, m_origin.y() + at.y());
}

// A key of 0 or more writes by key; -1 falls back to the path.
void PathAnimation::write(PropertyTarget* target, int key, const QString& path, double value) {
    if (key >= 0)
        target->setFloatPropertyByKey(key, value);
    else
        target->setFloatProperty(path, value);
}

} // namespace ui
