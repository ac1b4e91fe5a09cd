/*
 * Lays out a control's aligned children over one shrinking free rectangle, which starts as the
 * control's area inside its padding. Top and Bottom children take strips first, then Left and
 * Right children take strips from what remains, each group in child order. Every other alignment
 * is then placed inside the remaining area, or inside the whole control for Contents. Scale
 * children are stretched by how much the control has grown since the previous layout.
 */
#include "ui/control.h"

// Control::realign lives here: the layout of aligned children, apart from the child bookkeeping.

namespace ui {

namespace {

// The on-screen extent of a child in its parent: its size times its scale.
QSizeF footprint(const Control& c) {
    return QSizeF(c.width() * c.scaleX(), c.height() * c.scaleY());
}

// A zero scale leaves the value undivided.
double safeDiv(double value, double scale) {
    return scale != 0.0 ? value / scale : value;
}

// Takes a strip off one side of the free area.
void placeEdge(Control& c, QRectF& free, QPointF& pos, QSizeF& size) {
    const QMarginsF m = c.margins();
    const QSizeF f = footprint(c);
    switch (c.align()) {
    case Align::Top:
        pos = QPointF(free.left() + m.left(), free.top() + m.top());
        // The width is divided by the scale so the footprint fills the strip: free width 100,
        // margins 5 and 5 and scaleX 2 give width 45 and footprint 90.
        size.setWidth(safeDiv(free.width() - m.left() - m.right(), c.scaleX()));
        // The free area loses the child's footprint height plus both vertical margins; the child's
        // own height is kept.
        free.setTop(free.top() + f.height() + m.top() + m.bottom());
        break;
    case Align::Bottom:
        pos = QPointF(free.left() + m.left(), free.bottom() - m.bottom() - f.height());
        size.setWidth(safeDiv(free.width() - m.left() - m.right(), c.scaleX()));
        free.setBottom(free.bottom() - f.height() - m.top() - m.bottom());
        break;
    case Align::Left:
        pos = QPointF(free.left() + m.left(), free.top() + m.top());
        size.setHeight(safeDiv(free.height() - m.top() - m.bottom(), c.scaleY()));
        free.setLeft(free.left() + f.width() + m.left() + m.right());
        break;
    case Align::Right:
        pos = QPointF(free.right() - m.right() - f.width(), free.top() + m.top());
        size.setHeight(safeDiv(free.height() - m.top() - m.bottom(), c.scaleY()));
        free.setRight(free.right() - f.width() - m.left() - m.right());
        break;
    default:
        break;
    }
}

// Places a child inside an area without taking space from the others.
void placeInside(Control& c, const QRectF& area, QPointF& pos, QSizeF& size) {
    const QRectF r = area.marginsRemoved(c.margins());
    const QSizeF f = footprint(c);
    switch (c.align()) {
    case Align::Client:
    case Align::Contents:
        pos = r.topLeft();
        size = QSizeF(safeDiv(r.width(), c.scaleX()), safeDiv(r.height(), c.scaleY()));
        break;
    case Align::Center:
        // Center only moves the child; its size stays.
        pos = QPointF(r.center().x() - f.width() / 2, r.center().y() - f.height() / 2);
        break;
    case Align::HorzCenter:
        pos = QPointF(r.center().x() - f.width() / 2, r.top());
        size.setHeight(safeDiv(r.height(), c.scaleY()));
        break;
    case Align::VertCenter:
        pos = QPointF(r.left(), r.center().y() - f.height() / 2);
        size.setWidth(safeDiv(r.width(), c.scaleX()));
        break;
    // Horizontal and Vertical change one axis only and keep the other axis's coordinate and size.
    case Align::Horizontal:
        pos.setX(r.left());
        size.setWidth(safeDiv(r.width(), c.scaleX()));
        break;
    case Align::Vertical:
        pos.setY(r.top());
        size.setHeight(safeDiv(r.height(), c.scaleY()));
        break;
    case Align::Fit: {
        // Without a positive width and height the footprint below would be zero or negative to
        // divide by.
        if (c.width() <= 0 || c.height() <= 0)
            break;
        // Area 200 by 100 with a 50 by 50 child at scale 1: k is min(4, 2) = 2, the size becomes
        // 100 by 100 and the child is centred at x 50.
        const double k = std::min(r.width() / f.width(), r.height() / f.height());
        size = QSizeF(c.width() * k, c.height() * k);
        const QSizeF nf(size.width() * c.scaleX(), size.height() * c.scaleY());
        pos = QPointF(r.center().x() - nf.width() / 2, r.center().y() - nf.height() / 2);
        break;
    }
    default:
        break;
    }
}

} // namespace

void Control::realign() {
    // While an update is open, the layout is only marked as pending.
    if (m_updateDepth > 0) {
        m_realignPending = true;
        return;
    }
    // A call made while this layout runs returns at once.
    if (m_inRealign)
        return;
    m_realignPending = false;
    m_inRealign = true;
    const QSizeF base = m_alignBase.isValid() ? m_alignBase : m_size;
    // The growth since the last layout: base width 400 and current width 800 give kx 2, so a Scale
    // child at x 10 with width 50 moves to x 20 with width 100. With no base yet, the current size
    // is used and the factor is 1.
    const double kx = base.width() > 0 ? m_size.width() / base.width() : 1.0;
    const double ky = base.height() > 0 ? m_size.height() / base.height() : 1.0;
    QRectF free = localRect().marginsRemoved(m_padding);
    // Edges first, in child order, then everything placed inside what they leave.
    for (const Align pass : {Align::Top, Align::Left}) {
        for (Control* c : std::as_const(m_controls)) {
            const Align a = c->align();
            const bool vertical = a == Align::Top || a == Align::Bottom;
            const bool horizontal = a == Align::Left || a == Align::Right;
            if (!c->isVisible() || (pass == Align::Top ? !vertical : !horizontal))
                continue;
            QPointF pos = c->position();
            QSizeF size = c->size();
            placeEdge(*c, free, pos, size);
            c->setAlignedGeometry(pos, size);
        }
    }
    for (Control* c : std::as_const(m_controls)) {
        const Align a = c->align();
        if (!c->isVisible() || a == Align::None || a == Align::Top || a == Align::Bottom ||
            a == Align::Left || a == Align::Right)
            continue;
        QPointF pos = c->position();
        QSizeF size = c->size();
        if (a == Align::Scale) {
            pos = QPointF(pos.x() * kx, pos.y() * ky);
            size = QSizeF(size.width() * kx, size.height() * ky);
        } else {
            placeInside(*c, a == Align::Contents ? localRect() : free, pos, size);
        }
        c->setAlignedGeometry(pos, size);
    }
    if (arrangesChildren())
        arrangeChildren(free);
    // Remembered so the next layout can scale Scale children by the change from this size.
    m_alignBase = m_size;
    m_inRealign = false;
}

} // namespace ui
