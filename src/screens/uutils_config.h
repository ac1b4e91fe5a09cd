#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

// The settings file "config.dat": 18 "key=value" lines in a fixed order, read back by position.

// HOME/Quenlix/Zorvek/config, without a trailing separator.
QString getDossierConfig();
// The settings file's full path.
QString getFichierConfig();

// The file's values as written, line by line. Reading gives each line its default when its value
// does not parse; the last three lines are optional.
struct TConfiguration {
    int difficulte = 1;   // ordinal of TDifficulte; other numbers are kept and ignored by the menu
    int vie = 3;          // lives of a new game
    float opacite = 0.6f; // front-plane opacity
    int toucheHaut = 38;  // key codes (see uutils_touches.h)
    int toucheBas = 40;
    int toucheGauche = 37;
    int toucheDroite = 39;
    int toucheSaut = 32;
    int toucheAction = 97;
    bool joypad = false; // input type: true for "Joypad"
    int boutonSaut = 0;  // joypad button indexes, 0 to 5
    int boutonAction = 1;
    int boutonPause = 2;
    bool musiques = true;
    bool sons = true;
    std::optional<QString> resolution; // "1366x768"; on reading, "on" or "off" becomes "1280x720"
    std::optional<bool> fps;
    std::optional<bool> zoom;
};

// The 18 lines; a missing optional value is written as its layout default.
QStringList lignesConfiguration(const TConfiguration& configuration);

// Parses the lines. Nothing (with the reason in *erreur) when lines 1 to 15 are not all there
// or one of them has no "=": such a file is not the game's.
std::optional<TConfiguration> lireConfiguration(const QStringList& lignes, QString* erreur = nullptr);

// "1366x768" as a size; nothing when the text is not two positive integers joined by "x" (any case).
std::optional<QSize> lireResolution(const QString& texte);
