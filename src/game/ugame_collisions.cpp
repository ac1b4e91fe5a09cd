/*
 * Hit tests run each tick over a container's element images. The mover's box, built from its point
 * and hit box, is compared with each image's box, read from the image's hint or its bounds, and
 * the first overlap wins. Platform tests also set the shared enSaut, enMontee and enDescente flags
 * and report a slope's surface depth. The same walk over the children starts, stops or pauses
 * animations.
 */
#include "game/ugame_collisions.h"

#include "game/uarrondi.h"
#include "game/ugame.h"
#include "ui/animation.h"
#include "ui/image.h"

#include <climits>

namespace {

struct Boite {
    int gauche = 0;
    int haut = 0;
    int largeur = 0;
    int hauteur = 0;
};

// Sums are taken in 64 bits and edges are exclusive: a box at 0 of width 10 and one starting at 10
// do not overlap.
bool chevauchent(const Boite& a, const Boite& b) {
    if (a.largeur <= 0 || a.hauteur <= 0 || b.largeur <= 0 || b.hauteur <= 0)
        return false;
    const qint64 aDroite = qint64(a.gauche) + a.largeur, aBas = qint64(a.haut) + a.hauteur;
    const qint64 bDroite = qint64(b.gauche) + b.largeur, bBas = qint64(b.haut) + b.hauteur;
    return a.gauche < bDroite && aDroite > b.gauche && a.haut < bBas && aBas > b.haut;
}

// One integer field of a hit box text, read leniently: blanks around, an optional sign, digits;
// anything else, or a value outside int, counts 0.
int champEntier(const QString& t, qsizetype debut, qsizetype fin) {
    while (debut < fin && t.at(debut).isSpace())
        ++debut;
    while (fin > debut && t.at(fin - 1).isSpace())
        --fin;
    bool negatif = false;
    if (debut < fin && (t.at(debut) == u'-' || t.at(debut) == u'+'))
        negatif = t.at(debut++) == u'-';
    if (debut == fin)
        return 0;
    qint64 v = 0;
    for (qsizetype i = debut; i < fin; ++i) {
        const char16_t c = t.at(i).unicode();
        if (c < u'0' || c > u'9')
            return 0;
        v = v * 10 + (c - u'0');
        // The magnitude may reach INT_MAX + 1 so that INT_MIN still reads; a longer run of digits
        // stops here before the 64-bit value can grow further.
        if (v > qint64(INT_MAX) + 1)
            return 0;
    }
    v = negatif ? -v : v;
    return v < INT_MIN || v > INT_MAX ? 0 : int(v);
}

// Reads "x:y:w:h" without allocating: this runs for every element on every tick.
void lireChamps(const QString& texte, int champs[4]) {
    qsizetype debut = 0;
    for (int i = 0; i < 4; ++i) {
        // After the last ':' debut lies past the end, so the missing fields read 0: "5:6" gives 5,
        // 6, 0, 0.
        if (debut > texte.size()) {
            champs[i] = 0;
            continue;
        }
        qsizetype fin = texte.indexOf(u':', debut);
        if (fin < 0)
            fin = texte.size();
        champs[i] = champEntier(texte, debut, fin);
        debut = fin + 1;
    }
}

Boite boiteElement(const ui::Control& e) {
    const QString& hint = e.hint();
    if (!hint.contains(u':'))
        return {arrondir(e.x()), arrondir(e.y()), arrondir(e.width()), arrondir(e.height())};
    int f[4];
    lireChamps(hint, f);
    // Offsets are added before rounding; width and height are used as written.
    return {arrondir(e.x() + f[0]), arrondir(e.y() + f[1]), f[2], f[3]};
}

Boite boiteMobile(QPoint p, const QRect& box) {
    return {p.x() + box.left(), p.y() + box.top(), box.width(), box.height()};
}

ui::Animation* premiereAnimation(const ui::Control& image) {
    return image.childCount() > 0 ? qobject_cast<ui::Animation*>(image.child(0)) : nullptr;
}

} // namespace

TCollision detecterCollision(QPoint point, const QRect& hitBox, const ui::Control* conteneur,
                             bool arreterAnimation) {
    TCollision r;
    if (!conteneur)
        return r;
    const Boite mobile = boiteMobile(point, hitBox);
    for (ui::Control* enfant : conteneur->childControls()) {
        auto* image = qobject_cast<ui::Image*>(enfant);
        if (!image || !chevauchent(mobile, boiteElement(*image)))
            continue;
        r.enCollision = true;
        r.objet = image;
        if (arreterAnimation) {
            if (ui::Animation* a = premiereAnimation(*image))
                a->stopAtCurrent();
        }
        // Only the first image hit is reported and stopped; later children are not tested.
        break;
    }
    return r;
}

TCollision detecterCollisionPlateforme(QPoint point, const QRect& hitBox, const ui::Control* conteneur) {
    TCollision r;
    if (!conteneur)
        return r;
    for (ui::Control* enfant : conteneur->childControls()) {
        auto* image = qobject_cast<ui::Image*>(enfant);
        if (!image)
            continue;
        const TCollisionPlateforme t = testerPlateforme(point, hitBox, image);
        if (!t.enCollision)
            continue;
        r.enCollision = true;
        r.objet = image;
        // The surface depth reaches the caller through the platform's TagFloat; flat platforms
        // give 0.
        image->setTagFloat(float(t.value));
        break;
    }
    return r;
}

namespace {

// A slope carries a jumping mover only once its foot line has reached the surface (and its point is
// not below it); a walking one whenever `porte` holds.
TCollisionPlateforme surPente(double surface, int pied, int pointY, int valeur, bool porte) {
    // A landing clears enSaut, so the next tick treats the mover as walking on the slope.
    if (enSaut) {
        if (pied >= surface && pointY <= surface) {
            enSaut = false;
            return {true, valeur};
        }
        return {};
    }
    return porte ? TCollisionPlateforme{true, valeur} : TCollisionPlateforme{};
}

} // namespace

TCollisionPlateforme testerPlateforme(QPoint point, const QRect& hitBox, const ui::Image* plateforme) {
    if (!plateforme)
        return {};
    const ui::Image& I = *plateforme;
    const int L = point.x() + hitBox.left();
    // F is the foot line, the point's Y plus the box height; the box's top offset is not added.
    // The foot may sit one pixel below the platform's bottom and still count as inside.
    const int F = point.y() + hitBox.height();
    const bool dedans = L + hitBox.width() > I.x() && L < I.x() + I.width() && F > I.y() &&
                        F - 1 <= I.y() + I.height() && I.opacity() > 0.3;
    const auto style = static_cast<TPlateformeStyle>(I.tag());
    // Flat and falling platforms clear both slope flags whether or not the mover is inside.
    if (style == TPlateformeStyle::horizontal || style == TPlateformeStyle::tombe) {
        enMontee = false;
        enDescente = false;
        return {dedans, 0};
    }
    if (!dedans)
        return {};
    // off is the mover's left edge from the platform's left side. Platform at y 100, height 40,
    // off 10: a descending surface lies at 110, depth 10; a rising one at 130, depth 30.
    const int off = arrondir(L - I.x());
    if (style == TPlateformeStyle::descend) {
        enDescente = true;
        return surPente(I.y() + off, F, point.y(), off, off >= 1);
    }
    if (style == TPlateformeStyle::monte) {
        enMontee = true;
        return surPente(I.y() + I.height() - off, F, point.y(), arrondir(I.height() - off), off >= 0);
    }
    // Style tourne, or any other tag, carries the mover with depth 0 and leaves the slope flags
    // unchanged.
    return {true, 0};
}

void mettreEnPauseAnimations(const ui::Control* conteneur, bool pause) {
    if (!conteneur)
        return;
    for (ui::Control* enfant : conteneur->childControls()) {
        if (!qobject_cast<ui::Image*>(enfant))
            continue;
        // Every animation child of an image is switched, not only the first.
        for (QObject* o : enfant->childObjects()) {
            if (auto* a = qobject_cast<ui::Animation*>(o))
                a->setPause(pause);
        }
    }
}

void gererAnimationsVisibles(const ui::Control* conteneur, float xMin, float xMax) {
    if (!conteneur)
        return;
    for (ui::Control* enfant : conteneur->childControls()) {
        ui::Animation* a = qobject_cast<ui::Image*>(enfant) ? premiereAnimation(*enfant) : nullptr;
        if (!a)
            continue;
        const double x = enfant->x();
        // Only the image's left X is tested, inclusively, so an image starting just left of xMin
        // stops even if part of it shows.
        if (x >= xMin && x <= xMax) {
            if (!a->running())
                a->start();
        } else if (a->running()) {
            a->stopAtCurrent();
        }
    }
}

bool estBlocHorizontal(const QString& enregistrement, const ui::Control* conteneur) {
    if (!conteneur)
        return false;
    // With no '<' and no '>', indexOf gives -1 and left(-1) keeps the whole text as the name.
    const qsizetype fin =
        enregistrement.contains(u'<') ? enregistrement.indexOf(u'<') : enregistrement.indexOf(u'>');
    const QString nom = enregistrement.left(fin);
    for (ui::Control* enfant : conteneur->childControls()) {
        if (enfant->name() == nom)
            return enfant->width() > enfant->height();
    }
    return false;
}
