#pragma once

#include "game/trectanglebandes.h"

#include <QPixmap>

// A piece of the night mask: the spotlight around the hero or one of the black masks around it. Faded,
// together they cover the whole window, so they are drawn the cheap way, with a plain rectangle's pixels:
// a band of rows at a time, and a faded picture fill (the spotlight), once its opacity holds still, from a
// copy of the picture faded once and drawn at full opacity: blending a faded picture costs a third less
// than fading it as it is blended.
class TRectangleNuit : public TRectangleEnBandes {
    Q_OBJECT
public:
    explicit TRectangleNuit(ui::Control* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    // A hidden mask lets its faded copy go: out of play nothing of the night is kept.
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    bool dessinerImageFanee(QPainter* painter);

    QPixmap m_fanee;       // the fill picture faded by m_faneeA, premultiplied
    qint64 m_faneeDe = 0;  // cache key of the picture m_fanee was made from
    double m_faneeA = 1;   // the opacity m_fanee was faded by
    double m_opacite = -1; // the opacity of the last paint
    int m_immobile = 0;    // paints in a row at that opacity
};
