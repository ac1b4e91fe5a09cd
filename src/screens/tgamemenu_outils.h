#pragma once

#include "game/fabrique.h"
#include "ui/effect.h"

// Builders shared by the menu frame's files: panels, buttons and the gold glow under the pointer.
namespace menuoutils {

inline const QColor kOr(0xFF, 0xD7, 0x00);
inline const QColor kBleuBouton(0x2D, 0x5F, 0x9D);
inline const QColor kFondPanneau(0x0B, 0x25, 0x40);

// The control glows gold while the pointer is over it.
ui::GlowEffect* lueurSurvol(ui::Control* controle);
// Switches off a control's hover glow (a panel that covers it would leave it lit).
void eteindreLueur(ui::Control* controle);

// A clickable rectangle with a centred caption, glowing under the pointer.
ui::Rectangle* bouton(ui::Control* parent, const QString& nom, const QString& texte, QSizeF taille,
                      double tailleTexte = 20);
// A clickable picture (OK, cancel, close), glowing under the pointer.
ui::Image* boutonImage(ui::Control* parent, const QString& nom, const QString& fichier,
                       QSizeF taille = {40, 40});
// A small arrow button of an option row: "<" or ">".
ui::Rectangle* fleche(ui::Control* parent, const QString& nom, bool versLaDroite);

// A hidden panel centred in the frame, with its title, and its fade-in (opacity 0 to 0.98 in 0.4 s).
ui::Rectangle* panneau(ui::Control* parent, const QString& nom, const QString& titre, QSizeF taille,
                       ui::FloatAnimation** apparition, const QString& nomApparition);

// A label at a place, with a size and a colour.
ui::Label* texte(ui::Control* parent, const QString& nom, const QString& contenu, QRectF place, double taille,
                 const QColor& couleur = Qt::white);

} // namespace menuoutils
