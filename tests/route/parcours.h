#pragma once

#include "route/monde.h"

#include <QHash>
#include <QStringList>
#include <functional>
#include <vector>

// Where the hero can stand in a level and how he gets from one standing place to another, found by
// playing short key patterns (walk a step, walk off, jump with the direction held for a while, jump to the
// other plane) tick by tick from every place found, and the checks made on that graph.

namespace route {

// A way into the level: its start, or a door of another level (or a teleport) and where it puts him.
struct Entree {
    QString depuis; // the level the door is in, lower case; empty for the level's own start
    int colonne = -1, ligne = -1, plan = 0;
    QStringList retours; // levels a door back may lead to
    QString nom() const;
};

struct Arete {
    int vers = 0;
    bool console = false; // the console was touched on the way
    QList<int> bonus;     // and these bonuses
};

struct Noeud {
    Etat etat;
    bool surTombe = false; // on a falling platform: used once
    QList<int> cibles;     // indices of the level's targets he stands at
    std::vector<Arete> aretes;
};

class Parcours {
public:
    // Explores every place reachable from the entries.
    Parcours(const Niveau& niveau, const QList<Entree>& entrees);

    // The faults found, one line each, naming the level, the entry, the target and where the route breaks.
    QStringList fautes() const;
    int noeuds() const { return int(noeuds_.size()); }
    // Whether a target of this kind is reached from an entry (tests).
    bool atteint(int entree, Sorte sorte) const;

private:
    int ajouter(const Etat& e);
    int atterrir(Etat e);
    void explorer(int i);
    void suivre(int depuis, const Etat& debut, int motif, bool marche);
    // Places reached from the sources; without falling platforms, without touching the console.
    std::vector<char> depuis(const std::vector<int>& sources, bool avecTombe, bool avecConsole = true) const;
    std::vector<char> vers(std::vector<char> cibles, bool avecTombe) const;
    std::vector<char> a(const std::function<bool(const Cible&)>& test) const;
    QString lieu(const Etat& e) const;
    QString lieu(const QRect& r, int plan) const;
    QString rupture(const std::vector<char>& atteints, const QRect& cible, int plan) const;
    void fautesDepuis(int entree, QStringList& out) const;
    void fautesDePieges(QStringList& out) const;
    void fautesDeBonus(QStringList& out) const;

    const Niveau& n_;
    QList<Entree> entrees_;
    std::vector<int> departs_; // node of each entry, -1 when he falls to his death
    std::vector<Noeud> noeuds_;
    QHash<quint64, int> index_;
};

// Every entry of every level: its start and the arrivals of the doors of the other levels that lead there.
QHash<QString, QList<Entree>> entreesDuMonde(const QList<Niveau>& niveaux);

} // namespace route
