#pragma once

#include <QDate>
#include <QList>
#include <QString>

// The high-score table `memHighScore`: rows stand in the order they were appended.
// Stored as a small versioned text file (see README), replaced atomically on every write.
struct THighScore {
    QString nom; // at most 32 characters
    int score = 0;
    QDate date;
    int difficulte = 0; // ordinal of TDifficulte
};

class THighScoreTable {
public:
    static constexpr int NomMax = 32;

    // What the last charger() found.
    enum class Chargement { Absent, Charge, Illisible };

    THighScoreTable() = default;
    explicit THighScoreTable(QString fichier) : fichier_(std::move(fichier)) {}

    void setFichier(const QString& fichier) { fichier_ = fichier; }
    const QString& fichier() const { return fichier_; }

    // Loads the file (LF or CRLF line ends). A missing file leaves the table empty. A file that
    // exists but cannot be read is moved aside (".unreadable", then ".unreadable.2", ... so that
    // every such file is kept) where no later write destroys it, and the table starts empty.
    Chargement charger();

    // Appends a row and writes the table at once, so a crash loses nothing.
    // Returns false (with the reason in *erreur) when the file could not be written.
    bool ajouter(const THighScore& ligne, QString* erreur = nullptr);

    // Writes the whole table atomically, creating the folder when it is missing.
    bool enregistrer(QString* erreur = nullptr) const;

    const QList<THighScore>& lignes() const { return lignes_; }
    int count() const { return static_cast<int>(lignes_.size()); }
    void vider() { lignes_.clear(); }

    // Rows by score, highest first; equal scores keep their order of arrival.
    QList<THighScore> parScore() const;

    // Encoding of the file, public for tests and tools.
    static QByteArray encoder(const QList<THighScore>& lignes);
    static bool decoder(const QByteArray& donnees, QList<THighScore>& lignes, QString* erreur);

private:
    QString fichier_;
    QList<THighScore> lignes_;
    bool protege_ = false; // an unreadable file stayed in place: writing would destroy it
};
