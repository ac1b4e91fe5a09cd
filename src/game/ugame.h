#pragma once

#include <QRect>
#include <QString>
#include <memory>
#include <vector>

// The world unit: element templates read from a level text's catalogues, the enumerations of play and
// the flags the hit tests share with the player movement. Positions and sizes are level pixels.

enum class TDifficulte { facile, normal, difficile };

// How a platform behaves; the ordinal is the platform image's Tag and the level text's "style".
enum class TPlateformeStyle { horizontal, descend, monte, tombe, tourne };
constexpr int nbPlateformeStyles = 5;

enum class TDirection { droite, gauche, fond, devant, droiteFin, gaucheFin };

enum class TAnimationJoueur {
    idleDroite,
    idleGauche,
    marcheDroite,
    marcheGauche,
    courtDroite,
    courtGauche,
    haut,
    bas,
    actionDroite,
    actionGauche,
    touche,
    mort
};

// Template records are values: reading one from a catalogue gives a copy, so a reader never changes the
// catalogue. Picture fields hold the picture name as the level text writes it ("foret-tree.png").

struct TDecor {
    QString image;
    int count = 0;      // frames; fewer than 2 is a still picture
    int rowcount = 1;   // rows of frames in the sheet
    float duration = 0; // seconds for one pass over the frames
    float opacity = 1;
    bool devant = false;
    bool bloquer = false;
};

struct TBonus {
    QString image;
    int count = 1;
    int point = 0;
    int typeBonus = 0; // 1 diamond, 2 food, 3 extra life
    float duration = 0;
    QRect hitBox; // never filled from a level text
};

// Hit points: positive can be hurt; -1 the level's console, -2 cannot be hurt, -3 hurts but does not block.
constexpr int pvConsole = -1;
constexpr int pvInvincible = -2;
constexpr int pvTraversable = -3;

struct TEnnemi {
    QString image1;      // sheet for the first facing, shown when made
    QString image2;      // sheet for the second facing; may be empty
    QString deplacement; // movement text, "none" for none
    int count = 1;
    int pv = 1;
    float duration = 0;
    float opacity = 1;
    QString hitBox; // hit box text "x:y:w:h", empty for the image's bounds
    QString path;   // path text "dx:dy;dx:dy...", empty for none
};

struct TSpecial {
    QString image;
    QString deplacement;
    QString niveauSuivant; // action text
    int count = 1;
    int rowcount = 1;
    float duration = 0;
    float opacity = 1;
    bool finNiveau = false;
    bool musique = false;
    bool masquerPremierPlan = false;
    QString unMessage;
};

// Plain template classes; a level's catalogue owns them through std::unique_ptr (see the list types).
class TPlateforme {
public:
    QString animation; // movement text, lower-cased; for style tourne the rotation text
    QString image;     // tile numbers separated by ":", empty for no picture
    QString name;
    int indice = 0;
    int width = 0;  // pixels
    int height = 0; // pixels
    TPlateformeStyle style = TPlateformeStyle::horizontal;
};

class TDecorFromTile {
public:
    QString name;
    bool vertical = false; // the area stands upright: TileSize wide, width high
    bool bloquer = false;
    bool devant = false;
    QRect hitBox; // never filled from a level text
    int indice = 0;
    int width = 0; // pixels along the area's length
};

using TListePlateformes = std::vector<std::unique_ptr<TPlateforme>>;
using TListeDecorsTileset = std::vector<std::unique_ptr<TDecorFromTile>>;

// Hit box text: four integers "x:y:w:h" (offset from the image's top-left corner, width, height).
// lireHitBox is lenient as play reads it: a missing or non-integer field counts 0. The rectangle's
// width and height are w and h, cut where its right or bottom edge would pass the int range.
QRect lireHitBox(const QString& texte);
// True when the text holds exactly four integer fields with a width and height of 0 or more.
bool hitBoxValide(const QString& texte);

// Shared with the player movement: in a jump, standing on an up-slope, standing on a down-slope.
extern bool enSaut;
extern bool enMontee;
extern bool enDescente;
