#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// Per-user folders and the text files the game keeps in them (settings, saved games).

// The home folder: HOME, or the account's home folder when HOME is empty or unset.
QString getDossierMaison();
// HOME/Quenlix/Zorvek, without a trailing separator.
QString getDossierUtilisateur();

// The largest settings or save file the game reads; anything bigger is not one of its files.
inline constexpr qint64 kTailleFichierMax = 1 << 20;

// Reads a text file: encoding by its byte-order mark, UTF-8 otherwise. Nothing (with the reason
// in *erreur) when the file cannot be read, is larger than kTailleFichierMax or is not valid text.
std::optional<QString> lireFichierTexte(const QString& chemin, QString* erreur = nullptr);
// The text of a file's bytes as lireFichierTexte decodes them; nothing when they are not valid text.
std::optional<QString> decoderOctets(const QByteArray& octets, QString* erreur = nullptr);

// Writes a text file as UTF-8 with a byte-order mark, all or nothing, creating its folder with
// any missing parents. False (with the reason in *erreur) when the file could not be written;
// any previous file then stays as it was.
bool ecrireFichierTexte(const QString& chemin, const QString& texte, QString* erreur = nullptr);

// The lines of a text, without their ends (line feed, or carriage return and line feed);
// a text that ends with a line end has no empty last line.
QStringList decouperLignes(const QString& texte);

// The value of a "key=value" line as the settings file reads it: its second field when split
// at "=" (so "a=b=c" gives "b"); nothing when the line has no "=".
std::optional<QString> valeurLigne(const QString& ligne);
