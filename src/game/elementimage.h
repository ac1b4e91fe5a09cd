#pragma once

#include "ui/interpolation.h"

#include <QString>

namespace ui {
class BitmapListAnimation;
class Control;
class Image;
} // namespace ui

// Shared steps of the element generators. Every element image is owned by its container and owns its
// animations and effects.

// A new image at the end of the container's children, named, hit testing off.
ui::Image* creerImageElement(ui::Control* conteneur, const QString& nom);

// Started frame animation ("Bitmap") over a sprite sheet of `images` frames in `lignes` rows, looping,
// type InOut; its first frame is in the image when this returns. A sheet that is not embedded shows
// nothing.
ui::BitmapListAnimation* creerAnimationImages(ui::Image* image, const QString& planche, int images,
                                              int lignes, double duree, ui::Interpolation interpolation,
                                              bool autoReverse);

// The image takes its bitmap's size (one frame for a frame animation); 0 x 0 without a bitmap.
void ajusterALaBitmap(ui::Image* image);

// X on the column line, bottom edge on the row line (level pixels).
void placerElement(ui::Image* image, int x, int ligneY);
