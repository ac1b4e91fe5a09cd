/*
 * Builds a walkable model of a level from its parsed text and image manifest, then steps a hero
 * through it one tick at a time. construireNiveau fills, for each of the two planes, platforms
 * (one copy per step of a moving platform's path), blocking walls, 64-pixel column indexes over
 * both, and the targets the hero can reach (doors, teleports, map exits, bonuses, consoles). tick
 * then applies gravity, jumps and plane switches, keys, landing and wall holding to an Etat in
 * that order, and mort reports a fall below the level. Collision lookups go through the column
 * indexes, so indexer must run after the platforms and walls of a plane are placed.
 */
#include "route/monde.h"

#include "game/mouvementjoueur.h"
#include "game/movementtext.h"
#include "game/placement.h"
#include "game/uarrondi.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace route {

namespace mj = mouvementJoueur;

// Bonus targets carry their display name in niveau; doors fall through the switch to the default
// text.
QString Cible::nom() const {
    switch (sorte) {
    case Sorte::console:
        return QStringLiteral("the console");
    case Sorte::sortieCarte:
        return QStringLiteral("the map exit");
    case Sorte::teleport:
        return QStringLiteral("a teleport");
    case Sorte::bonus:
        return niveau;
    case Sorte::porte:
        break;
    }
    return QStringLiteral("the door to ") + niveau;
}

// An unreadable file gives an empty map. Sizes are per frame: a 128×64 sheet with 4 frames and 2
// rows is stored as 32×32 under its lowercased name; frames and rows below 1 count as 1.
Tailles lireTailles(const QString& manifeste) {
    Tailles t;
    QFile f(manifeste);
    if (!f.open(QIODevice::ReadOnly))
        return t;
    const QJsonArray pictures =
        QJsonDocument::fromJson(f.readAll()).object().value(QLatin1String("pictures")).toArray();
    for (const QJsonValue& v : pictures) {
        const QJsonObject o = v.toObject();
        const int frames = std::max(1, o.value(QLatin1String("frames")).toInt(1));
        const int rows = std::max(1, o.value(QLatin1String("rows")).toInt(1));
        t.insert(o.value(QLatin1String("name")).toString().toLower(),
                 QSize(o.value(QLatin1String("width")).toInt() / frames,
                       o.value(QLatin1String("height")).toInt() / rows));
    }
    return t;
}

namespace {

// Lookup ignores case and a ".png" ending; an image missing from the manifest is taken as 32×32.
QSize taille(const Tailles& tailles, QString image) {
    image = image.toLower();
    if (image.endsWith(QLatin1String(".png")))
        image.chop(4);
    return tailles.value(image, QSize(32, 32));
}

// The placement's line Y is the bottom edge, so the box rises by its height from there.
QRect placer(const TPlacement& p, int tuile, QSize s) {
    return QRect(placementX(p, tuile), placementLigneY(p, tuile) - s.height(), s.width(), s.height());
}

// A moving platform stands, for the check, at every tile (every half tile up and down) of its path: the
// player may wait for it anywhere.
std::vector<QPoint> pasDuChemin(const QString& animation, int tuile) {
    // The origin is always the first offset, so a still platform or an unknown axis yields just
    // one position.
    const TMouvement m = lireMouvement(animation);
    std::vector<QPoint> pas{QPoint(0, 0)};
    if (m.axe != TAxeMouvement::x && m.axe != TAxeMouvement::y && m.axe != TAxeMouvement::xy)
        return pas;
    // Horizontal paths step a whole tile, vertical and diagonal ones half a tile; with tile 32 and
    // distance 3 on y that is 96 pixels in 16-pixel steps, giving offsets 16, 32 … 96 after the
    // origin. A negative distance walks the other way.
    const int pixels = m.distance * tuile, pasPx = m.axe == TAxeMouvement::x ? tuile : tuile / 2;
    const int n = std::abs(pixels) / pasPx;
    for (int i = 1; i <= n; ++i) {
        const int d = (pixels < 0 ? -i : i) * pasPx;
        pas.push_back(m.axe == TAxeMouvement::x   ? QPoint(d, 0)
                      : m.axe == TAxeMouvement::y ? QPoint(0, d)
                                                  : QPoint(d, d));
    }
    return pas;
}

// Each box is listed in every 64-pixel column it spans plus one spare column on each side: left
// 100, width 50 gives columns 0 through 3.
void indexer(Plan& p) {
    auto colonnes = [](const QRect& r, auto&& f) {
        for (int c = r.left() / 64 - 1; c <= (r.left() + r.width()) / 64 + 1; ++c)
            f(c);
    };
    for (int i = 0; i < int(p.plateformes.size()); ++i)
        colonnes(p.plateformes[std::size_t(i)].boite, [&](int c) { p.parColonne[c].push_back(i); });
    for (int i = 0; i < int(p.murs.size()); ++i)
        colonnes(p.murs[std::size_t(i)], [&](int c) { p.mursParColonne[c].push_back(i); });
}

// groupes is shared across both planes so every moving platform gets its own group number; all
// copies of one path carry it, while still platforms get -1.
void placerPlateformes(const TNiveauTexte& n, const QString& texte, Plan& plan, int& groupes) {
    for (const TPlacement& p : lirePlacements(texte)) {
        // Placements whose index is outside the level's platform table are dropped.
        if (p.index < 0 || p.index >= n.plateformes.size())
            continue;
        const TPlateforme& t = n.plateformes.at(p.index);
        if (t.style == TPlateformeStyle::tourne) // play never stands the hero on these
            continue;
        const QRect base = placer(p, n.tileSize, QSize(t.width, t.height));
        const std::vector<QPoint> pas = pasDuChemin(t.animation, n.tileSize);
        const int groupe = pas.size() > 1 ? groupes++ : -1;
        for (const QPoint& d : pas)
            plan.plateformes.push_back(Plateforme{base.translated(d), t.style, groupe});
    }
}

// Only decors flagged as blocking become walls; a vertical one is a tile wide and its width tall,
// a horizontal one the reverse.
void placerMurs(const TNiveauTexte& n, const QString& texte, Plan& plan) {
    for (const TPlacement& p : lirePlacements(texte)) {
        if (p.index < 0 || p.index >= n.decorsTileset.size())
            continue;
        const TDecorFromTile& d = n.decorsTileset.at(p.index);
        if (d.bloquer)
            plan.murs.push_back(
                placer(p, n.tileSize, d.vertical ? QSize(n.tileSize, d.width) : QSize(d.width, n.tileSize)));
    }
}

// A door's text "Level;column;row;plane" or "Level"; a teleport's "goto:column:row:plane".
void lireAction(const QString& action, Cible& c) {
    // The text is lowercased first, so a door's level name comes out lowercase.
    const QString a = action.toLower();
    if (a == QLatin1String("map")) {
        c.sorte = Sorte::sortieCarte;
        return;
    }
    const bool teleport = a.startsWith(QLatin1String("goto:"));
    const QStringList f = teleport ? a.mid(5).split(u':') : a.split(u';');
    c.sorte = teleport ? Sorte::teleport : Sorte::porte;
    if (!teleport)
        c.niveau = f.value(0);
    // Coordinates start at the first field for a teleport and after the level name for a door;
    // with fewer than three of them the target keeps its default arrival.
    const int d = teleport ? 0 : 1;
    if (f.size() >= d + 3) {
        c.colonne = f.at(d).toInt();
        c.ligne = f.at(d + 1).toInt();
        // Only a plane value of 2 means the back plane.
        c.planArrivee = f.at(d + 2).toInt() == 2 ? 1 : 0;
    }
}

// Targets of one plane are appended to the level's shared list, tagged with that plane.
void placerCibles(const TNiveauTexte& n, const Tailles& tailles, int plan, Niveau& niveau) {
    const TPlanTexte& t = plan == 0 ? n.niveau : n.niveau2;
    for (const TPlacement& p : lirePlacements(t.speciaux)) {
        if (p.index < 0 || p.index >= n.speciaux.size())
            continue;
        const TSpecial& s = n.speciaux.at(p.index);
        const QString a = s.niveauSuivant.toLower();
        // Foreground masks, music triggers and specials leading to "none" or a store are not
        // places to walk to.
        if (s.masquerPremierPlan || s.musique || a == QLatin1String("none") ||
            a.startsWith(QLatin1String("store:")))
            continue;
        Cible c;
        c.plan = plan;
        c.boite = placer(p, n.tileSize, taille(tailles, s.image));
        lireAction(s.niveauSuivant, c);
        niveau.cibles.append(c);
    }
    static const char* const sortes[] = {"a bonus", "a diamond", "food", "a life"};
    for (const TPlacement& p : lirePlacements(t.bonus)) {
        if (p.index < 0 || p.index >= n.bonus.size())
            continue;
        const TBonus& b = n.bonus.at(p.index);
        Cible c{Sorte::bonus, plan, placer(p, n.tileSize, taille(tailles, b.image)), {}, -1, -1, 0};
        // Bonus types 1 to 3 name a diamond, food or a life; any other type is a plain bonus.
        c.niveau = QLatin1String(sortes[b.typeBonus >= 1 && b.typeBonus <= 3 ? b.typeBonus : 0]);
        niveau.cibles.append(c);
    }
    // Enemies are read from the common, normal and hard lists alike, and only those whose pv
    // equals pvConsole are kept, as consoles.
    for (const QString* texte : {&t.ennemis, &t.ennemisNormal, &t.ennemisDifficile}) {
        for (const TPlacement& p : lirePlacements(*texte, true)) {
            if (p.index < 0 || p.index >= n.ennemis.size() || n.ennemis.at(p.index).pv != pvConsole)
                continue;
            const TEnnemi& e = n.ennemis.at(p.index);
            const QRect image = placer(p, n.tileSize, taille(tailles, e.image1));
            QRect boite = image;
            // A hit box with a colon replaces the image box, offset from the image's top left
            // corner.
            if (e.hitBox.contains(u':')) {
                const QRect h = lireHitBox(e.hitBox);
                boite = QRect(image.topLeft() + h.topLeft(), h.size());
            }
            // It bobs or drifts along its movement: any point of the way counts.
            for (const QPoint& d : pasDuChemin(e.deplacement, n.tileSize))
                boite = boite.united(boite.translated(d));
            niveau.cibles.append(Cible{Sorte::console, plan, boite, {}, -1, -1, 0});
        }
    }
}

} // namespace

// The start height sits 4 pixels above the start tile's top.
Niveau construireNiveau(const TNiveauTexte& n, const Tailles& tailles) {
    Niveau niveau;
    niveau.nom = n.nomNiveau.toLower();
    niveau.tuile = n.tileSize;
    niveau.largeur = n.width * n.tileSize;
    niveau.hauteur = n.height * n.tileSize;
    niveau.gravite = float(n.gravity);
    niveau.hitBox = n.playerHitBox;
    niveau.besoinConsole = n.needConsole;
    niveau.departX = double(n.playerStartPosX) * n.tileSize;
    niveau.departY = double(n.playerStartPosY) * n.tileSize - 4;
    int groupes = 0;
    for (int plan = 0; plan < 2; ++plan) {
        const TPlanTexte& t = plan == 0 ? n.niveau : n.niveau2;
        placerPlateformes(n, t.plateformes, niveau.plans[std::size_t(plan)], groupes);
        placerMurs(n, t.decorFromTileSet, niveau.plans[std::size_t(plan)]);
        // Indexing follows placing because it reads the finished platform and wall lists of the
        // plane.
        indexer(niveau.plans[std::size_t(plan)]);
        placerCibles(n, tailles, plan, niveau);
    }
    return niveau;
}

// Position is rounded before the hit box offset is added.
QRect Etat::boite(const QRect& hitBox) const {
    return QRect(arrondir(x) + hitBox.left(), arrondir(y) + hitBox.top(), hitBox.width(), hitBox.height());
}

namespace {

// Empty boxes never overlap anything, and boxes that only share an edge do not count.
bool chevauchent(const QRect& a, const QRect& b) {
    return a.width() > 0 && a.height() > 0 && b.width() > 0 && b.height() > 0 &&
           a.left() < b.left() + b.width() && a.left() + a.width() > b.left() &&
           a.top() < b.top() + b.height() && a.top() + a.height() > b.top();
}

// porte tells whether the platform carries him; valeur is the depth below the platform's top where
// his feet rest.
struct Porte {
    bool porte = false;
    int valeur = 0;
};

// As play tests one platform (ugame_collisions.cpp), flags included.
Porte testerPlateforme(QPoint p, const QRect& hb, const Plateforme& pl, Etat& e) {
    // L is his hit box's left edge and F the y of his feet; he is inside when he overlaps
    // horizontally and his feet lie below the top and no lower than one pixel past the bottom.
    const QRect& I = pl.boite;
    const int L = p.x() + hb.left();
    const int F = p.y() + hb.height();
    const bool dedans =
        L + hb.width() > I.x() && L < I.x() + I.width() && F > I.y() && F - 1 <= I.y() + I.height();
    // Flat and falling platforms clear both slope flags whenever they are tested, hit or not, and
    // carry him at their top.
    if (pl.style == TPlateformeStyle::horizontal || pl.style == TPlateformeStyle::tombe) {
        e.enMontee = e.enDescente = false;
        return {dedans, 0};
    }
    if (!dedans)
        return {};
    const int off = L - I.x();
    const bool descend = pl.style == TPlateformeStyle::descend;
    (descend ? e.enDescente : e.enMontee) = true;
    // The surface follows his offset along the slope: a rising one 32 tall at top 100 with offset
    // 10 gives depth 22, surface 122.
    const double surface = descend ? I.y() + off : I.y() + I.height() - off;
    const int valeur = descend ? off : I.height() - off;
    // While jumping he lands only when the surface lies between his head and feet, and landing
    // ends the jump.
    if (e.enSaut) {
        if (F >= surface && p.y() <= surface) {
            e.enSaut = false;
            return {true, valeur};
        }
        return {};
    }
    // Standing on a descending slope needs an offset of at least one pixel; a rising one accepts
    // zero.
    return (descend ? off >= 1 : off >= 0) ? Porte{true, valeur} : Porte{};
}

// The first platform in play's order that carries him. Platforms far from him only clear the slope flags,
// which a flat one before the hit does too; so the nearby ones, taken in order, decide.
void poserSurPlateforme(const Niveau& n, Etat& e, QPoint p) {
    const Plan& plan = n.plans[std::size_t(e.plan)];
    // Only the column under his hit box's left edge is searched.
    const auto it = plan.parColonne.find((p.x() + n.hitBox.left()) / 64);
    e.surPlateforme = false;
    e.plateforme = -1;
    if (it != plan.parColonne.end()) {
        for (int i : *it) {
            const Plateforme& pl = plan.plateformes[std::size_t(i)];
            const Porte r = testerPlateforme(p, n.hitBox, pl, e);
            if (!r.porte)
                continue;
            // Landing on a slope mid-depth keeps the jump flag unless the platform falls; a zero
            // depth always ends it.
            if (r.valeur == 0 || pl.style == TPlateformeStyle::tombe)
                e.enSaut = false;
            e.y = pl.boite.y() + r.valeur - mj::hauteurJoueur;
            e.vy = 0;
            e.surPlateforme = true;
            e.plateforme = i;
            e.versUnPlan = false; // a landing turns him back to his last direction
            break;
        }
    }
    // With no platform under him the slope flags are cleared, except on a plane with no platforms
    // at all.
    if (!e.surPlateforme && !plan.plateformes.empty())
        e.enMontee = e.enDescente = false;
}

// As play's blocking decor: the first wall he overlaps holds him from the side he met it.
bool retenirParMur(const Niveau& n, Etat& e, QPoint p) {
    const Plan& plan = n.plans[std::size_t(e.plan)];
    const QRect b(p + n.hitBox.topLeft(), n.hitBox.size()); // where he was before a platform lifted him
    int touche = -1;
    // As with platforms, only the column of the box's left edge is searched, and the first
    // overlapping wall in list order is taken.
    if (const auto it = plan.mursParColonne.find(b.left() / 64); it != plan.mursParColonne.end()) {
        for (int i : *it) {
            if (chevauchent(b, plan.murs[std::size_t(i)])) {
                touche = i;
                break;
            }
        }
    }
    // No overlap, or a plane switch still running, releases any held wall.
    if (touche < 0 || e.bascule > 0) {
        e.murTouche = -1;
        return false;
    }
    const QRect& d = plan.murs[std::size_t(touche)];
    // He can be held by a new wall only if none is held, or by the same wall again, and then only
    // from the side already recorded.
    const bool libre = e.murTouche < 0 || e.murTouche == touche;
    // Heading to another plane counts as facing right.
    const bool gauche = !e.versDroite && !e.versUnPlan;
    if (gauche) {
        if ((libre && (e.murTouche < 0 || e.murAGauche)) && p.x() <= d.x() + d.width()) {
            e.murTouche = touche;
            e.murAGauche = true;
            return true;
        }
    } else if ((libre && (e.murTouche < 0 || !e.murAGauche)) &&
               p.x() + mj::largeurJoueur >= d.x() - n.tuile + 1) {
        e.murTouche = touche;
        e.murAGauche = false;
        return true;
    }
    return false;
}

} // namespace

// Order matters: vertical motion is applied before the keys, landing and walls use the position
// rounded after that vertical step, and horizontal motion comes last.
void tick(const Niveau& n, Etat& e, Touches t) {
    // Friction stops the hero at zero, as the game's tick does.
    if (e.vx > 0)
        e.vx = float(std::max(0.0, double(e.vx) - mj::friction));
    else if (e.vx < 0)
        e.vx = float(std::min(0.0, double(e.vx) + mj::friction));
    // Gravity is added only while the fall speed is under its cap.
    if (e.vy < mj::vitesseYMax)
        e.vy += n.gravite;
    e.y += e.vy;
    if (t.saut && e.surPlateforme) {
        e.enDescente = e.enMontee = false;
        // Jump alone jumps; jump with up switches plane, and only when not already jumping.
        if (!t.haut) {
            e.vy = mj::saut;
            e.enSaut = true;
        } else if (!e.enSaut && (e.plan == 1 || !n.plans[1].plateformes.empty())) {
            // Play keeps him on the front plane when the back one has nothing to stand on.
            e.plan = 1 - e.plan;
            // The switch lasts a number of ticks counted as the duration times 1000 divided by 16,
            // and walls do not hold him meanwhile.
            e.bascule = int(mj::dureeBasculePlan * 1000 / 16);
            e.vy = mj::sautPlan;
            e.versUnPlan = true;
            e.enSaut = true;
        }
    }
    // vx is negative for rightward motion because x later decreases by vx; going right up a rising
    // slope, or left on a descending one, uses the slower slope speed.
    if (t.droite) {
        e.vx = e.enMontee ? -mj::vitesseXMaxEnMontee : -mj::vitesseXMax;
        e.versDroite = true;
        e.versUnPlan = false;
    } else if (t.gauche) {
        e.vx = e.enDescente ? mj::vitesseXMaxEnMontee : mj::vitesseXMax;
        e.versDroite = false;
        e.versUnPlan = false;
    } else {
        e.vx = 0; // a released key stops him at once
    }
    const QPoint p(arrondir(e.x), arrondir(e.y));
    // Rising leaves any platform; only a falling or still hero is tested for landing.
    if (e.vy < 0) {
        e.surPlateforme = false;
        e.plateforme = -1;
    } else {
        poserSurPlateforme(n, e, p);
    }
    if (retenirParMur(n, e, p)) {
        const QRect& d = n.plans[std::size_t(e.plan)].murs[std::size_t(e.murTouche)];
        // A wall wider than tall also stops his vertical speed.
        if (d.width() > d.height())
            e.vy = 0;
        // Horizontal speed is cut only when he faces the wall's recorded side: left against a wall
        // met on the left, right against one met on the right.
        if (!e.versUnPlan && e.murAGauche != e.versDroite)
            e.vx = 0;
    }
    e.x -= double(e.vx);
    // Play's camera holds him there at the level's right end (deplacementBornerX).
    e.x = std::min(e.x, double(n.largeur - n.hitBox.width()));
    if (e.bascule > 0)
        --e.bascule;
}

// He is dead once his y passes the level's height by more than the player's height.
bool mort(const Niveau& n, const Etat& e) {
    return e.y > n.hauteur + mj::hauteurJoueur;
}

} // namespace route
