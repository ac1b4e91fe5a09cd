#pragma once

#include "ui/control.h"

#include <functional>

namespace ui {

// A container that draws nothing, unless given a paint handler. Transparent to the mouse unless hit
// testing is switched on.
class Layout : public Control {
    Q_OBJECT
public:
    // Draws in local coordinates; the rectangle is the layout's own bounds.
    using PaintHandler = std::function<void(QPainter* painter, const QRectF& bounds)>;

    explicit Layout(Control* parent = nullptr);

    void setPaintHandler(PaintHandler handler);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    PaintHandler m_paint;
};

enum class FlowJustify { Left, Center, Right };

// Places its unaligned visible children left to right in child order, starting a new row when one is
// full; each row is justified on its own. Gaps in pixels.
class FlowLayout : public Layout {
    Q_OBJECT
public:
    explicit FlowLayout(Control* parent = nullptr) : Layout(parent) {}

    void setJustify(FlowJustify justify);
    void setGaps(double horizontal, double vertical);

protected:
    bool arrangesChildren() const override { return true; }
    void arrangeChildren(const QRectF& free) override;

private:
    void placeRow(const QList<Control*>& row, const QRectF& free, double top, double rowWidth);

    double m_horizontalGap = 0.0;
    double m_verticalGap = 0.0;
    FlowJustify m_justify = FlowJustify::Left;
};

} // namespace ui
