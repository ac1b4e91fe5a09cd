// Enemy contact and sword combat: the hero hurt by an enemy, the console caught, enemies struck,
// their hit-point bar, hit reaction, defeat and explosion.
#include "game/tfmain.h"

#include "game/uarrondi.h"
#include "game/ugame_collisions.h"
#include "game/usounds.h"
#include "ui/bitmaplistanimation.h"
#include "ui/effect.h"
#include "ui/floatanimation.h"
#include "ui/image.h"
#include "ui/layout.h"
#include "ui/rectangle.h"
#include "ui/timer.h"

#include <algorithm>

namespace {

// Energy the hero loses per enemy hit; toucherEnnemi subtracts it from nbEnergie and the energy
// marker's width follows, held at zero or above.
constexpr int kPerteEnergie = 25;
constexpr int kHautAccroupi = 17; // top of the hit box while crouching
// Score per initial hit point: an enemy whose name ends in "_4" is worth 40 points when defeated,
// however many hit points it had left.
constexpr int kPointsParPv = 10;

// The number after "_" in an enemy's name; 1 when it is not a whole number.
int pvInitiaux(const ui::Control* ennemi) {
    const QString nom = ennemi->name();
    bool ok = false;
    const int pv = nom.mid(nom.lastIndexOf(u'_') + 1).toInt(&ok);
    // The contains check matters because lastIndexOf returns -1 without an underscore, so mid(0)
    // takes the whole name and a purely numeric name would parse. For example, "bat_3" gives 3,
    // "bat_x" gives 1, and "12" gives 1.
    return ok && nom.contains(u'_') ? pv : 1;
}

// Turns every InnerGlowEffect child of the enemy on or off. reactionEnnemi lights them and
// vaincreEnnemi puts them out.
void allumerLueurs(const ui::Control* ennemi, bool allumer) {
    for (QObject* enfant : ennemi->childObjects())
        if (auto* lueur = qobject_cast<ui::InnerGlowEffect*>(enfant))
            lueur->setEnabled(allumer);
}

// An enemy's walk: the animations of its position, one per axis for a diagonal walker.
ui::FloatAnimation* marche(QObject* enfant) {
    auto* a = qobject_cast<ui::FloatAnimation*>(enfant);
    // The match ignores case, so any animation whose property name contains "position" counts as
    // walking, while other animations of the enemy, such as opacity, return null.
    return a && a->propertyName().toLower().contains(QLatin1String("position")) ? a : nullptr;
}

} // namespace

TCollisionAvec TfMain::testerCollisionsEnnemis(QPoint p, TCollisionAvec resultat) {
    // During an attack the box grows by attaqueHitBox. Facing left, the reference also moves left
    // by attaqueHitBox + 5 so the extra width lies on the sword's side: with attaqueHitBox 20 and
    // p.x 100, the box starts at x 75.
    QRect boite = playerHitBox;
    QPoint reference = p;
    if (attaqueEncours) {
        boite.setWidth(boite.width() + attaqueHitBox);
        if (direction == TDirection::gauche)
            reference.rx() -= attaqueHitBox + 5;
    }
    if (toucheBas)
        boite.setTop(kHautAccroupi);
    // Only enemies on the hero's current plane can be met.
    const TCollision contact =
        detecterCollision(reference, boite, estSurPlan2 ? recEnnemi2 : recEnnemi, false);
    // A contact already handled returns early. The flag then follows the contact but drops while
    // invincible, so the next tick handles it again, and toucherEnnemi returns at once until
    // invincibility ends.
    if (!contact.enCollision || enCollisionAvecEnnemi) {
        enCollisionAvecEnnemi = contact.enCollision && !invincible;
        return resultat;
    }
    ui::Image* ennemi = contact.objet;
    // An enemy whose rounded hit points equal pvInvincible cannot be struck; touching it hurts the
    // hero even mid-attack.
    if (attaqueEncours && arrondir(ennemi->tagFloat()) != pvInvincible) {
        frapperEnnemi(ennemi);
        return resultat;
    }
    return toucherEnnemi(ennemi, resultat);
}

void TfMain::frapperEnnemi(ui::Image* ennemi) {
    // One stroke meets at most one enemy, and the sword does not catch the console.
    if (gestionAttaqueEncours)
        return;
    // Stays set until something clears it, such as initialiserNiveau, so one stroke handles one
    // enemy.
    gestionAttaqueEncours = true;
    float pv = ennemi->tagFloat();
    // The console returns after the stroke is spent, so the same stroke strikes nothing else.
    if (pv == pvConsole)
        return;
    // Later checks overwrite earlier ones, so the best sword owned wins: aEpee3 gives 4 whatever
    // else is held. With no sword, puissanceEpee keeps its last value.
    if (aEpee)
        puissanceEpee = 1;
    if (aEpee2)
        puissanceEpee = 2;
    if (aEpee3)
        puissanceEpee = 4;
    // Only positive hit points drop, rounded and floored at zero: 3 hit points struck with power 2
    // leave 1, and 1 struck with power 4 leaves max(0, -3) = 0.
    if (pv > 0) {
        pv = float(std::max(0, arrondir(double(pv) - puissanceEpee)));
        ennemi->setTagFloat(pv);
    }
    if (arrondir(pv) == 0)
        vaincreEnnemi(ennemi);
    else if (pv > 0)
        reactionEnnemi(ennemi, pv);
    if (sons)
        jouerSon(MediaEnnemiTouche, volumeSon);
}

// Defeat ends any running reaction first, because the reaction keeps pointers into the enemy that
// is about to be deleted.
void TfMain::vaincreEnnemi(ui::Image* ennemi) {
    // A hit reaction under way, on this enemy or another, ends as its timer would end it.
    if (tEnnemiTouche->enabled())
        tEnnemiToucheTimer(tEnnemiTouche);
    allumerLueurs(ennemi, false);
    nbPoints += pvInitiaux(ennemi) * kPointsParPv;
    if (sons)
        jouerSon(mpEnnemiMeurt, volumeSon);
    (estSurPlan2 ? layNiveau2 : layNiveau)->addChild(iExplosion);
    iExplosion->setPosition(ennemi->position());
    iExplosion->setSize(ennemi->size());
    iExplosion->setVisible(true);
    aniExplosion->start();
    for (QObject* enfant : ennemi->childObjects()) {
        // Without its finish event: an enemy's pass would start again on its way out.
        if (auto* a = qobject_cast<ui::Animation*>(enfant)) {
            a->setOnFinish(nullptr);
            a->stop();
        }
    }
    // This deletes the enemy, so it must be the last use of the pointer.
    libererEnnemi(ennemi);
}

// Frees an enemy without leaving dangling pointers: the shared hit-point bar, when attached, goes
// back to layNiveau so it is not deleted with the enemy, and a remembered walk animation that
// belongs to it is forgotten.
void TfMain::libererEnnemi(ui::Image* ennemi) {
    if (recEnergieEnnemi->parent() == ennemi) {
        recEnergieEnnemi->setVisible(false);
        layNiveau->addChild(recEnergieEnnemi);
    }
    if (animationAArreter && animationAArreter->parent() == ennemi)
        animationAArreter = nullptr;
    if (ui::Control* parent = ennemi->parentControl())
        parent->removeChild(ennemi);
    delete ennemi;
}

void TfMain::reactionEnnemi(ui::Image* ennemi, float pv) {
    const int initiaux = pvInitiaux(ennemi);
    // The one shared bar sits 15 above the enemy, centred. Its marker width scales with the hit
    // points left: 2 of 4 on a 40-wide bar gives 20, and max(1, …) keeps the division away from
    // zero.
    ennemi->addChild(recEnergieEnnemi);
    recEnergieEnnemi->setY(-15);
    recEnergieEnnemi->setX((ennemi->width() - recEnergieEnnemi->width()) * 0.5);
    recMarqueurEnergieEnnemi->setWidth(arrondir(pv) * recEnergieEnnemi->width() / std::max(1, initiaux));
    recEnergieEnnemi->setVisible(true);
    // While a reaction is running, only the bar updates; the timer, glow and paused walk stay as
    // they were.
    if (tEnnemiTouche->enabled())
        return;
    if (arrondir(pv) >= 1) {
        animationAArreter = nullptr;
        allumerLueurs(ennemi, true);
        for (QObject* enfant : ennemi->childObjects()) {
            // Every walk axis pauses, but animationAArreter keeps only the last one found and
            // stays null for an enemy that does not walk.
            if (ui::FloatAnimation* a = marche(enfant)) {
                a->setPause(true);
                animationAArreter = a;
            }
        }
    }
    // tEnnemiToucheTimer, one interval later, ends the reaction.
    tEnnemiTouche->setEnabled(true);
}

TCollisionAvec TfMain::toucherEnnemi(ui::Image* ennemi, TCollisionAvec resultat) {
    const float pv = ennemi->tagFloat();
    // Catching the console removes it from the level, and the level name, in lower case, picks
    // which console flag is set. Returning resultat unchanged means it does not count as a hit.
    if (pv == pvConsole) {
        libererEnnemi(ennemi);
        consoleAttrapee = true;
        const QString zone = nomNiveau.toLower();
        if (zone.contains(QLatin1String("foret")))
            aNes = true;
        if (zone.contains(QLatin1String("village")))
            aMS = true;
        if (zone.contains(QLatin1String("jungle")))
            aPC = true;
        if (zone.contains(QLatin1String("grotte")))
            aMD = true;
        if (sons)
            jouerSon(mpGetConsole, volumeSon);
        return resultat;
    }
    if (invincible)
        return resultat;
    oldAnimation = TAnimationJoueur::touche;
    // The hit animation faces the hero's direction: 4 frames over half a second, played once.
    aniPlayer->setAnimationBitmap(direction == TDirection::droite ? playerHit : playerHitGauche);
    aniPlayer->setAnimationCount(4);
    aniPlayer->setDuration(0.5);
    aniPlayer->setLoop(false);
    aniPlayer->start();
    if (arrondir(pv) != pvTraversable)
        enCollisionAvecEnnemi = true;
    nbEnergie -= kPerteEnergie;
    // nbEnergie itself can go below zero, but the marker's width cannot.
    recMarqueurEnergie->setWidth(std::max(0.0f, nbEnergie));
    effetTouche->setEnabled(true);
    invincible = true;
    // Invincibility lasts one tInvincible interval, 2000 ms as created, and only this path returns
    // avecEnnemi.
    tInvincible->setEnabled(true);
    return TCollisionAvec::avecEnnemi;
}

void TfMain::tInvincibleTimer(QObject* /*Sender*/) {
    invincible = false;
    // Disabling the timer makes each invincibility a single shot.
    tInvincible->setEnabled(false);
    effetTouche->setEnabled(false);
}

// Called by the timer or directly from vaincreEnnemi. It returns the glow effect and the bar to
// the window and level, then resumes the walk.
void TfMain::tEnnemiToucheTimer(QObject* /*Sender*/) {
    effetToucheEnnemi->setEnabled(false);
    effetToucheEnnemi->setParent(this);
    tEnnemiTouche->setEnabled(false);
    if (recEnergieEnnemi->isVisible()) {
        recEnergieEnnemi->setVisible(false);
        layNiveau->addChild(recEnergieEnnemi);
    }
    if (!animationAArreter)
        return;
    // During a pause the enemy walks on at the resumption, with everything else.
    if (!enPause)
        tenirEnnemiTouche(false);
    if (auto* ennemi = qobject_cast<ui::Control*>(animationAArreter->parent())) {
        // Only the enemy's second child is turned off, and only when it is an InnerGlowEffect.
        if (ennemi->childCount() >= 2)
            if (auto* lueur = qobject_cast<ui::InnerGlowEffect*>(ennemi->child(1)))
                lueur->setEnabled(false);
    }
    animationAArreter = nullptr;
}

// Every axis of the enemy in its reaction, not only the last one remembered.
void TfMain::tenirEnnemiTouche(bool tenir) {
    if (!animationAArreter)
        return;
    // The remembered animation first, then every walk sibling under the same enemy.
    animationAArreter->setPause(tenir);
    if (auto* ennemi = qobject_cast<ui::Control*>(animationAArreter->parent()))
        for (QObject* enfant : ennemi->childObjects())
            if (ui::FloatAnimation* a = marche(enfant))
                a->setPause(tenir);
}

void TfMain::aniExplosionFinish(ui::Animation* /*Sender*/) {
    iExplosion->setVisible(false);
    // Back on the window root, hidden, ready for the next defeat.
    root()->addChild(iExplosion);
}
