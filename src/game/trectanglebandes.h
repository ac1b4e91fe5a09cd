#pragma once

#include "ui/rectangle.h"

// A rectangle that covers much of the window, drawn a band of device rows at a time, with the pixels of
// a plain rectangle: the raster engine hands a taller fill or repeated picture to its worker threads and
// waits for them, and on a busy machine that wait costs more than the drawing itself.
class TRectangleEnBandes : public ui::Rectangle {
    Q_OBJECT
public:
    explicit TRectangleEnBandes(ui::Control* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};
