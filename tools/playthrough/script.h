#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <vector>

// A play-through script: how the game starts, then key edges and checks at given ticks (16 ms of
// virtual time each). The format is described in tests/playthroughs/README.md.
namespace playthrough {

// How a run starts: a new game with these settings, then the level entered as a zone's map entry
// enters it. difficulte is 0 (easy) to 2 (hard); epee counts the swords bought (0 to 3).
struct Depart {
    QString zone;
    QString niveau;
    QString bonus; // the zone's bonus stage, which a caught console opens
    int difficulte = 0;
    int vies = 3;
    int diamants = 0;
    int epee = 0;
    bool bottes = false;
    quint64 graine = 1;
};

enum class Comparaison { egal, different, inferieur, inferieurOuEgal, superieur, superieurOuEgal };

// One "key<op>value" of an expect line; valeur is a whole number or, for outcome, a word.
struct Attente {
    QString cle;
    Comparaison op = Comparaison::egal;
    QString valeur;
    QString texte; // as written, for the report
};

struct Evenement {
    enum class Sorte { appui, relache, attente, fin };
    int ligne = 0;
    qint64 tick = 0;
    Sorte sorte = Sorte::fin;
    QString touche; // appui, relache: a key name as keyCode() knows it
    QList<Attente> attentes;
};

struct Script {
    Depart depart;
    std::vector<Evenement> evenements; // in tick order
};

// A script read whole, or the first bad line: its number (from 1) and why.
struct Lecture {
    std::optional<Script> script;
    int ligne = 0;
    QString raison;
};

Lecture lireScript(const QString& texte);

// The Qt key and the text it types for a key name of a script ("Right", "Space", "A"); 0 if unknown.
struct Touche {
    int cle = 0;
    QString texte;
};
Touche toucheNommee(const QString& nom);

// Whether `mesure` (a number or an outcome word) satisfies the expectation.
bool satisfait(const Attente& a, const QString& mesure);

} // namespace playthrough
