#pragma once

#include <QHash>
#include <QImage>

class QPainter;
class TGoutte;

// Snowflakes drawn from small pictures: a smoothed disc costs the raster engine many times what copying
// its picture does. A picture is one flake drawn once, the usual way, at its place within a device pixel
// (to 1/1024 of a pixel) and its zoom; it then serves every flake of that size and speed that falls at the
// same place within a pixel. Flakes move by fixed steps, so a few dozen pictures serve a whole snowfall,
// and their pixels differ from each flake drawn the usual way by at most one colour level (the rounding
// of the disc's outline to the engine's grid).
class TImagesFlocons {
public:
    // Draws the flake on the painter, from its picture when the painter only moves and scales.
    void dessiner(QPainter* c, const TGoutte& flocon);

private:
    struct Cle {
        int type;
        float taille, vitesse;
        int phaseX, phaseY; // place within a device pixel, in 1024ths
        double zoomX, zoomY;
        bool operator==(const Cle&) const = default;
    };
    friend size_t qHash(const Cle& cle, size_t graine);

    QHash<Cle, QImage> m_images;
};
