#pragma once

#include "game/uflocons.h"

#include <QPointF>

#include <vector>

class QPainter;

// Rain and snow: particles that fall over an area of the weather layer, drawn each time the layer
// paints. Positions and sizes are pixels of the weather layer; speeds are pixels per update.

enum class TTypeGoutte { neige, pluie };

// One raindrop or snowflake.
class TGoutte {
public:
    QPointF Position; // centre
    float Speed = 0;  // pixels fallen per update
    float taille = 0; // half a raindrop's length, a flake's radius
    TTypeGoutte typeGoutte = TTypeGoutte::pluie;

    void Draw(QPainter* c) const;
};

// Owns its particles, made once and recycled at the top when they pass the bottom, so nothing is
// made or freed while the weather runs.
class TMeteo {
public:
    TMeteo(float AWidth, float AHeight, int nbFlocons, TTypeGoutte typeGoutte);
    TMeteo(const TMeteo&) = delete;
    TMeteo& operator=(const TMeteo&) = delete;

    // One fall step of every particle, in list order.
    void Update();
    void Draw(QPainter* c) const;

    int FloconsCount() const { return FNbFlocons; }
    // A new count regenerates every particle; the same count keeps them.
    void setFloconsCount(int nombre);

    float Width() const { return FWidth; }
    void setWidth(float v) { FWidth = v; }
    float Height() const { return FHeight; }
    void setHeight(float v) { FHeight = v; }
    // Sideways drift added to every particle at each update.
    float SpeedX() const { return FSpeedX; }
    void setSpeedX(float v) { FSpeedX = v; }
    float SpeedY() const { return FSpeedY; }
    void setSpeedY(float v) { FSpeedY = v; }
    TTypeGoutte TypeGoutte() const { return FTypeGoutte; }
    void setTypeGoutte(TTypeGoutte v) { FTypeGoutte = v; }

    const std::vector<TGoutte>& gouttes() const { return FGouttes; }

private:
    void genererGouttes(TTypeGoutte type);

    mutable TImagesFlocons FImagesFlocons; // pictures the snowflakes are drawn from, made as they are met

    float FWidth = 0;
    float FHeight = 0;
    float FSpeedX = 0;
    float FSpeedY = 0;
    std::vector<TGoutte> FGouttes;
    int FNbFlocons = 0;
    TTypeGoutte FTypeGoutte = TTypeGoutte::pluie;
};
