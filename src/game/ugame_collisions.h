#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

namespace ui {
class Control;
class Image;
} // namespace ui

// Hit tests and animation switches over the element images of one container (one kind, one plane).
// Positions are level pixels in the plane's coordinates. A hit box is a QRect(x, y, w, h): offsets from
// the reference point, width and height. Rectangles overlap only when they overlap strictly on both
// axes; one of zero width or height overlaps nothing. Rounding is to the nearest, halves to even.

// The first element image hit, in child order; nullptr when none.
struct TCollision {
    bool enCollision = false;
    ui::Image* objet = nullptr;
};

// Whether a platform carries the mover, and the walking surface's depth below the platform's top.
struct TCollisionPlateforme {
    bool enCollision = false;
    int value = 0;
};

// An image whose hint holds ":" is tested by that hit box text, any other by its own bounds.
// With arreterAnimation, the first child of the image hit, when it is an animation, stops where it is.
TCollision detecterCollision(QPoint point, const QRect& hitBox, const ui::Control* conteneur,
                             bool arreterAnimation);

// The first platform image that carries the mover; its TagFloat receives the surface depth.
TCollision detecterCollisionPlateforme(QPoint point, const QRect& hitBox, const ui::Control* conteneur);

// One platform by its style (Tag): flat and falling ones clear enMontee and enDescente; slopes set their
// flag and, on landing from a jump, clear enSaut. A platform at opacity 0.3 or less is not solid.
TCollisionPlateforme testerPlateforme(QPoint point, const QRect& hitBox, const ui::Image* plateforme);

// Pauses or resumes every animation of every image of the container; they keep their place.
void mettreEnPauseAnimations(const ui::Control* conteneur, bool pause);

// Runs the first-child animation of the images whose X lies in [xMin, xMax] and stops the others where
// they are.
void gererAnimationsVisibles(const ui::Control* conteneur, float xMin, float xMax);

// enregistrement: an element name followed by "<:" or ">:". True when the container's first child of
// that name is wider than high.
bool estBlocHorizontal(const QString& enregistrement, const ui::Control* conteneur);
