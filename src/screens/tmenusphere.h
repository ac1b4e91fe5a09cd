#pragma once

#include <QImage>
#include <QPointF>
#include <QRadialGradient>

#include <vector>

class QPainter;

// The light on a sphere: from a highlight near the top left (moved sideways by derive, -1..1) to a
// dark rim.
QRadialGradient degradeSphere(const QPointF& centre, double rayon, double derive);

// The menu's lit spheres: a radial gradient from a highlight near the top left to a dark rim, the
// highlight drifting sideways as a sphere spins. A few drift positions are drawn once, at the largest
// size a sphere takes, and scaled down as they are drawn: filling the gradient for every sphere and
// every frame costs twice as much.
class SpheresEclairees {
public:
    static constexpr int kDerives = 32;

    // centre and rayon in the painter's units; derive -1..1 moves the highlight from left to right;
    // rayonMax is the largest radius any sphere takes, in the same units.
    void dessiner(QPainter* painter, const QPointF& centre, double rayon, double derive, double rayonMax);

    // One drift position at a radius in pixels, with a pixel of margin around the sphere.
    static QImage peindre(int rayon, double derive);

private:
    const QImage& image(int niveau, int rayon);

    int m_rayon = 0; // radius of the pictures held, in pixels
    std::vector<QImage> m_images;
};
