#pragma once

#include "ui/layout.h"

#include <QPixmap>

namespace ui {
class Rectangle;
}

// One parallax layer: a layout holding a rectangle filled with the layer's tiled picture.
// The loader sizes and places it; the camera moves and wraps it.
class TScrolling : public ui::Layout {
    Q_OBJECT
public:
    explicit TScrolling(ui::Control* parent = nullptr);

    // The picture made at least `hauteur` pixels high by repeating its last row, so that a layer
    // shorter than the play area reaches its bottom edge instead of showing its own top again.
    static QPixmap prolongerVersLeBas(const QPixmap& image, int hauteur);

    ui::Rectangle* Rectangle() const { return fRectangle; }
    float Vitesse() const { return fVitesse; }
    void setVitesse(float v) { fVitesse = v; }
    bool foreGround() const { return fForeGround; }
    void setForeGround(bool v) { fForeGround = v; }
    int posY() const { return fPosY; }
    void setPosY(int v) { fPosY = v; }
    bool continueY() const { return fContinueY; }
    void setContinueY(bool v) { fContinueY = v; }

private:
    ui::Rectangle* fRectangle = nullptr;
    float fVitesse = 0; // speed factor relative to the level's movement
    bool fForeGround = false;
    int fPosY = 0;           // vertical offset in pixels
    bool fContinueY = false; // also follows vertical scrolling
};
