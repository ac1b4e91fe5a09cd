#include "game/tnuit.h"

#include "ui/pixelart.h"

#include <QImage>
#include <QPainter>

namespace {

// Paints in a row at one opacity before a faded copy is made: a fade in progress would use each once.
constexpr int kPeinturesAvantCopie = 3;

// The picture as the raster engine blends it at that opacity, premultiplied: blended at full opacity it
// gives the same pixels.
QPixmap imageFanee(const QPixmap& image, double opacite) {
    QImage fanee(image.size(), QImage::Format_ARGB32_Premultiplied);
    fanee.fill(Qt::transparent);
    QPainter p(&fanee);
    p.setOpacity(opacite);
    p.drawPixmap(0, 0, image);
    p.end();
    return QPixmap::fromImage(fanee);
}

} // namespace

TRectangleNuit::TRectangleNuit(ui::Control* parent) : TRectangleEnBandes(parent) {}

void TRectangleNuit::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) {
    if (!dessinerImageFanee(painter))
        TRectangleEnBandes::paint(painter, option, widget);
}

bool TRectangleNuit::dessinerImageFanee(QPainter* painter) {
    const double opacite = painter->opacity();
    m_immobile = opacite == m_opacite ? m_immobile + 1 : 1;
    m_opacite = opacite;
    if (fillKind() != ui::FillKind::Bitmap || bitmapFill() != ui::BitmapFill::Stretch || xRadius() > 0 ||
        yRadius() > 0 || strokeKind() != ui::StrokeKind::None || fillBitmap().isNull() || opacite >= 1.0 ||
        !ui::paintsOnRaster(painter))
        return false;
    if (m_fanee.isNull() || m_faneeDe != fillBitmap().cacheKey() || m_faneeA != opacite) {
        if (m_immobile < kPeinturesAvantCopie)
            return false;
        m_fanee = imageFanee(fillBitmap(), opacite);
        m_faneeDe = fillBitmap().cacheKey();
        m_faneeA = opacite;
    }
    painter->setOpacity(1.0);
    ui::drawPixelArt(painter, localRect(), m_fanee, QRectF(m_fanee.rect()));
    painter->setOpacity(opacite);
    return true;
}

QVariant TRectangleNuit::itemChange(GraphicsItemChange change, const QVariant& value) {
    if (change == ItemVisibleHasChanged && !value.toBool())
        m_fanee = QPixmap();
    return TRectangleEnBandes::itemChange(change, value);
}
