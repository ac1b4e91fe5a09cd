// Enemies and special objects of a plane, and an enemy turning around at the end of a pass.
#include "game/tfmain.h"

#include "game/elementimage.h"
#include "game/movementtext.h"
#include "game/placement.h"
#include "game/uutils.h"
#include "ui/bitmaplistanimation.h"
#include "ui/effect.h"
#include "ui/image.h"
#include "ui/pathanimation.h"
#include "ui/rectangle.h"

#include <QPainterPath>
#include <cstdlib>

namespace {

// The hit flash: off until the enemy is hit.
void creerEffetTouche(ui::Image* image) {
    // A white inner glow at 0.9 opacity, built disabled so the enemy looks normal until hit.
    auto* lueur = new ui::InnerGlowEffect(image);
    lueur->setColor(QColor(255, 255, 255, 255));
    lueur->setOpacity(0.9);
    lueur->setSoftness(2.0);
    lueur->setEnabled(false);
}

// A closed polygon from the placed position, one tour per `duree` seconds, for ever.
void creerChemin(ui::Image* image, const QString& texte, double duree) {
    // The path starts at the element's origin and each read point adds a straight edge; closing it
    // draws the last edge back to the start, so points (100,0) and (100,50) trace a triangle.
    QPainterPath chemin(QPointF(0, 0));
    for (const QPoint& point : lireChemin(texte))
        chemin.lineTo(point);
    chemin.closeSubpath();
    auto* a = new ui::PathAnimation(image);
    a->setPath(chemin);
    a->setLoop(true);
    a->setAutoReverse(false);
    a->setInterpolation(ui::Interpolation::Linear);
    a->setAnimationType(ui::AnimationType::In);
    // Uses the enemy's frame duration as the time for one full tour.
    a->setDuration(duree);
    a->start();
}

} // namespace

void TfMain::genererEnnemis(const QString& ennemi, bool niveau2) {
    for (const TPlacement& p : lirePlacements(ennemi, true)) {
        if (p.index < 0 || std::size_t(p.index) >= listeEnnemis.size())
            continue;
        const TEnnemi e = listeEnnemis[std::size_t(p.index)];
        // The name holds the placement and the absolute hit points: position 12 with pv -3 gives
        // "ennemi12_3".
        const QString nom = QStringLiteral("ennemi%1_%2").arg(p.position).arg(std::abs(e.pv));
        ui::Image* image = creerImageElement(niveau2 ? recEnnemi2 : recEnnemi, nom);
        image->setOpacity(e.opacity);
        image->setHint(e.hitBox);
        creerAnimationImages(image, e.image1, e.count, 1, e.duration, ui::Interpolation::Linear, false);
        // Both sheets joined by ';' and read back by DeplacerEnnemiFinish; the tag float keeps the
        // signed pv.
        image->setTagString(e.image1 + QLatin1Char(';') + e.image2);
        image->setTagFloat(float(e.pv));
        ajusterALaBitmap(image);
        creerEffetTouche(image);
        placerElement(image, placementX(p, TileSize), placementLigneY(p, TileSize));
        CreerAnimation(e.deplacement, image, true, p.aleatoire);
        if (!e.path.isEmpty())
            creerChemin(image, e.path, e.duration);
        image->setVisible(true);
    }
}

// Runs when a movement ends: switches the enemy's facing, shows that facing's sheet if it loads,
// then replays the movement reversed.
void TfMain::DeplacerEnnemiFinish(ui::Animation* Sender) {
    auto* image = Sender ? qobject_cast<ui::Image*>(Sender->parent()) : nullptr;
    if (!image)
        return;
    // Tag 0 gives facing 1 and the second sheet; any other tag gives facing 0 and the first.
    const int face = image->tag() == 0 ? 1 : 0;
    const QStringList planches = image->tagString().split(u';');
    auto* images =
        image->childCount() > 0 ? qobject_cast<ui::BitmapListAnimation*>(image->child(0)) : nullptr;
    QPixmap planche;
    // Only a picture-list animation as first child gets the new sheet; a missing or unloadable
    // sheet keeps the old frames, but the tag and the direction still flip.
    if (images && face < planches.size() && chargerImage(planche, planches.at(face)))
        images->setAnimationBitmap(planche);
    image->setTag(face);
    Sender->setInverse(!Sender->inverse());
    Sender->start();
}

// Special objects: each gets its picture, a message as hint and a code in its tag float.
void TfMain::genererSpeciaux(const QString& speciaux, bool niveau2) {
    for (const TPlacement& p : lirePlacements(speciaux)) {
        if (p.index < 0 || std::size_t(p.index) >= listeSpecial.size())
            continue;
        const TSpecial s = listeSpecial[std::size_t(p.index)];
        ui::Image* image = creerImageElement(niveau2 ? recSpeciaux2 : recSpeciaux,
                                             QStringLiteral("special") + QString::number(p.position));
        if (s.count > 1) {
            creerAnimationImages(image, s.image, s.count, s.rowcount, s.duration, ui::Interpolation::Linear,
                                 true);
        } else {
            QPixmap b;
            if (chargerImage(b, s.image))
                image->setBitmap(b);
        }
        ajusterALaBitmap(image);
        image->setOpacity(s.opacity);
        // A mask outranks the boss music, which outranks an action.
        if (s.masquerPremierPlan) {
            image->setTagFloat(3);
        } else if (s.musique) {
            image->setTagFloat(2);
        } else {
            image->setTagString(s.niveauSuivant);
            image->setTagFloat(s.finNiveau ? 1 : 0);
        }
        placerElement(image, placementX(p, TileSize), placementLigneY(p, TileSize));
        image->setHint(s.unMessage);
        image->setVisible(true);
    }
}
