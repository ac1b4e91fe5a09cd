// The movement step and the collision test: the hero against the element images of the plane he is
// on, kind by kind (platforms, bonuses, special objects, blocking decor, enemies), each effect at once.
#include "game/tfmain.h"

#include "game/ugame_collisions.h"
#include "game/usounds.h"
#include "game/vxrtimeline.h"
#include "ui/bitmaplistanimation.h"
#include "ui/floatanimation.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/mediaplayer.h"
#include "ui/rectangle.h"

namespace {

// Replaces the end-of-level hint while the level needs the console and it is not yet caught.
const QString kBesoinConsole = QStringLiteral("You need to get the console...");

// Special objects by their TagFloat.
constexpr float kSpecialFinNiveau = 1;
constexpr float kSpecialMusiqueBoss = 2;
constexpr float kSpecialMasque = 3;

// Off its container first, so the scene forgets it whole before it is freed.
void liberer(ui::Control* controle) {
    if (ui::Control* parent = controle->parentControl())
        parent->removeChild(controle);
    delete controle;
}

// Moves the control only when it has another parent, so calling it on each tick adds nothing
// twice.
void confier(ui::Control* parent, ui::Control* enfant) {
    if (enfant->parentControl() != parent)
        parent->addChild(enfant);
}

} // namespace

void TfMain::deplacerJoueur() {
    // The bounds are worked out before the test, which reads the hero's current position.
    calculerBornes();
    const TCollisionAvec resultat = testerCollisions();
    if (resultat == TCollisionAvec::avecDecor) {
        // A horizontal block stops the fall or rise; vertical speed is kept otherwise.
        if (estBlocHorizontal(nomDecorTouche, estSurPlan2 ? recDecorBloquant2 : recDecorBloquant))
            vitesseY = 0;
        // nomDecorTouche ends in "<:" or ">:" (see toucherDecorBloquant): walking stops only when
        // the hero faces the side he is held on.
        if ((nomDecorTouche.contains(u'>') && direction == TDirection::droite) ||
            (nomDecorTouche.contains(u'<') && direction == TDirection::gauche))
            vitesseX = 0;
        if (layZoneJeu->align() == ui::Align::Client)
            deplacementBornerX();
    } else if (enCollisionAvecEnnemi) {
        if (sons)
            jouerSon(MediaTouche, volumeSon);
    } else {
        // The level scrolls only when neither decor nor an enemy holds the hero.
        deplacerNiveaux();
    }
}

// Each test runs in turn and a later hit overwrites the result: decor over special over bonus over
// platform, and the enemy test has the last word.
TCollisionAvec TfMain::testerCollisions() {
    TCollisionAvec resultat = TCollisionAvec::pasDeCollision;
    const QPoint p = getPositionJoueur();
    // While vitesseY is negative no platform catches the hero, so he can jump up through one.
    if (vitesseY < 0) {
        enCollisionAvecPlateforme = false;
    } else {
        const TCollision c =
            detecterCollisionPlateforme(p, playerHitBox, estSurPlan2 ? recPlateforme2 : recPlateforme);
        enCollisionAvecPlateforme = c.enCollision;
        // Touching another platform, or none, forgets the carrier, so suivrePlateforme measures
        // anew from the next one.
        if (c.objet != plateformePortante_)
            plateformePortante_ = nullptr;
        if (c.enCollision) {
            resultat = TCollisionAvec::avecPlateforme;
            porterParPlateforme(c.objet);
        }
    }
    if (!enCollisionAvecPlateforme) {
        oldPlateformePosX = 0;
        plateformePortante_ = nullptr;
    }
    if (ramasserBonus(p))
        resultat = TCollisionAvec::avecBonus;
    if (toucherSpecial(p))
        resultat = TCollisionAvec::avecSpecial;
    if (toucherDecorBloquant(p))
        resultat = TCollisionAvec::avecDecor;
    return testerCollisionsEnnemis(p, resultat);
}

void TfMain::porterParPlateforme(ui::Image* q) {
    direction = oldDirection;
    setAnimationPrecedente();
    // tag holds the platform's style, tagFloat an offset down from its top.
    const auto style = static_cast<TPlateformeStyle>(q->tag());
    // A platform with no offset, or one that falls, ends the jump.
    if (q->tagFloat() == 0 || style == TPlateformeStyle::tombe)
        enSaut = false;
    // Only one fall runs at a time: while it runs, landing on another falling platform does not
    // drop it.
    if (style == TPlateformeStyle::tombe && !aniPlateformeTombe->isRunning)
        faireTomberPlateforme(q);
    // The feet go to the platform's top plus its offset: y 300, offset 8 and a 48-pixel hero give
    // 260.
    joueur->setY(q->y() + q->tagFloat() - joueur->height());
    // aniPoussiereJouee keeps the landing dust to once per landing instead of once per tick.
    if (!aniPoussiereJouee) {
        joueurPoussiere->setVisible(true);
        joueurPoussiere->setPosition(QPointF(joueur->x(), joueur->y() + 2));
        aniPoussiere->setAnimationCount(6);
        aniPoussiere->setDuration(0.6);
        aniPoussiere->setAnimationBitmap(dustLand);
        aniPoussiereJouee = true;
        aniPoussiere->start();
    }
    // A platform moves when its first child is a float animation; while a decor holds the hero it
    // is not followed.
    auto* mouvement = q->childCount() > 0 && nomDecorTouche.isEmpty()
                          ? qobject_cast<ui::FloatAnimation*>(q->child(0))
                          : nullptr;
    if (mouvement)
        suivrePlateforme(q, mouvement->propertyName().toLower());
    vitesseY = 0;
}

// The platform dips, rocks on its centre one way and the other, dips again, then drops below the
// level; the tick frees it afterwards. The rocking is a turn, not a move, so the hero standing on it
// and the view stay put.
void TfMain::faireTomberPlateforme(ui::Image* q) {
    aniPlateformeTombeJouee = true;
    ui::Control* conteneur = q->parentControl();
    // Its container, index among the children and height are kept so restaurerPlateformesTombees
    // can put it back; nothing is parked yet.
    plateformesTombees_.push_back(
        {q, conteneur, conteneur ? int(conteneur->childObjects().indexOf(q)) : 0, q->y(), nullptr});
    q->addChild(aniPlateformeTombe);
    // Drops the steps of any earlier fall before this one's are added.
    aniPlateformeTombe->clear();
    const auto y = float(q->y());
    TVXRStep secousse;
    secousse.duration = 0.1f;
    secousse.propertyName = QStringLiteral("Position.y");
    secousse.startValue = y;
    // A 3-pixel dip that autoReverse brings back up.
    secousse.stopValue = y + 3;
    secousse.autoReverse = true;
    TVXRStep bascule;
    bascule.duration = 0.05f;
    bascule.propertyName = QStringLiteral("RotationAngle");
    bascule.autoReverse = true;
    aniPlateformeTombe->addStep(secousse);
    // Tilts to 3 degrees and back, then to -3 and back.
    for (const float angle : {3.0f, -3.0f}) {
        bascule.stopValue = angle;
        aniPlateformeTombe->addStep(bascule);
    }
    aniPlateformeTombe->addStep(secousse);
    TVXRStep chute;
    chute.duration = 1.0f;
    chute.propertyName = QStringLiteral("Position.y");
    chute.startValue = y;
    // The fall ends 64 pixels below the level: a 640-pixel level gives 704.
    chute.stopValue = float(layNiveau->height() + 64);
    chute.interpolation = ui::Interpolation::Sinusoidal;
    aniPlateformeTombe->addStep(chute);
    aniPlateformeTombe->run();
}

// Undone in the reverse order of the falls, so that each platform takes its old place among its
// container's children again, level and at its height from before the fall.
void TfMain::restaurerPlateformesTombees() {
    rappelerChutePlateforme();
    for (auto t = plateformesTombees_.rbegin(); t != plateformesTombees_.rend(); ++t) {
        // A parked platform is handed back to its container at its recorded index.
        if (t->garee && t->conteneur)
            t->conteneur->insertChild(t->indice, t->garee.release());
        if (t->image) {
            t->image->setY(t->y);
            t->image->setRotationAngle(0);
        }
    }
    plateformesTombees_.clear();
}

// Drops the records without restoring anything.
void TfMain::oublierPlateformesTombees() {
    plateformesTombees_.clear();
}

// A moving platform carries the hero; the level follows a horizontal move unless the view is held.
void TfMain::suivrePlateforme(ui::Image* q, const QString& propriete) {
    if (propriete == QLatin1String("position.x")) {
        // The offset is measured from this platform's own last place, not another's.
        if (plateformePortante_ != q) {
            plateformePortante_ = q;
            oldPlateformePosX = float(q->x());
        }
        // The platform's move since the last tick: from x 100 to 104, the hero moves 4 right.
        const float dx = float(q->x()) - oldPlateformePosX;
        joueur->setX(joueur->x() + dx);
        // With the view held at neither edge, the level, plane 2, the front decor and the layers
        // shift by -dx, keeping the hero still on screen.
        if (!bornerAGauche && !bornerADroite) {
            layNiveau->setX(layNiveau->x() - dx);
            layNiveau2->setX(layNiveau->x());
            recDecorDevant->setX(layNiveau->x());
            deplacerScrollings(TAxes::x, -dx, 0, true);
        }
        oldPlateformePosX = float(q->x());
    } else if (propriete == QLatin1String("position.y")) {
        // A vertical carrier keeps the hero's feet on its top, without the offset
        // porterParPlateforme adds.
        joueur->setY(q->y() - joueur->height());
    }
}

bool TfMain::ramasserBonus(QPoint p) {
    const TCollision c = detecterCollision(p, playerHitBox, estSurPlan2 ? recBonus2 : recBonus, true);
    if (!c.enCollision)
        return false;
    ui::Image* b = c.objet;
    // The sparkle goes onto the hero's plane, over the bonus's place and size.
    confier(estSurPlan2 ? layNiveau2 : layNiveau, iParticuleBonus);
    iParticuleBonus->setPosition(b->position());
    iParticuleBonus->setSize(b->size());
    iParticuleBonus->setVisible(true);
    aniParticuleBonus->start();
    // tagString picks the kind: "1" counts a diamond, "2" is food worth tag points, "3" a life;
    // any other kind only sparkles and vanishes.
    const QString sorte = b->tagString();
    if (sorte == QLatin1String("1")) {
        if (sons)
            jouerSon(MediaBonusDiamant, volumeSon);
        ++nbBonus;
    } else if (sorte == QLatin1String("2")) {
        if (sons)
            jouerSon(MediaBonusNourriture, volumeSon);
        mangerNourriture(b->tag());
    } else if (sorte == QLatin1String("3")) {
        ++nbVie;
        if (sons)
            jouerSon(mpVie, volumeSon);
    }
    // The bonus is freed at once, so the next tick cannot collect it again.
    liberer(b);
    return true;
}

// Food fills the gauge by 25 per point, never past the gauge frame's inside.
void TfMain::mangerNourriture(int points) {
    // A full gauge ignores food, yet the bonus is still taken.
    if (nbEnergie >= maxEnergie)
        return;
    // Two points add 50.
    nbEnergie += float(points) * 25;
    // Four pixels of the frame stay clear: a 200-pixel frame and energy 198 give a marker and
    // energy of 196; energy 190 stays 190.
    if (nbEnergie + 4 < recEnergie->width()) {
        recMarqueurEnergie->setWidth(nbEnergie);
    } else {
        recMarqueurEnergie->setWidth(recEnergie->width() - 4);
        nbEnergie = float(recMarqueurEnergie->width());
    }
}

bool TfMain::toucherSpecial(QPoint p) {
    ui::Rectangle* conteneur = estSurPlan2 ? recSpeciaux2 : recSpeciaux;
    const TCollision c = detecterCollision(p, playerHitBox, conteneur, false);
    if (!c.enCollision) {
        recInfoSpecial->setVisible(false);
        // Hidden and back on the play area, so the panel does not move with either plane.
        confier(layZoneJeu, recInfoSpecial);
        // A faded mask shows again once the hero has left it.
        for (ui::Control* s : conteneur->childControls()) {
            if (s->opacity() == 0)
                s->setOpacity(1);
        }
        return false;
    }
    ui::Image* s = c.objet;
    confier(estSurPlan2 ? layNiveau2 : layNiveau, recInfoSpecial);
    if (s->tagFloat() == kSpecialMasque) {
        // Fades only from full opacity, so each later tick inside it does not restart the fade.
        if (s->opacity() == 1)
            ui::animateFloat(s, QStringLiteral("Opacity"), 0, 0.4);
    } else if (s->tagFloat() == kSpecialMusiqueBoss) {
        // Happens once: the level's music stops even when music is off, and the boss music plays
        // only when it is on.
        if (!musiqueChangee) {
            MediaMusique->stop();
            musiqueChangee = true;
            if (musiques)
                jouerSon(MediaMusiqueBoss, volumeMusique);
        }
    } else {
        afficherMessageSpecial(p, s);
    }
    return true;
}

void TfMain::afficherMessageSpecial(QPoint p, const ui::Image* s) {
    recInfoSpecial->setX(p.x());
    // Ten pixels above the hero if there is room, else ten below: p.y 50 and a panel 80 high give
    // -40, so the panel goes to 60.
    const double y = p.y() - 10 - recInfoSpecial->height();
    recInfoSpecial->setY(y > 0 ? y : p.y() + 10);
    recInfoSpecial->setVisible(true);
    recInfoSpecial->bringToFront();
    lblInfoSpecial->setText(s->hint());
    // The panel carries the special's tags along with its hint.
    recInfoSpecial->setTagString(s->tagString());
    recInfoSpecial->setTag(s->tag());
    if (s->tagFloat() == kSpecialFinNiveau && needConsole && !consoleAttrapee)
        lblInfoSpecial->setText(kBesoinConsole);
}

// nomDecorTouche remembers which element holds the hero and from which side ("<:" facing left).
bool TfMain::toucherDecorBloquant(QPoint p) {
    const TCollision c =
        detecterCollision(p, playerHitBox, estSurPlan2 ? recDecorBloquant2 : recDecorBloquant, false);
    // During a change of plane no decor blocks, and the remembered element is forgotten.
    if (!c.enCollision || basculePlanEnCours) {
        nomDecorTouche.clear();
        return false;
    }
    const ui::Image* d = c.objet;
    enCollisionAvecEnnemi = false;
    const QString n = d->name();
    if (direction == TDirection::gauche) {
        // Facing left, the hero is held when nothing holds him yet or this element holds him on
        // the left, and his x is at or left of its right edge.
        if ((nomDecorTouche.isEmpty() || nomDecorTouche.contains(n + u'<')) && p.x() <= d->x() + d->width()) {
            nomDecorTouche = n + QStringLiteral("<:");
            return true;
        }
    } else if ((nomDecorTouche.isEmpty() || nomDecorTouche.contains(n + u'>')) &&
               p.x() + joueur->width() >= d->x() - TileSize + 1) {
        nomDecorTouche = n + QStringLiteral(">:");
        return true;
    }
    // Facing away from the remembered side frees him but keeps nomDecorTouche.
    return false;
}

void TfMain::aniParticuleBonusFinish(ui::Animation* /*Sender*/) {
    iParticuleBonus->setVisible(false);
    // Back on root, so the sparkle is not left on a plane between pickups.
    confier(root(), iParticuleBonus);
}

// The sparkle stays square and grows around its centre.
void TfMain::aniParticuleBonusProcess(ui::Animation* /*Sender*/) {
    // d is half the width over height: 40 by 30 moves 5 up and 5 left and makes the height 40.
    const double d = (iParticuleBonus->width() - iParticuleBonus->height()) * 0.5;
    iParticuleBonus->setPosition(QPointF(iParticuleBonus->x() - d, iParticuleBonus->y() - d));
    iParticuleBonus->setHeight(iParticuleBonus->width());
}
