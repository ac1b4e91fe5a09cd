#include "game/highscores.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <algorithm>

namespace {

const QByteArray kEntete = "ZORVEK-HIGHSCORES 1";
const QString kFormatDate = QStringLiteral("yyyy-MM-dd");

// The column's width, without splitting a character written as a surrogate pair.
QString couper(const QString& nom) {
    QString c = nom.left(THighScoreTable::NomMax);
    if (c.size() < nom.size() && !c.isEmpty() && c.back().isHighSurrogate())
        c.chop(1);
    return c;
}

// Tabs and line feeds would break the row format; names are cut to the column's width. A carriage
// return inside a name is kept: only one ending a line is taken for part of a CRLF line end.
QString nomPropre(const QString& nom) {
    QString propre = nom;
    for (QChar& c : propre) {
        if (c == u'\t' || c == u'\n')
            c = u' ';
    }
    return couper(propre);
}

bool lireEntier(const QString& texte, int& valeur) {
    bool ok = false;
    valeur = texte.toInt(&ok);
    return ok;
}

bool decoderLigne(const QString& texte, THighScore& ligne) {
    const QStringList champs = texte.split(u'\t');
    if (champs.size() != 4)
        return false;
    ligne.nom = couper(champs[0]);
    ligne.date = QDate::fromString(champs[2], kFormatDate);
    return lireEntier(champs[1], ligne.score) && ligne.date.isValid() &&
           lireEntier(champs[3], ligne.difficulte);
}

// The first free name beside the file: ".unreadable", then ".unreadable.2", ".unreadable.3"...
// Every unreadable file is kept; none replaces an earlier one.
QString cheminACote(const QString& fichier) {
    const QString base = fichier + QStringLiteral(".unreadable");
    QString chemin = base;
    for (int n = 2; QFileInfo::exists(chemin) || QFileInfo(chemin).isSymLink(); ++n)
        chemin = base + u'.' + QString::number(n);
    return chemin;
}

} // namespace

QByteArray THighScoreTable::encoder(const QList<THighScore>& lignes) {
    QByteArray out = kEntete + '\n';
    for (const THighScore& l : lignes) {
        // Joined, not formatted: a name may hold "%1".
        const QString ligne = nomPropre(l.nom) + u'\t' + QString::number(l.score) + u'\t' +
                              l.date.toString(kFormatDate) + u'\t' + QString::number(l.difficulte) + u'\n';
        out += ligne.toUtf8();
    }
    return out;
}

bool THighScoreTable::decoder(const QByteArray& donnees, QList<THighScore>& lignes, QString* erreur) {
    QStringList texte = QString::fromUtf8(donnees).split(u'\n');
    // Files edited elsewhere may carry a byte-order mark and CRLF line ends.
    if (!texte.isEmpty() && texte.first().startsWith(QChar(0xFEFF)))
        texte.first().remove(0, 1);
    for (QString& ligne : texte)
        if (ligne.endsWith(u'\r'))
            ligne.chop(1);
    if (texte.isEmpty() || texte.first().toUtf8() != kEntete) {
        if (erreur)
            *erreur = QStringLiteral("unknown header");
        return false;
    }
    QList<THighScore> lues;
    for (int i = 1; i < texte.size(); ++i) {
        if (texte[i].isEmpty())
            continue;
        THighScore ligne;
        if (!decoderLigne(texte[i], ligne)) {
            if (erreur)
                *erreur = QStringLiteral("line %1 is malformed").arg(i + 1);
            return false;
        }
        lues.append(ligne);
    }
    lignes = std::move(lues);
    return true;
}

THighScoreTable::Chargement THighScoreTable::charger() {
    lignes_.clear();
    protege_ = false;
    QFile fichier(fichier_);
    if (!fichier.exists())
        return Chargement::Absent;
    QString erreur;
    if (fichier.open(QIODevice::ReadOnly) && decoder(fichier.readAll(), lignes_, &erreur))
        return Chargement::Charge;
    fichier.close();
    const QString aCote = cheminACote(fichier_);
    // When the bad file cannot even be moved, never write over it.
    protege_ = !QFile::rename(fichier_, aCote);
    qWarning("High scores: %s could not be read (%s); kept as %s, starting empty", qPrintable(fichier_),
             qPrintable(erreur.isEmpty() ? fichier.errorString() : erreur), qPrintable(aCote));
    return Chargement::Illisible;
}

bool THighScoreTable::ajouter(const THighScore& ligne, QString* erreur) {
    THighScore propre = ligne;
    propre.nom = nomPropre(ligne.nom);
    lignes_.append(propre);
    return enregistrer(erreur);
}

bool THighScoreTable::enregistrer(QString* erreur) const {
    if (protege_) {
        if (erreur)
            *erreur =
                QStringLiteral("%1 could not be read nor moved aside; not overwriting it").arg(fichier_);
        return false;
    }
    const QFileInfo info(fichier_);
    if (!QDir().mkpath(info.absolutePath())) {
        if (erreur)
            *erreur = QStringLiteral("cannot create the folder %1").arg(info.absolutePath());
        return false;
    }
    QSaveFile fichier(fichier_);
    if (!fichier.open(QIODevice::WriteOnly) || fichier.write(encoder(lignes_)) < 0 || !fichier.commit()) {
        if (erreur)
            *erreur = fichier.errorString();
        return false;
    }
    return true;
}

QList<THighScore> THighScoreTable::parScore() const {
    QList<THighScore> tri = lignes_;
    std::stable_sort(tri.begin(), tri.end(),
                     [](const THighScore& a, const THighScore& b) { return a.score > b.score; });
    return tri;
}
