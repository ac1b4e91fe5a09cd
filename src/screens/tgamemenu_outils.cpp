/*
 * Builds the menu's controls from the factory's shapes: panels with a title and a fade-in, rounded
 * buttons, picture buttons, arrow buttons and placed labels. Every button made here gets a gold
 * glow effect as a direct child, and the pointer entering or leaving the control switches it on or
 * off. eteindreLueur finds that child again by type, so a control without one is left as it is.
 * panneau hands its fade animation back through its last pointer, so the caller can keep it and
 * start it later.
 */
#include "screens/tgamemenu_outils.h"

namespace menuoutils {

using namespace fabrique;

ui::GlowEffect* lueurSurvol(ui::Control* controle) {
    auto* lueur = new ui::GlowEffect(controle);
    lueur->setColor(kOr);
    lueur->setSoftness(0.4);
    lueur->setEnabled(false);
    // The glow is the receiver of both connections, so they end when the glow is destroyed.
    QObject::connect(controle, &ui::Control::mouseEnter, lueur, [lueur] { lueur->setEnabled(true); });
    QObject::connect(controle, &ui::Control::mouseLeave, lueur, [lueur] { lueur->setEnabled(false); });
    return lueur;
}

void eteindreLueur(ui::Control* controle) {
    // Looks only among the control's own children and takes the first glow effect there; with none
    // found, nothing happens.
    if (auto* lueur = controle->findChild<ui::GlowEffect*>(QString(), Qt::FindDirectChildrenOnly))
        lueur->setEnabled(false);
}

ui::Rectangle* bouton(ui::Control* parent, const QString& nom, const QString& contenu, QSizeF taille,
                      double tailleTexte) {
    ui::Rectangle* b = rectangle(parent, nom, taille, kBleuBouton);
    b->setCornerRadius(8);
    b->setStrokeColor(QColor(0x9C, 0xC3, 0xEA));
    b->setStrokeThickness(1.5);
    ui::Label* l = label(b, QStringLiteral("lbl") + nom, contenu, tailleTexte);
    l->setAlign(ui::Align::Client);
    alignerTexte(l, Qt::AlignCenter);
    lueurSurvol(b);
    // The button and its caption are drawn once into device pixmaps and repainted from them until
    // they change.
    b->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    l->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    return b;
}

ui::Image* boutonImage(ui::Control* parent, const QString& nom, const QString& fichier, QSizeF taille) {
    ui::Image* i = image(parent, nom, taille, fichier);
    lueurSurvol(i);
    return i;
}

ui::Rectangle* fleche(ui::Control* parent, const QString& nom, bool versLaDroite) {
    return bouton(parent, nom, versLaDroite ? QStringLiteral(">") : QStringLiteral("<"), QSizeF(30, 28), 18);
}

ui::Rectangle* panneau(ui::Control* parent, const QString& nom, const QString& titre, QSizeF taille,
                       ui::FloatAnimation** apparition, const QString& nomApparition) {
    ui::Rectangle* p = rectangle(parent, nom, taille, kFondPanneau);
    p->setAlign(ui::Align::Center);
    p->setCornerRadius(14);
    p->setStrokeColor(kOr);
    p->setStrokeThickness(2);
    p->setHitTest(true); // clicks on the panel never reach the menu behind it
    p->setVisible(false);
    // Starts hidden and at opacity 0, where its fade-in animation begins.
    p->setOpacity(0);
    ui::Label* t = texte(p, nom + QStringLiteral("Titre"), titre, QRectF(0, 10, taille.width(), 36), 28, kOr);
    alignerTexte(t, Qt::AlignCenter);
    *apparition = animation(p, nomApparition, QStringLiteral("Opacity"), 0, 0.98, 0.4);
    (*apparition)->setInterpolation(ui::Interpolation::Sinusoidal);
    (*apparition)->setAnimationType(ui::AnimationType::Out);
    return p;
}

ui::Label* texte(ui::Control* parent, const QString& nom, const QString& contenu, QRectF place, double taille,
                 const QColor& couleur) {
    ui::Label* l = label(parent, nom, contenu, taille);
    l->setPosition(place.topLeft());
    l->setSize(place.size());
    l->setFontColor(couleur);
    return l;
}

} // namespace menuoutils
