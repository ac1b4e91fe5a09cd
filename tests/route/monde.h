#pragma once

#include "game/leveltext.h"
#include "game/ugame.h"

#include <QHash>
#include <QList>
#include <QRect>
#include <QString>
#include <array>
#include <vector>

// What the route check knows of one level: the platforms, blocking walls and special objects of each
// plane where play places them, and the hero's tick physics over them. Positions are level pixels.

namespace route {

struct Plateforme {
    QRect boite;
    TPlateformeStyle style = TPlateformeStyle::horizontal;
    int groupe = -1; // the copies of one moving platform along its path share a group
};

enum class Sorte { console, sortieCarte, porte, teleport, bonus };

// Something the hero reaches: the console or a bonus (touched in any pose), a map exit or a door (standing
// at it).
struct Cible {
    Sorte sorte = Sorte::porte;
    int plan = 0; // 0 front, 1 back
    QRect boite;
    QString niveau; // a door's level, lower case; what a bonus is
    int colonne = -1,
        ligne = -1; // arrival tile of a door or teleport (the hero's top-left), -1 for the start
    int planArrivee = 0;
    QString nom() const;
};

struct Plan {
    std::vector<Plateforme> plateformes; // in play's order: the first one under the hero carries him
    std::vector<QRect> murs;
    // Platforms and walls by 64-pixel column, indices in order.
    QHash<int, std::vector<int>> parColonne, mursParColonne;
};

struct Niveau {
    QString nom; // lower case
    int largeur = 0, hauteur = 0, tuile = 32;
    float gravite = 0.8f;
    QRect hitBox;
    bool besoinConsole = false;
    std::array<Plan, 2> plans;
    QList<Cible> cibles;
    double departX = 0, departY = 0;
};

// Frame sizes of the art manifest's pictures, by name.
using Tailles = QHash<QString, QSize>;
Tailles lireTailles(const QString& manifeste);

Niveau construireNiveau(const TNiveauTexte& n, const Tailles& tailles);

// The hero between two ticks.
struct Etat {
    double x = 0, y = 0;  // his image's top-left
    float vx = 0, vy = 0; // play's vitesseX (negative goes right) and vitesseY
    bool enSaut = false, surPlateforme = false, enMontee = false, enDescente = false;
    bool versDroite = true;  // his last walking direction
    bool versUnPlan = false; // facing the other plane since a plane jump, until he lands or walks
    int plan = 0;
    int murTouche = -1; // the wall that holds him and from which side
    bool murAGauche = false;
    int bascule = 0;     // ticks left of a plane switch
    int plateforme = -1; // the platform he stands on, -1 in the air

    QRect boite(const QRect& hitBox) const; // hit box in level pixels
};

struct Touches {
    bool droite = false, gauche = false, saut = false, haut = false;
};

// One game tick: friction, gravity, keys, platforms, walls, then the horizontal move.
void tick(const Niveau& n, Etat& e, Touches t);
// Below the level's bottom by more than his height: a life lost.
bool mort(const Niveau& n, const Etat& e);

} // namespace route
