#pragma once

#include "ui/bitmaplistanimation.h"
#include "ui/floatanimation.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/rectangle.h"

#include <QColor>
#include <QString>

// Small builders for the component tree of the windows and frames: each makes one named
// child of `parent` with the settings the game relies on.
namespace fabrique {

template <class T> T* creer(ui::Control* parent, const QString& nom) {
    auto* c = new T(parent);
    c->setName(nom);
    return c;
}

ui::Layout* disposition(ui::Control* parent, const QString& nom, ui::Align align = ui::Align::None);

// A rectangle that only groups children: no fill, no stroke, no hit test.
ui::Rectangle* conteneur(ui::Control* parent, const QString& nom);

// A plain filled rectangle; R may be a kind of rectangle that draws the same pixels another way.
template <class R = ui::Rectangle>
R* rectangle(ui::Control* parent, const QString& nom, QSizeF taille, const QColor& fond) {
    auto* r = creer<R>(parent, nom);
    r->setSize(taille);
    r->setFillKind(ui::FillKind::Solid);
    r->setFillColor(fond);
    r->setStrokeKind(ui::StrokeKind::None);
    return r;
}

ui::Image* image(ui::Control* parent, const QString& nom, QSizeF taille, const QString& fichier = QString());

// A white label; `ombre` adds the HUD's drop shadow.
ui::Label* label(ui::Control* parent, const QString& nom, const QString& texte, double taille,
                 bool ombre = false);

// Horizontal and vertical text alignment from Qt flags (left, right, centre; top, bottom, centre).
void alignerTexte(ui::Label* label, Qt::Alignment alignement);

ui::FloatAnimation* animation(QObject* parent, const QString& nom, const QString& propriete, double debut,
                              double fin, double duree);

ui::BitmapListAnimation* animationImages(QObject* parent, const QString& nom, int images, double duree,
                                         const QString& planche = QString());

} // namespace fabrique
