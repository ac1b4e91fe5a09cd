/*
 * Builds a parallax layer around a banded rectangle with a tiled fill, and extends short pictures
 * downward.
 */
#include "game/tscrolling.h"

#include "game/trectanglebandes.h"

#include <QImage>

#include <cstring>

TScrolling::TScrolling(ui::Control* parent) : ui::Layout(parent) {
    fRectangle = new TRectangleEnBandes(this);
    fRectangle->setHitTest(false);
    fRectangle->setFillKind(ui::FillKind::Bitmap);
    fRectangle->setBitmapFill(ui::BitmapFill::Tile);
    fRectangle->setStrokeKind(ui::StrokeKind::Solid);
    // The stroke is fully transparent, so it draws nothing.
    fRectangle->setStrokeColor(QColor(0, 0, 0, 0));
    fRectangle->setStrokeThickness(1);
}

QPixmap TScrolling::prolongerVersLeBas(const QPixmap& image, int hauteur) {
    if (image.isNull() || image.height() >= hauteur)
        return image;
    QImage source = image.toImage();
    const QImage::Format format =
        source.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    source = source.convertToFormat(format);
    QImage grande(source.width(), hauteur, format);
    // Four bytes per pixel, for both formats used.
    const qsizetype ligne = qsizetype(source.width()) * 4;
    for (int y = 0; y < hauteur; ++y)
        std::memcpy(grande.scanLine(y), source.constScanLine(std::min(y, source.height() - 1)),
                    size_t(ligne));
    return QPixmap::fromImage(grande);
}
