#pragma once

#include "ui/animation.h"

#include <QPixmap>
#include <QString>
#include <vector>

namespace ui {

// Shows the frames of a sprite sheet one after another in its parent's picture property ("Bitmap").
// The sheet holds animationCount() frames in animationRowCount() rows, read row by row, left to
// right; frames per row = count / rows rounded up; a frame is sheet width / frames per row by sheet
// height / rows. Frame i shows while the eased progress lies in [i / count, (i + 1) / count).
// start() puts the starting frame into the parent at once, even before a delay. The frames are cut
// once per sheet; a sheet or count that yields no frame writes nothing.
class BitmapListAnimation : public Animation {
    Q_OBJECT
public:
    explicit BitmapListAnimation(QObject* parent = nullptr);

    const QString& propertyName() const { return m_propertyName; }
    void setPropertyName(const QString& path) { m_propertyName = path; }
    const QPixmap& animationBitmap() const { return m_sheet; }
    void setAnimationBitmap(const QPixmap& sheet);
    int animationCount() const { return m_count; }
    void setAnimationCount(int frames);
    int animationRowCount() const { return m_rows; }
    void setAnimationRowCount(int rows);

    // The frames as cut from the current sheet (empty when none).
    const std::vector<QPixmap>& frames();

protected:
    void prepare() override;
    void apply(double progress) override;

private:
    void cutFrames();
    void show(int index);

    QString m_propertyName = QStringLiteral("Bitmap");
    QPixmap m_sheet;
    int m_count = 0;
    int m_rows = 1;
    std::vector<QPixmap> m_frames;
    bool m_framesValid = false;
    qint64 m_cutFromKey = 0;
    int m_shown = -1;
};

} // namespace ui
