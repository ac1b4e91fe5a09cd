#include "ui/effectstack.h"

#include "ui/control.h"
#include "ui/effect.h"

#include <QPainter>

namespace ui {

EffectStack::EffectStack(Control* control) : QGraphicsEffect(nullptr), m_control(control) {}

int EffectStack::totalMargin() const {
    int margin = 0;
    for (QObject* o : m_control->childObjects())
        if (auto* e = dynamic_cast<Effect*>(o); e && e->enabled())
            margin += e->margin();
    return margin;
}

quint64 EffectStack::signature() const {
    // Which effects are on and at which settings: a different value means a different picture.
    quint64 sig = 1469598103934665603ULL;
    for (QObject* o : m_control->childObjects()) {
        if (auto* e = dynamic_cast<Effect*>(o); e && e->enabled()) {
            sig = (sig ^ quint64(quintptr(e))) * 1099511628211ULL;
            sig = (sig ^ e->version()) * 1099511628211ULL;
        }
    }
    return sig;
}

void EffectStack::effectsChanged() {
    const int margin = totalMargin();
    if (margin != m_margin) {
        m_margin = margin;
        updateBoundingRect();
    }
    update();
}

QRectF EffectStack::boundingRectFor(const QRectF& rect) const {
    return rect.adjusted(-m_margin, -m_margin, m_margin, m_margin);
}

QImage EffectStack::processed(QImage picture, double controlWidth) const {
    const EffectContext context{controlWidth};
    for (QObject* o : m_control->childObjects())
        if (auto* e = dynamic_cast<Effect*>(o); e && e->enabled())
            e->apply(picture, context);
    return picture;
}

void EffectStack::draw(QPainter* painter) {
    const QTransform world = painter->worldTransform();
    const int m = m_margin;
    const QRect device(0, 0, painter->device()->width(), painter->device()->height());
    const QRect full =
        world.mapRect(sourceBoundingRect(Qt::LogicalCoordinates)).toAlignedRect().adjusted(-m, -m, m, m);
    const QRect area = full & device.adjusted(-m, -m, m, m);
    if (area.isEmpty())
        return;
    const double controlWidth = world.mapRect(m_control->localRect()).width();
    if (area == full)
        drawCached(painter, controlWidth);
    else
        drawClipped(painter, world, area, controlWidth);
    painter->setWorldTransform(world);
}

void EffectStack::drawCached(QPainter* painter, double controlWidth) {
    // Qt keeps the source picture until the control or a child changes: reuse the last result until then.
    QPoint offset;
    const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &offset, PadToEffectiveBoundingRect);
    if (source.isNull())
        return;
    const quint64 sig = signature();
    const bool sameSettings = sig == m_signature && controlWidth == m_controlWidth && !m_result.isNull();
    if (source.cacheKey() != m_sourceKey || !sameSettings) {
        // Qt also drops its picture when only an ancestor's opacity moves (a fading title): the new one
        // is then the same pixels, and comparing them costs far less than blurring them again.
        QImage picture = source.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (!sameSettings || picture != m_source) {
            m_source = picture;
            m_result = QPixmap::fromImage(processed(std::move(picture), controlWidth));
        }
        m_sourceKey = source.cacheKey();
        m_signature = sig;
        m_controlWidth = controlWidth;
    }
    painter->setWorldTransform(QTransform());
    painter->drawPixmap(offset, m_result);
}

void EffectStack::drawClipped(QPainter* painter, const QTransform& world, const QRect& area,
                              double controlWidth) {
    // The children reach far off screen (a whole level inside the play area): Qt's source picture would
    // cover all of it, so draw only the part that can be seen.
    QImage picture(area.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter p(&picture);
        p.setRenderHints(painter->renderHints());
        p.setWorldTransform(world * QTransform::fromTranslate(-area.x(), -area.y()));
        drawSource(&p);
    }
    painter->setWorldTransform(QTransform());
    painter->drawImage(area.topLeft(), processed(std::move(picture), controlWidth));
    m_result = QPixmap();
    m_source = QImage();
}

} // namespace ui
