/*
 * Layout paints only through an optional handler, and FlowLayout arranges children into wrapped
 * rows. arrangeChildren receives the free rectangle, collects the rows and hands each one to
 * placeRow for positioning. The setters call realign so new settings take effect.
 */
#include "ui/layout.h"

namespace ui {

Layout::Layout(Control* parent) : Control(parent) {
    setFlag(ItemHasNoContents);
    setHitTest(false);
}

void Layout::setPaintHandler(PaintHandler handler) {
    m_paint = std::move(handler);
    // The content flag follows the handler, so paint is never called while no handler is set.
    setFlag(ItemHasNoContents, !m_paint);
    update();
}

void Layout::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (m_paint)
        m_paint(painter, localRect());
}

void FlowLayout::setJustify(FlowJustify justify) {
    m_justify = justify;
    realign();
}

void FlowLayout::setGaps(double horizontal, double vertical) {
    m_horizontalGap = horizontal;
    m_verticalGap = vertical;
    realign();
}

void FlowLayout::arrangeChildren(const QRectF& free) {
    QList<Control*> row;
    double top = free.top();
    double rowWidth = 0.0;
    double rowHeight = 0.0;
    for (Control* c : childControls()) {
        // Hidden children and aligned children are left where they are.
        if (!c->isVisible() || c->align() != Align::None)
            continue;
        const QSizeF f(c->width() * c->scaleX(), c->height() * c->scaleY());
        const double needed = row.isEmpty() ? f.width() : rowWidth + m_horizontalGap + f.width();
        // A child is never pushed off an empty row, so one wider than the free width sits alone
        // and overflows. With free width 100, gap 10 and three children 40 wide, the third needs
        // 140 and starts a second row.
        if (!row.isEmpty() && needed > free.width()) {
            placeRow(row, free, top, rowWidth);
            // Each row is as tall as its tallest child.
            top += rowHeight + m_verticalGap;
            row.clear();
            rowWidth = 0.0;
            rowHeight = 0.0;
        }
        rowWidth = row.isEmpty() ? f.width() : rowWidth + m_horizontalGap + f.width();
        rowHeight = std::max(rowHeight, f.height());
        row.append(c);
    }
    if (!row.isEmpty())
        placeRow(row, free, top, rowWidth);
}

void FlowLayout::placeRow(const QList<Control*>& row, const QRectF& free, double top, double rowWidth) {
    double x = free.left();
    if (m_justify == FlowJustify::Center)
        x += (free.width() - rowWidth) / 2;
    else if (m_justify == FlowJustify::Right)
        x += free.width() - rowWidth;
    for (Control* c : row) {
        c->setPos(x, top);
        x += c->width() * c->scaleX() + m_horizontalGap;
    }
}

} // namespace ui
