#include "game/tscrolling.h"

#include "ui/rectangle.h"

TScrolling::TScrolling(ui::Control* parent) : ui::Layout(parent) {
    fRectangle = new ui::Rectangle(this);
    fRectangle->setHitTest(false);
    fRectangle->setFillKind(ui::FillKind::Bitmap);
    fRectangle->setBitmapFill(ui::BitmapFill::Tile);
    fRectangle->setStrokeKind(ui::StrokeKind::Solid);
    fRectangle->setStrokeColor(QColor(0, 0, 0, 0));
    fRectangle->setStrokeThickness(1);
}
