#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <stdexcept>

// A level source file (assets/levels/<name>.level): a [level] header of settings, a [legend] mapping
// letters to catalogue entries (optionally preceded by a zone legend), and one ASCII map per plane.

// A fault in a source, reported as "file:line: reason".
struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
[[noreturn]] void refuse(const QString& where, const QString& reason);

// One legend line: "<char> = <kind> <word>... <key=value>...". Values may be double-quoted.
struct LegendEntry {
    QChar ch;
    QString kind;      // decor, bonus, enemy, special, platform, tile
    QStringList words; // positional words (pictures, tile numbers) and flags
    QMap<QString, QString> options;
    QString where; // "file:line", for messages
    int order = 0; // position in the legend, decides catalogue order

    bool flag(const QString& w) const { return words.contains(w); }
    QString option(const QString& key, const QString& fallback = QString()) const {
        return options.value(key, fallback);
    }
};

struct LevelSource {
    QString name; // the file's base name, as the game names the level ("foretOuest")
    QString file;
    QMap<QString, QStringList> header; // key -> values in order (a key may repeat, as "layer")
    QMap<QString, QString> headerWhere;
    QHash<QChar, LegendEntry> legend;
    QStringList planes[2]; // map rows of plane 1 (front) and plane 2 (back)
    QString planeWhere[2];

    QString value(const QString& key) const; // the last value of a required key
    QString value(const QString& key, const QString& fallback) const;
};

// Reads a source file; a "legend = NAME" header line first loads NAME.legend from the same folder.
LevelSource readLevelSource(const QString& path);
