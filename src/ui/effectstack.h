#pragma once

#include <QGraphicsEffect>
#include <QImage>
#include <QPixmap>

namespace ui {

class Control;

// The one graphics effect of a control: renders the control with its children offscreen and runs the
// control's enabled Effect children over the picture in child order. The control switches it off while no
// effect is enabled, so that plain controls pay nothing. Owned by the control's graphics item.
class EffectStack : public QGraphicsEffect {
    Q_OBJECT
public:
    explicit EffectStack(Control* control);

    // The effects, their settings or their margins changed.
    void effectsChanged();

protected:
    QRectF boundingRectFor(const QRectF& rect) const override;
    void draw(QPainter* painter) override;

private:
    int totalMargin() const;
    QImage processed(QImage picture, double controlWidth) const;
    void drawCached(QPainter* painter, double controlWidth);
    void drawClipped(QPainter* painter, const QTransform& world, const QRect& area, double controlWidth);
    quint64 signature() const;

    Control* m_control;
    QPixmap m_result;
    QImage m_source; // the picture m_result was made from
    qint64 m_sourceKey = 0;
    quint64 m_signature = 0;
    double m_controlWidth = 0.0;
    int m_margin = 0;
};

} // namespace ui
