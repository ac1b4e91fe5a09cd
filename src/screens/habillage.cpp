/*
 * Builds the look the screens share. A hover glow is switched on and off by a control's
 * mouse-enter and mouse-leave signals, and text buttons carry that glow. A scaled layer follows
 * its frame's size. The connections use the glow or the layer as their context object, so they end
 * when that child is destroyed.
 */
#include "screens/habillage.h"

#include "game/fabrique.h"
#include "ui/effect.h"

#include <algorithm>

using namespace fabrique;

namespace habillage {

ui::GlowEffect* lueurAuSurvol(ui::Control* controle, const QColor& couleur) {
    auto* lueur = new ui::GlowEffect(controle);
    lueur->setColor(couleur);
    lueur->setSoftness(0.5);
    lueur->setOpacity(0.9);
    lueur->setEnabled(false);
    QObject::connect(controle, &ui::Control::mouseEnter, lueur, [lueur] { lueur->setEnabled(true); });
    QObject::connect(controle, &ui::Control::mouseLeave, lueur, [lueur] { lueur->setEnabled(false); });
    return lueur;
}

ui::Rectangle* bouton(ui::Control* parent, const QString& nom, const QString& nomLabel, const QString& texte,
                      QSizeF taille, double taillePolice) {
    ui::Rectangle* b = rectangle(parent, nom, taille, kFondBouton);
    b->setCornerRadius(14);
    b->setStrokeColor(kOr);
    b->setStrokeThickness(3);
    ui::Label* l = label(b, nomLabel, texte, taillePolice, true);
    l->setBold(true);
    l->setAlign(ui::Align::Client);
    alignerTexte(l, Qt::AlignCenter);
    lueurAuSurvol(b, kOr);
    return b;
}

ui::Layout* scene(ui::Control* cadre, const QString& nom, QSizeF design) {
    ui::Layout* couche = disposition(cadre, nom);
    couche->setSize(design);
    // k is the smaller of the width and height ratios, capped at kAgrandissementMax. For example,
    // a 1280 x 720 design in an 800 x 600 frame gives k = min(0.625, 0.833) = 0.625. The layer
    // then becomes 1280 x 960, so once scaled it still covers the whole frame.
    const auto ajuster = [cadre, couche, design] {
        // An empty design or an unsized frame would give a zero or unbounded k, so the layer keeps
        // its last scale and size.
        if (design.isEmpty() || cadre->width() <= 0 || cadre->height() <= 0)
            return;
        const double k =
            std::clamp(std::min(cadre->width() / design.width(), cadre->height() / design.height()), 0.0,
                       kAgrandissementMax);
        couche->setScaleX(k);
        couche->setScaleY(k);
        couche->setSize(QSizeF(cadre->width() / k, cadre->height() / k));
        couche->setPosition(QPointF(0, 0));
    };
    QObject::connect(cadre, &ui::Control::resized, couche, ajuster);
    ajuster();
    return couche;
}

ui::Label* texteBouton(ui::Rectangle* bouton) {
    for (ui::Control* enfant : bouton->childControls())
        if (auto* l = qobject_cast<ui::Label*>(enfant))
            return l;
    return nullptr;
}

} // namespace habillage
