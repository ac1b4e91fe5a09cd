/*
 * Cuts a sprite sheet into frames and writes the frame that matches the current progress into the
 * target's pixmap property. The setters only mark the cut as stale. frames() cuts again when the
 * cut is stale or when the sheet's cache key has moved. prepare() shows the starting frame,
 * apply() turns progress into a frame index, and show() skips a write when that index is already
 * shown.
 */
#include "ui/bitmaplistanimation.h"

#include "ui/propertytarget.h"

#include <cmath>

namespace ui {

BitmapListAnimation::BitmapListAnimation(QObject* parent) : Animation(parent) {}

// The same sheet or count again (the player's sheet is set on every tick) keeps the frames cut.
void BitmapListAnimation::setAnimationBitmap(const QPixmap& sheet) {
    if (sheet.cacheKey() == m_sheet.cacheKey())
        return;
    m_sheet = sheet;
    m_framesValid = false;
}

void BitmapListAnimation::setAnimationCount(int frames) {
    // Negative counts are stored as 0, which later yields no frames.
    frames = qMax(0, frames);
    if (frames == m_count)
        return;
    m_count = frames;
    m_framesValid = false;
}

void BitmapListAnimation::setAnimationRowCount(int rows) {
    rows = qMax(0, rows);
    if (rows == m_rows)
        return;
    m_rows = rows;
    m_framesValid = false;
}

const std::vector<QPixmap>& BitmapListAnimation::frames() {
    // A sheet painted on in place changes its cache key: cut again then too.
    if (!m_framesValid || m_cutFromKey != m_sheet.cacheKey())
        cutFrames();
    return m_frames;
}

void BitmapListAnimation::cutFrames() {
    m_frames.clear();
    m_framesValid = true;
    m_cutFromKey = m_sheet.cacheKey();
    // Forgetting the shown index makes the next show() write even when it picks the same index as
    // before the cut.
    m_shown = -1;
    if (m_count <= 0 || m_rows <= 0 || m_sheet.isNull())
        return;
    // Example: count 10, rows 3 gives perRow 4. A 400x300 sheet gives 100x100 frames, and frame 9
    // is cut at (100, 200). The last row holds only two frames.
    const int perRow = (m_count + m_rows - 1) / m_rows;
    const int width = m_sheet.width() / perRow;
    const int height = m_sheet.height() / m_rows;
    // A sheet narrower than perRow pixels, or shorter than rows pixels, gives a zero size and no
    // frames.
    if (width <= 0 || height <= 0)
        return;
    m_frames.reserve(std::size_t(m_count));
    for (int i = 0; i < m_count; ++i)
        m_frames.push_back(m_sheet.copy((i % perRow) * width, (i / perRow) * height, width, height));
}

void BitmapListAnimation::prepare() {
    frames();
    m_shown = -1;
    // apply(1.0) lands on the last frame because apply clamps the index.
    apply(inverse() ? 1.0 : 0.0);
}

void BitmapListAnimation::apply(double progress) {
    const std::vector<QPixmap>& cut = frames();
    if (cut.empty())
        return;
    const int last = int(cut.size()) - 1;
    // Example with 10 frames: progress 0.35 gives floor(3.5) = 3. Progress 1.0 gives 10, clamped
    // to 9. An overshoot below 0 is clamped to 0.
    show(qBound(0, int(std::floor(progress * double(cut.size()))), last));
}

void BitmapListAnimation::show(int index) {
    PropertyTarget* t = target();
    // Without a target, m_shown stays as it was, so the frame is written once a target exists.
    if (index == m_shown || !t)
        return;
    m_shown = index;
    t->setPixmapProperty(m_propertyName, m_frames[std::size_t(index)]);
}

} // namespace ui
