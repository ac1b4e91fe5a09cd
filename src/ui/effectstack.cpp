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

void EffectStack::draw(QPainter* painter) {
    QPoint offset;
    const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &offset, PadToEffectiveBoundingRect);
    if (source.isNull())
        return;
    const double controlWidth = painter->worldTransform().mapRect(m_control->localRect()).width();
    const quint64 sig = signature();
    if (source.cacheKey() != m_sourceKey || sig != m_signature || controlWidth != m_controlWidth ||
        m_result.isNull()) {
        QImage picture = source.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const EffectContext context{controlWidth};
        for (QObject* o : m_control->childObjects())
            if (auto* e = dynamic_cast<Effect*>(o); e && e->enabled())
                e->apply(picture, context);
        m_result = QPixmap::fromImage(std::move(picture));
        m_sourceKey = source.cacheKey();
        m_signature = sig;
        m_controlWidth = controlWidth;
    }
    const QTransform world = painter->worldTransform();
    painter->setWorldTransform(QTransform());
    painter->drawPixmap(offset, m_result);
    painter->setWorldTransform(world);
}

} // namespace ui
