/*
 * Builds and places the images of level elements. creerImageElement makes a named child image with
 * hit testing off, and creerAnimationImages attaches a started, looping frame animation over a
 * sprite sheet. ajusterALaBitmap sizes the image to its current bitmap, and placerElement
 * positions it by its bottom edge, so an image must be sized before it is placed.
 */
#include "game/elementimage.h"

#include "game/uutils.h"
#include "ui/bitmaplistanimation.h"
#include "ui/image.h"

ui::Image* creerImageElement(ui::Control* conteneur, const QString& nom) {
    auto* image = new ui::Image(conteneur);
    image->setName(nom);
    image->setHitTest(false);
    return image;
}

ui::BitmapListAnimation* creerAnimationImages(ui::Image* image, const QString& planche, int images,
                                              int lignes, double duree, ui::Interpolation interpolation,
                                              bool autoReverse) {
    auto* a = new ui::BitmapListAnimation(image);
    a->setPropertyName(QStringLiteral("Bitmap"));
    QPixmap feuille;
    // A sheet that fails to load still gets an animation with every other setting.
    if (chargerImage(feuille, planche))
        a->setAnimationBitmap(feuille);
    a->setAnimationCount(images);
    a->setAnimationRowCount(lignes);
    a->setDuration(duree);
    a->setInterpolation(interpolation);
    a->setAnimationType(ui::AnimationType::InOut);
    a->setLoop(true);
    a->setAutoReverse(autoReverse);
    a->start();
    return a;
}

void ajusterALaBitmap(ui::Image* image) {
    const QPixmap b = image->bitmap();
    image->setSize(QSizeF(b.width(), b.height()));
}

void placerElement(ui::Image* image, int x, int ligneY) {
    image->setPosition(QPointF(x, double(ligneY) - image->height()));
}
