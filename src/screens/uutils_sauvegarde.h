#pragma once

#include "game/ugame.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <cstdint>

// Saved games: one file per player, "<name>.save" in HOME/Quenlix/Zorvek/saves. The plain text is
// 47 "key=value" lines read back by position; on disk it is scrambled into one line (uutils_brouillage.h).

// The scrambling parameters of every saved game. They obfuscate the file, they protect nothing;
// other values would make the saves already written unreadable.
inline constexpr std::uint16_t kCleSauvegarde1 = 0x5A17;
inline constexpr std::int32_t kCleSauvegarde2 = 1987;
inline constexpr int kLignesSauvegarde = 47;
// A save needs its first 43 lines; the last four are optional.
inline constexpr int kLignesSauvegardeMin = 43;

// The longest player name; it also names the save file and the high-score row.
inline constexpr int kNomJoueurMax = 20;

// HOME/Quenlix/Zorvek/saves, without a trailing separator.
QString getDossierSauvegardes();
// The save file of a player name (which must be valid, see below).
QString getFichierSauvegarde(const QString& nom);
// The operating system's name and version.
QString getOS();

// Whether a character may stand in a player name: letters, digits, blank, "-" and "_".
bool caractereNomValide(QChar c);
// A player name that can name a file: 1 to kNomJoueurMax valid characters, not only blanks.
// No path separator, no ".", no "=" and no control character can pass.
bool nomJoueurValide(const QString& nom);

// What a saved game restores: fields of the main window.
struct TPartie {
    QString playerName;
    TDifficulte difficulte = TDifficulte::facile;
    float maxEnergie = 75.0f;
    bool aEpee = false, aEpee2 = false, aEpee3 = false;
    bool aSuperBottes = false;
    int nbVie = 0;
    bool accesVillage = false, accesJungle = false, accesGrotte = false;
    bool accesDesert = false, accesMontagnes = false, accesChateau = false;
    int puissanceEpee = 0;
    int nbBonus = 0;
    bool aNes = false, aMS = false, aPC = false, aMD = false, aSNES = false, aSuper = false, aNeo = false;
    bool aNesBonus = false, aMSBonus = false, aPCBonus = false, aMDBonus = false, aSNESBonus = false,
         aSuperBonus = false;
    float endurance = 1.0f;
    int nbPoints = 0;
    int tEnnemiToucheDelais = 1000;
};

// What the writer stores besides: the zone run being left, and the stamp of the save.
struct TCourse {
    QString niveau;               // zone name: "foret", "village", ... (case matters)
    double tempsEcouleTotal = 0;  // play time of the zone run, in days
    bool oneLife = false;         // no life lost in the run
    bool consoleAttrapee = false; // the zone's console was caught
    QDate date;
    QString os;
};

// Opens the zones that catching the console of `niveau` opens, then sets the castle open exactly
// when the village, cave, desert, mountains and jungle are all open.
void ouvrirZones(TPartie& partie, const TCourse& course);

// The 47 lines of the plain text, from the game as it stands (after ouvrirZones).
QStringList lignesPartie(const TPartie& partie, const TCourse& course);

// Reads the lines into `partie`, which holds the current values: lines the file lacks or does not
// name leave them. False (with the reason in *erreur) when the file is not a save this game can
// load; `partie` may then be half changed, so callers read into a copy.
bool lirePartie(const QStringList& lignes, TPartie& partie, QString* erreur = nullptr);
