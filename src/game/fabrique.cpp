/*
 * Each builder creates one named child through creer, applies fixed settings and returns it. The
 * image and frame-animation builders load their file through chargerImage; when no file is named
 * or loading fails, the object is kept without a bitmap.
 */
#include "game/fabrique.h"

#include "game/uutils.h"
#include "ui/effect.h"

namespace fabrique {

ui::Layout* disposition(ui::Control* parent, const QString& nom, ui::Align align) {
    auto* l = creer<ui::Layout>(parent, nom);
    l->setAlign(align);
    return l;
}

ui::Rectangle* conteneur(ui::Control* parent, const QString& nom) {
    auto* r = creer<ui::Rectangle>(parent, nom);
    r->setFillKind(ui::FillKind::None);
    r->setStrokeKind(ui::StrokeKind::None);
    r->setHitTest(false);
    return r;
}

ui::Image* image(ui::Control* parent, const QString& nom, QSizeF taille, const QString& fichier) {
    auto* i = creer<ui::Image>(parent, nom);
    i->setSize(taille);
    // An empty name skips loading altogether: the image keeps the requested size and has no
    // bitmap.
    if (!fichier.isEmpty()) {
        QPixmap bitmap;
        if (chargerImage(bitmap, fichier))
            i->setBitmap(bitmap);
    }
    return i;
}

ui::Label* label(ui::Control* parent, const QString& nom, const QString& texte, double taille, bool ombre) {
    auto* l = creer<ui::Label>(parent, nom);
    l->setText(texte);
    l->setFontSize(taille);
    l->setFontColor(Qt::white);
    l->setHitTest(false);
    if (ombre) {
        // The shadow is created with the label as its parent, so nothing else keeps a pointer to
        // it.
        auto* s = new ui::ShadowEffect(l);
        s->setEnabled(true);
    }
    return l;
}

void alignerTexte(ui::Label* label, Qt::Alignment alignement) {
    // Each axis checks its centre flag first, then its end flag (right or bottom), else Leading.
    // AlignRight | AlignHCenter gives Center, and AlignTop gives Leading vertically.
    auto sens = [](Qt::Alignment a, Qt::Alignment fin, Qt::Alignment centre) {
        if (a & centre)
            return ui::TextAlign::Center;
        return (a & fin) ? ui::TextAlign::Trailing : ui::TextAlign::Leading;
    };
    label->setHorzAlign(sens(alignement, Qt::AlignRight, Qt::AlignHCenter));
    label->setVertAlign(sens(alignement, Qt::AlignBottom, Qt::AlignVCenter));
}

ui::FloatAnimation* animation(QObject* parent, const QString& nom, const QString& propriete, double debut,
                              double fin, double duree) {
    // Returned unstarted, with no interpolation or loop set; whatever else it needs is left to the
    // caller.
    auto* a = new ui::FloatAnimation(parent);
    a->setObjectName(nom);
    a->setPropertyName(propriete);
    a->setStartValue(debut);
    a->setStopValue(fin);
    a->setDuration(duree);
    return a;
}

ui::BitmapListAnimation* animationImages(QObject* parent, const QString& nom, int images, double duree,
                                         const QString& planche) {
    // Unlike creerAnimationImages, no property name or row count is set and the animation is not
    // started.
    auto* a = new ui::BitmapListAnimation(parent);
    a->setObjectName(nom);
    a->setAnimationCount(images);
    a->setDuration(duree);
    if (!planche.isEmpty()) {
        QPixmap bitmap;
        if (chargerImage(bitmap, planche))
            a->setAnimationBitmap(bitmap);
    }
    return a;
}

} // namespace fabrique
