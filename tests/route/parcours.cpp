/*
 * Builds a graph of the places where the hero can stand in one level and checks routes over it.
 * The constructor lands the hero at each entry, then works through noeuds_ in order, ticking the
 * physics under a fixed set of key patterns from each place; every landing becomes a node, merged
 * by plane and rounded position, and every move becomes an edge that records whether it touched
 * the console and which bonuses it collected. Forward and backward breadth-first searches over
 * these edges then report targets an entry cannot reach, bonuses no move collects, and reached
 * places with no way on or back. entreesDuMonde derives each level's entries from the doors of all
 * the levels.
 */
#include "route/parcours.h"

#include "game/uarrondi.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <limits>

namespace route {

namespace {

// A move or a landing still unfinished after this many ticks is dropped without an edge.
constexpr int kTicksMax = 400;
constexpr int kPasMarche = 16; // pixels of one walking step between two places
constexpr int kToujours = std::numeric_limits<int>::max();
// A falling platform shakes three times a tenth of a second each way before it drops.
constexpr int kTicksSurTombe = 35;

// One key pattern: the direction (+1 right, -1 left) held from tick `debut` to before `fin`, a jump (to
// the other plane with `haut`) on the first tick. A walk holds its direction; `lacher` lets go of it once
// he is off the ground.
struct Motif {
    bool saut = false, haut = false;
    int direction = 0, debut = 0, fin = kToujours;
    bool lacher = false;
};

// Fourteen patterns for each direction (walk, walk letting go off a ledge, seven jump lengths,
// four late starts, a plane jump) plus an upright jump and an upright plane jump: 30 in all.
std::vector<Motif> motifs() {
    std::vector<Motif> m;
    for (int d : {1, -1}) {
        m.push_back({false, false, d, 0, kToujours, false});
        m.push_back({false, false, d, 0, kToujours, true});
        for (int fin : {kToujours, 3, 6, 10, 14, 19, 25})
            m.push_back({true, false, d, 0, fin, false});
        for (int debut : {5, 10, 15, 20})
            m.push_back({true, false, d, debut, kToujours, false});
        m.push_back({true, true, d, 0, kToujours, false});
    }
    m.push_back({true, false, 0, 0, 0, false});
    m.push_back({true, true, 0, 0, 0, false});
    return m;
}

// Built on first use and shared by every exploration, so a pattern's index stays the same
// throughout.
const std::vector<Motif>& tousLesMotifs() {
    static const std::vector<Motif> m = motifs();
    return m;
}

// Edges are exclusive: a box at x 0 of width 10 and one at x 10 do not overlap, since 0 + 10 > 10
// is false.
bool chevauche(const QRect& a, const QRect& b) {
    return a.left() < b.left() + b.width() && a.left() + a.width() > b.left() &&
           a.top() < b.top() + b.height() && a.top() + a.height() > b.top();
}

bool estSortie(const Cible& c) {
    return c.sorte == Sorte::sortieCarte || c.sorte == Sorte::porte;
}

} // namespace

QString Entree::nom() const {
    if (depuis.isEmpty())
        return QStringLiteral("from the start");
    return QStringLiteral("from the door of %1").arg(depuis);
}

// departs_ keeps the entries' order, so fautesDepuis can look up an entry and its node by the same
// index; an entry that falls out of the level gets -1.
Parcours::Parcours(const Niveau& niveau, const QList<Entree>& entrees) : n_(niveau), entrees_(entrees) {
    for (const Entree& en : entrees_) {
        Etat e;
        e.plan = en.plan;
        e.x = en.colonne < 0 ? n_.departX : double(en.colonne) * n_.tuile;
        e.y = en.ligne < 0 ? n_.departY : double(en.ligne) * n_.tuile;
        departs_.push_back(atterrir(e));
    }
    // The size is read again on each pass, so nodes added while exploring are explored too; the
    // loop ends because ajouter merges repeated places.
    for (std::size_t i = 0; i < noeuds_.size(); ++i)
        explorer(int(i));
}

// Returns the node for a standing state, creating it only when its key is new; the first state
// stored under a key is the one explored.
int Parcours::ajouter(const Etat& etat) {
    Etat e = etat;
    // Stored at rest, so every move from this place starts with no horizontal speed whatever speed
    // he landed with.
    e.vx = 0;
    // Key: plane in the top bits, x in 6-pixel buckets in bits 32 to 55, rounded y below; x 100
    // and 101 both give bucket 16 and so the same node if y matches.
    const quint64 cle = (quint64(e.plan) << 60) | (quint64(qint64(std::floor(e.x / 6)) & 0xFFFFFF) << 32) |
                        quint32(arrondir(e.y));
    if (const auto it = index_.constFind(cle); it != index_.constEnd())
        return *it;
    Noeud nd;
    nd.etat = e;
    const Plan& plan = n_.plans[std::size_t(e.plan)];
    // Marks places on a falling platform, which walks leave after kTicksSurTombe and which
    // searches can exclude.
    nd.surTombe =
        e.plateforme >= 0 && plan.plateformes[std::size_t(e.plateforme)].style == TPlateformeStyle::tombe;
    const QRect b = e.boite(n_.hitBox);
    for (int i = 0; i < n_.cibles.size(); ++i) {
        const Cible& c = n_.cibles.at(i);
        // Only map exits, doors and teleports are stored at a node; the console and bonuses are
        // recorded on edges, since he touches them in any pose.
        if (c.plan == e.plan && c.sorte != Sorte::console && c.sorte != Sorte::bonus && chevauche(b, c.boite))
            nd.cibles.append(i);
    }
    noeuds_.push_back(nd);
    index_.insert(cle, int(noeuds_.size()) - 1);
    return int(noeuds_.size()) - 1;
}

// No key held until he stands; -1 when he falls out of the level.
int Parcours::atterrir(Etat e) {
    for (int t = 0; t < kTicksMax; ++t) {
        tick(n_, e, Touches{});
        if (mort(n_, e))
            return -1;
        if (e.surPlateforme)
            return ajouter(e);
    }
    return -1;
}

void Parcours::explorer(int i) {
    // A copy, since the ajouter calls below push into noeuds_ and may move its storage; later
    // writes index noeuds_ again for the same reason.
    const Noeud nd = noeuds_[std::size_t(i)];
    for (int m = 0; m < int(tousLesMotifs().size()); ++m)
        suivre(i, nd.etat, m, !tousLesMotifs()[std::size_t(m)].saut);
    for (int c : nd.cibles) {
        const Cible& cible = n_.cibles.at(c);
        // A teleport with no arrival tile leads nowhere in this level.
        if (cible.sorte != Sorte::teleport || cible.colonne < 0)
            continue;
        Etat e;
        e.plan = cible.planArrivee;
        e.x = double(cible.colonne) * n_.tuile;
        e.y = double(cible.ligne) * n_.tuile;
        // Arrival that falls out of the level adds no edge.
        if (const int j = atterrir(e); j >= 0)
            noeuds_[std::size_t(i)].aretes.push_back({j, false, {}});
    }
    // A moving platform takes him along its whole path.
    const Plan& plan = n_.plans[std::size_t(nd.etat.plan)];
    const int p = nd.etat.plateforme;
    // Only a platform with a group has copies to ride to.
    if (p < 0 || plan.plateformes[std::size_t(p)].groupe < 0)
        return;
    for (int j = 0; j < int(plan.plateformes.size()); ++j) {
        if (j == p || plan.plateformes[std::size_t(j)].groupe != plan.plateformes[std::size_t(p)].groupe)
            continue;
        Etat e = nd.etat;
        // Moves him by the offset between the two copies, so his place on the platform is kept.
        e.x += plan.plateformes[std::size_t(j)].boite.x() - plan.plateformes[std::size_t(p)].boite.x();
        e.y += plan.plateformes[std::size_t(j)].boite.y() - plan.plateformes[std::size_t(p)].boite.y();
        e.plateforme = j;
        const int k = ajouter(e);
        noeuds_[std::size_t(i)].aretes.push_back({k, false, {}});
    }
}

void Parcours::suivre(int depuis, const Etat& debut, int motif, bool marche) {
    const Motif& m = tousLesMotifs()[std::size_t(motif)];
    // Whether the start place is on a falling platform, which limits how long a walk may stay on
    // it.
    const bool tombe = noeuds_[std::size_t(depuis)].surTombe;
    Etat e = debut;
    bool enLAir = false, console = false;
    QList<int> bonus;
    int immobile = 0;
    for (int t = 0; t < kTicksMax; ++t) {
        Touches k;
        // The jump and plane keys are pressed on the first tick only.
        k.saut = m.saut && t == 0;
        k.haut = m.haut && t == 0;
        // Example: a jump pattern with fin 6 holds its direction on ticks 0 to 5; a lacher walk
        // drops it on the first tick he is off the ground.
        const bool tenue = t >= m.debut && t < m.fin && !(m.lacher && enLAir);
        k.droite = tenue && m.direction > 0;
        k.gauche = tenue && m.direction < 0;
        const double avant = e.x;
        tick(n_, e, k);
        if (mort(n_, e))
            return;
        const QRect b = e.boite(n_.hitBox);
        // Console and bonuses count whenever his hit box touches them on his plane, on the ground
        // or in the air.
        for (int c = 0; c < n_.cibles.size(); ++c) {
            const Cible& cible = n_.cibles.at(c);
            if (cible.plan != e.plan || !chevauche(b, cible.boite))
                continue;
            console = console || cible.sorte == Sorte::console;
            if (cible.sorte == Sorte::bonus && !bonus.contains(c))
                bonus << c;
        }
        // Airborne ticks never end a move; it ends at the first landing after being in the air.
        if (!e.surPlateforme) {
            enLAir = true;
            continue;
        }
        // Walking on the falling platform he started on: the move ends only when he leaves it, or
        // fails once it has dropped.
        if (!enLAir && marche && tombe && e.plateforme == debut.plateforme) {
            if (t >= kTicksSurTombe)
                return; // it fell under him
            continue;
        }
        if (!enLAir && marche) {
            // Counts ticks in a row without horizontal motion, so a wall ends the step.
            immobile = e.x == avant ? immobile + 1 : 0;
            // Example: walking right from x 200 ends at x 216, or at 205 if a wall stops him there
            // for two ticks; held against a wall at 200 it ends with no edge.
            if (std::abs(e.x - debut.x) < kPasMarche && immobile < 2)
                continue;
            if (std::abs(e.x - debut.x) < 1)
                return;
        }
        // A jump that leaves him standing on the first tick ends right there.
        const int j = ajouter(e);
        noeuds_[std::size_t(depuis)].aretes.push_back({j, console, bonus});
        return;
    }
}

// Forward breadth-first search: marks every node reachable from the sources; negative sources
// (entries that fell) are skipped.
std::vector<char> Parcours::depuis(const std::vector<int>& sources, bool avecTombe, bool avecConsole) const {
    std::vector<char> vu(noeuds_.size(), 0);
    std::deque<int> file;
    for (int s : sources) {
        if (s >= 0 && !vu[std::size_t(s)]) {
            vu[std::size_t(s)] = 1;
            file.push_back(s);
        }
    }
    while (!file.empty()) {
        const int i = file.front();
        file.pop_front();
        for (const Arete& ar : noeuds_[std::size_t(i)].aretes) {
            // Without falling platforms, no move may land on one; without the console, no move
            // that touched it is taken.
            if (vu[std::size_t(ar.vers)] || (!avecTombe && noeuds_[std::size_t(ar.vers)].surTombe) ||
                (!avecConsole && ar.console))
                continue;
            vu[std::size_t(ar.vers)] = 1;
            file.push_back(ar.vers);
        }
    }
    return vu;
}

// The places from which one of the given places can be reached.
std::vector<char> Parcours::vers(std::vector<char> vu, bool avecTombe) const {
    // Builds reversed edges; leaving out those from falling-platform places means a way out cannot
    // rely on them.
    std::vector<std::vector<int>> inverse(noeuds_.size());
    for (std::size_t i = 0; i < noeuds_.size(); ++i) {
        if (!avecTombe && noeuds_[i].surTombe)
            continue;
        for (const Arete& a : noeuds_[i].aretes)
            inverse[std::size_t(a.vers)].push_back(int(i));
    }
    std::deque<int> file;
    // Every place already marked is a goal and is kept in the result.
    for (std::size_t i = 0; i < vu.size(); ++i) {
        if (vu[i])
            file.push_back(int(i));
    }
    while (!file.empty()) {
        const int i = file.front();
        file.pop_front();
        for (int j : inverse[std::size_t(i)]) {
            if (!vu[std::size_t(j)]) {
                vu[std::size_t(j)] = 1;
                file.push_back(j);
            }
        }
    }
    return vu;
}

// The places standing at a target that passes the test.
std::vector<char> Parcours::a(const std::function<bool(const Cible&)>& test) const {
    // Only exits, doors and teleports can pass, since nodes hold no other targets.
    std::vector<char> vu(noeuds_.size(), 0);
    for (std::size_t i = 0; i < noeuds_.size(); ++i) {
        for (int c : noeuds_[i].cibles)
            vu[i] = vu[i] || test(n_.cibles.at(c));
    }
    return vu;
}

// The tile of his feet.
QString Parcours::lieu(const Etat& e) const {
    const QRect b = e.boite(n_.hitBox);
    // The column is his hit box's centre; the row is his lowest pixel: with tile 32, y 100 and a
    // hit box 60 high, (100 + 59) / 32 gives row 4. Planes are shown from 1.
    return QStringLiteral("column %1, row %2, plane %3")
        .arg((b.left() + b.width() / 2) / n_.tuile)
        .arg((arrondir(e.y) + n_.hitBox.height() - 1) / n_.tuile)
        .arg(e.plan + 1);
}

QString Parcours::lieu(const QRect& r, int plan) const {
    return QStringLiteral("column %1, row %2, plane %3")
        .arg(r.center().x() / n_.tuile)
        .arg(r.center().y() / n_.tuile)
        .arg(plan + 1);
}

// The place reached nearest to the target: where the route breaks.
QString Parcours::rupture(const std::vector<char>& atteints, const QRect& cible, int plan) const {
    // Places on the other plane get 100000 extra pixels, so any reached place on the target's
    // plane is preferred.
    double meilleure = std::numeric_limits<double>::max();
    int choisi = -1;
    for (std::size_t i = 0; i < noeuds_.size(); ++i) {
        if (!atteints[i])
            continue;
        const QPointF d = QPointF(noeuds_[i].etat.boite(n_.hitBox).center() - cible.center());
        const double dist = std::hypot(d.x(), d.y()) + (noeuds_[i].etat.plan == plan ? 0 : 100000);
        if (dist < meilleure) {
            meilleure = dist;
            choisi = int(i);
        }
    }
    return choisi < 0 ? QStringLiteral("nowhere") : lieu(noeuds_[std::size_t(choisi)].etat);
}

bool Parcours::atteint(int entree, Sorte sorte) const {
    // Console is found on edges, other kinds at nodes; a bonus never appears at a node.
    const std::vector<char> vu = depuis({departs_[std::size_t(entree)]}, true);
    for (std::size_t i = 0; i < noeuds_.size(); ++i) {
        if (!vu[i])
            continue;
        for (const Arete& a : noeuds_[i].aretes) {
            if (sorte == Sorte::console && a.console)
                return true;
        }
        for (int c : noeuds_[i].cibles) {
            if (n_.cibles.at(c).sorte == sorte)
                return true;
        }
    }
    return false;
}

void Parcours::fautesDepuis(int entree, QStringList& out) const {
    const Entree& en = entrees_.at(entree);
    const QString tete = QStringLiteral("%1 %2: ").arg(n_.nom, en.nom());
    const int depart = departs_[std::size_t(entree)];
    // No node for this entry, so nothing else can be judged from it.
    if (depart < 0) {
        out << tete + QStringLiteral("he falls out of the level on arrival");
        return;
    }
    const std::vector<char> vu = depuis({depart}, true);
    bool retour = false;
    for (int c = 0; c < n_.cibles.size(); ++c) {
        const Cible& cible = n_.cibles.at(c);
        if (cible.sorte == Sorte::teleport || cible.sorte == Sorte::bonus)
            continue;
        // A way back exists if the level has any map exit, or a door to a level listed in this
        // entry's retours.
        retour = retour || cible.sorte == Sorte::sortieCarte ||
                 (cible.sorte == Sorte::porte && en.retours.contains(cible.niveau));
        bool ok = false;
        std::vector<int> apresConsole;
        for (std::size_t i = 0; i < noeuds_.size(); ++i) {
            if (!vu[i])
                continue;
            // For the console no node ever holds it; it counts through edges, and the places those
            // edges land at seed the check below.
            ok = ok || noeuds_[i].cibles.contains(c);
            for (const Arete& a : noeuds_[i].aretes) {
                if (cible.sorte == Sorte::console && a.console) {
                    ok = true;
                    apresConsole.push_back(a.vers);
                }
            }
        }
        if (!ok) {
            out << tete + QStringLiteral("%1 at %2 cannot be reached; the route breaks at %3")
                              .arg(cible.nom(), lieu(cible.boite, cible.plan),
                                   rupture(vu, cible.boite, cible.plan));
            continue;
        }
        if (cible.sorte != Sorte::console)
            continue;
        // A door would throw the console away: the map exit must be reached without one.
        const std::vector<char> apres = depuis(apresConsole, true);
        bool sortie = false;
        for (std::size_t i = 0; i < noeuds_.size() && !sortie; ++i) {
            for (int s : noeuds_[i].cibles)
                sortie = sortie || (apres[i] && n_.cibles.at(s).sorte == Sorte::sortieCarte);
        }
        if (!sortie)
            out << tete + QStringLiteral("no map exit can be reached from the console at %1 without a door")
                              .arg(lieu(cible.boite, cible.plan));
    }
    if (!retour)
        out << tete + QStringLiteral("no way back: neither a map exit nor a door to %1")
                          .arg(en.retours.isEmpty() ? QStringLiteral("a level that leads here")
                                                    : en.retours.join(QStringLiteral(" or ")));
}

// A place he reaches alive must keep a way on or back: with the falling platforms still there when he
// came without them, gone when he needed them. Where the map exit wants the console, a place reached
// before it needs a door or the way to the console.
void Parcours::fautesDePieges(QStringList& out) const {
    // Reached with and without stepping on falling platforms, and able to reach an exit or door
    // with and without them.
    const std::vector<char> tout = depuis(departs_, true), sansTombe = depuis(departs_, false);
    const std::vector<char> sortAvec = vers(a(estSortie), true), sortSans = vers(a(estSortie), false);
    // Places reached without touching the console.
    const std::vector<char> avantConsole = depuis(departs_, true, false);
    std::vector<char> console(noeuds_.size(), 0);
    for (std::size_t i = 0; i < noeuds_.size(); ++i) {
        for (const Arete& ar : noeuds_[i].aretes)
            console[i] = console[i] || ar.console;
    }
    // Places from which a move that touches the console can be reached.
    const std::vector<char> versConsole = vers(console, true);
    const std::vector<char> versPorte = vers(a([](const Cible& c) { return c.sorte == Sorte::porte; }), true);
    QStringList lieux;
    for (std::size_t i = 0; i < noeuds_.size(); ++i) {
        // Places on falling platforms themselves are not judged.
        if (!tout[i] || noeuds_[i].surTombe)
            continue;
        // Example: a ledge reached only by a falling platform must have a way out that uses none,
        // since the platform is gone after he used it.
        bool ok = sansTombe[i] ? sortAvec[i] : sortSans[i];
        if (n_.besoinConsole && avantConsole[i])
            ok = ok && (versConsole[i] || versPorte[i]);
        const QString l = lieu(noeuds_[i].etat);
        // Places are merged by tile, so the count is of distinct tiles.
        if (!ok && !lieux.contains(l))
            lieux << l;
    }
    if (lieux.isEmpty())
        return;
    out << QStringLiteral("%1: a trap: no way on or back from %2 places, such as %3")
               .arg(n_.nom)
               .arg(lieux.size())
               .arg(lieux.mid(0, 3).join(QStringLiteral("; ")));
}

// Every bonus is somewhere a player can go.
void Parcours::fautesDeBonus(QStringList& out) const {
    // A bonus counts only if collected on a move that lands alive from a reached place.
    const std::vector<char> vu = depuis(departs_, true);
    for (int c = 0; c < n_.cibles.size(); ++c) {
        const Cible& cible = n_.cibles.at(c);
        if (cible.sorte != Sorte::bonus)
            continue;
        bool ok = false;
        for (std::size_t i = 0; i < noeuds_.size() && !ok; ++i) {
            for (const Arete& a : noeuds_[i].aretes)
                ok = ok || (vu[i] && a.bonus.contains(c));
        }
        if (!ok)
            out << QStringLiteral("%1: %2 at %3 cannot be reached; the route breaks at %4")
                       .arg(n_.nom, cible.nom(), lieu(cible.boite, cible.plan),
                            rupture(vu, cible.boite, cible.plan));
    }
}

// Messages come per entry first, then bonuses, then traps.
QStringList Parcours::fautes() const {
    QStringList out;
    for (int i = 0; i < entrees_.size(); ++i)
        fautesDepuis(i, out);
    fautesDeBonus(out);
    fautesDePieges(out);
    return out;
}

QHash<QString, QList<Entree>> entreesDuMonde(const QList<Niveau>& niveaux) {
    QHash<QString, QList<Entree>> out;
    // Each level's first entry is its start; first() below relies on it being appended before any
    // door entry.
    for (const Niveau& n : niveaux)
        out[n.nom].append(Entree{});
    for (const Niveau& n : niveaux) {
        for (const Cible& c : n.cibles) {
            // Doors to levels not in the list add nothing.
            if (c.sorte != Sorte::porte || !out.contains(c.niveau))
                continue;
            // A life lost starts him again at the start: from there, a way back to any level that leads here.
            QStringList& retours = out[c.niveau].first().retours;
            if (!retours.contains(n.nom))
                retours << n.nom;
            // Arriving through a door, the way back is that door's own level.
            const Entree e{n.nom, c.colonne, c.ligne, c.planArrivee, {n.nom}};
            QList<Entree>& liste = out[c.niveau];
            // Two doors of one level with the same arrival make one entry.
            const bool deja = std::any_of(liste.begin(), liste.end(), [&](const Entree& x) {
                return x.depuis == e.depuis && x.colonne == e.colonne && x.ligne == e.ligne &&
                       x.plan == e.plan;
            });
            if (!deja)
                liste.append(e);
        }
    }
    return out;
}

} // namespace route
