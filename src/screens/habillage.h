#pragma once

#include <QColor>
#include <QSizeF>
#include <QString>

namespace ui {
class Control;
class Layout;
class Rectangle;
class Label;
class GlowEffect;
} // namespace ui

// The look the screen frames share: glows under the pointer and text buttons.
namespace habillage {

inline const QColor kVioletFonce(0x94, 0x00, 0xD3);
inline const QColor kOr(0xFF, 0xD7, 0x00);
inline const QColor kFondBouton(0x4A, 0x25, 0x7A);

// A glow of `couleur` around `controle` while the pointer is over it. The effect is a child of the
// control and starts disabled.
ui::GlowEffect* lueurAuSurvol(ui::Control* controle, const QColor& couleur);

// A rounded violet button with a gold edge, a gold glow under the pointer and a centred white text
// label named `nomLabel`. Sizes in pixels.
ui::Rectangle* bouton(ui::Control* parent, const QString& nom, const QString& nomLabel, const QString& texte,
                      QSizeF taille, double taillePolice);

// A layer covering `cadre`, scaled so that the design size fits it: a screen laid out for 1280 x 720
// also fits 800 x 600, and grows on larger windows, up to kAgrandissementMax times.
inline constexpr double kAgrandissementMax = 1.5;
ui::Layout* scene(ui::Control* cadre, const QString& nom, QSizeF design);

// The text label of a button made by `bouton`.
ui::Label* texteBouton(ui::Rectangle* bouton);

} // namespace habillage
