#pragma once

#include "game/ugame.h"

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// A level text read and checked as a whole, before anything of the game changes. Every key must be
// present with its JSON type; keys not named here are ignored. Numbers read the same on every machine.

// One parallax layer of "scrollings".
struct TScrollingTexte {
    QString image;
    double vitesse = 0; // speed factor, 0 = fixed
    int posY = 0;       // pixels
    bool foreground = false;
    bool continueY = false;
};

// The nine texts of a plane object ("niveau" for plane 1, "niveau2" for plane 2).
struct TPlanTexte {
    QString decorImage; // picture name of the plane's decor picture, may be empty
    QString decor;
    QString decorFromTileSet;
    QString plateformes;
    QString bonus;
    QString ennemis;
    QString ennemisNormal;
    QString ennemisDifficile;
    QString speciaux;
};

// The 26 sprite keys, in the order the loader fills the bitmaps.
inline constexpr std::array<const char*, 26> clesSprites = {"player-idle",
                                                            "player-crouch",
                                                            "player-crouch-left",
                                                            "player-hit",
                                                            "player-hit-left",
                                                            "player-attaque1",
                                                            "player-attaque1-left",
                                                            "player-attaqueAir",
                                                            "player-attaqueAir-left",
                                                            "player-attaque2",
                                                            "player-attaque2-left",
                                                            "player-idle-left",
                                                            "dust-jump",
                                                            "dust-land",
                                                            "player-walk",
                                                            "player-run",
                                                            "player-walk-left",
                                                            "player-run-left",
                                                            "player-jump",
                                                            "player-jump-left",
                                                            "player-jumpEnd",
                                                            "player-jumpEnd-left",
                                                            "player-jump-back",
                                                            "player-jump-front",
                                                            "player-death",
                                                            "player-death-left"};

struct TNiveauTexte {
    QString nomNiveau; // the name the text was read under
    QString nom;       // title; containing "bonus" in any case makes a bonus stage
    int width = 0;     // tiles (bonus stage: gold items in play)
    int height = 0;    // tiles (bonus stage: gold items to collect)
    int tileSize = 32; // pixels, above 0
    bool night = false;
    QString meteo; // as written; "none", "pluie" or "neige" once lower-cased, anything else shows none
    bool needConsole = false;
    QString tileImage;
    QString tilebackImage;
    double gravity = 0; // pixels per tick per tick
    QString musique;
    int maxTimeEasy = 0; // whole minutes, 0 to 59
    int maxTimeNormal = 0;
    int maxTimeDifficult = 0;
    int playerStartPosX = 0;                         // tiles; times tileSize fits an int
    int playerStartPosY = 0;                         // tiles; times tileSize fits an int
    QRect playerHitBox;                              // from "x:y:w:h": left x, top y, width w, height h
    int attaqueHitBox = 0;                           // pixels (bonus stage: number of clouds)
    std::array<QString, clesSprites.size()> sprites; // picture names, in clesSprites order
    QList<TScrollingTexte> scrollings;
    QList<TPlateforme> plateformes; // "animation" lower-cased
    QList<TDecorFromTile> decorsTileset;
    QList<TDecor> decors;
    QList<TBonus> bonus;
    QList<TEnnemi> ennemis;
    QList<TSpecial> speciaux;
    TPlanTexte niveau;  // plane 1, the front plane
    TPlanTexte niveau2; // plane 2, the back plane
    // What was read leniently, each naming the level and the key: a hit-box field that is not an
    // integer (it counts 0), an unknown weather (none is shown).
    QStringList avertissements;

    // "none", "pluie" or "neige" in any case.
    bool meteoConnue() const;
    bool niveauBonus() const { return nom.contains(QLatin1String("bonus"), Qt::CaseInsensitive); }
    // The picture name of a sprite key ("player-idle"); empty for an unknown key.
    QString sprite(const QString& cle) const;
};

// Either the checked level or an error naming the level, the key and the reason, such as
// foretOuest: "ennemiElement"[2]."hitBox": needs four fields x:y:w:h
struct TLectureNiveau {
    std::optional<TNiveauTexte> niveau;
    QString erreur;

    bool ok() const { return niveau.has_value(); }
};

// Refused: a text that is not a JSON object, a missing key, a wrong JSON type, a tile size of 0 or less,
// a time limit outside 0 to 59 minutes, a start whose pixels overflow an int, a hit box without four
// fields or with a negative size (an enemy's may be empty: the image's bounds), a bonus or enemy with no
// frame, an animated decor or special (count 2 or more) with fewer than one row, a platform style outside 0
// to 4, a parallax picture that names no PNG, and an element index of a placement string outside its
// catalogue.
TLectureNiveau lireNiveauTexte(const QByteArray& texte, const QString& nomNiveau);
