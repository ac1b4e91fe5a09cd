/*
 * Locates the per-user folder and reads and writes the game's small text files. Reading caps the
 * size, picks the encoding from the bytes and returns the text. Writing goes through a QSaveFile
 * that replaces the target only on commit. decouperLignes and valeurLigne then cut the text into
 * the lines and values the settings reader consumes.
 */
#include "screens/uutils_fichiers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

QString getDossierMaison() {
    const QString home = qEnvironmentVariable("HOME");
    QString dossier = home.isEmpty() ? QDir::homePath() : home;
    // "/home/a//" becomes "/home/a", while a lone "/" is kept.
    while (dossier.size() > 1 && dossier.endsWith(u'/'))
        dossier.chop(1);
    return dossier;
}

QString getDossierUtilisateur() {
    return getDossierMaison() + QStringLiteral("/Quenlix/Zorvek");
}

std::optional<QString> lireFichierTexte(const QString& chemin, QString* erreur) {
    auto echec = [erreur](const QString& raison) -> std::optional<QString> {
        if (erreur)
            *erreur = raison;
        return std::nullopt;
    };
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return echec(fichier.errorString());
    if (fichier.size() > kTailleFichierMax)
        return echec(QStringLiteral("file too large"));
    // Reading one byte past the limit catches content longer than the size reported just before.
    const QByteArray octets = fichier.read(kTailleFichierMax + 1);
    if (octets.size() > kTailleFichierMax)
        return echec(QStringLiteral("file too large"));
    return decoderOctets(octets, erreur);
}

std::optional<QString> decoderOctets(const QByteArray& octets, QString* erreur) {
    const auto encodage = QStringConverter::encodingForData(octets).value_or(QStringConverter::Utf8);
    QStringDecoder decodeur(encodage);
    QString texte = decodeur.decode(octets);
    if (decodeur.hasError()) {
        if (erreur)
            *erreur = QStringLiteral("not valid text");
        return std::nullopt;
    }
    return texte;
}

bool ecrireFichierTexte(const QString& chemin, const QString& texte, QString* erreur) {
    auto echec = [erreur](const QString& raison) {
        if (erreur)
            *erreur = raison;
        return false;
    };
    const QString dossier = QFileInfo(chemin).absolutePath();
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(dossier))
        return echec(QStringLiteral("cannot create the folder %1").arg(dossier));
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly))
        return echec(fichier.errorString());
    QStringEncoder encodeur(QStringConverter::Utf8, QStringConverter::Flag::WriteBom);
    const QByteArray octets = encodeur.encode(texte);
    if (fichier.write(octets) != octets.size()) {
        // Once cancelled, the QSaveFile never replaces the target, so a short write leaves the old
        // file whole.
        fichier.cancelWriting();
        return echec(fichier.errorString());
    }
    // The target is replaced only here, after every byte was written.
    if (!fichier.commit())
        return echec(fichier.errorString());
    return true;
}

QStringList decouperLignes(const QString& texte) {
    QStringList lignes = texte.split(u'\n');
    // "a\r\nb\r\n" splits into "a\r", "b\r" and "". The empty tail goes, then the carriage
    // returns, leaving "a" and "b". Only one trailing empty line is dropped.
    if (!lignes.isEmpty() && lignes.last().isEmpty())
        lignes.removeLast();
    for (QString& ligne : lignes)
        if (ligne.endsWith(u'\r'))
            ligne.chop(1);
    return lignes;
}

std::optional<QString> valeurLigne(const QString& ligne) {
    const qsizetype egal = ligne.indexOf(u'=');
    if (egal < 0)
        return std::nullopt;
    const qsizetype suivant = ligne.indexOf(u'=', egal + 1);
    // For "a=b=c", egal is 1 and suivant is 3, giving mid(2, 1) = "b". For "a=", the length -1
    // gives the empty rest.
    return ligne.mid(egal + 1, suivant < 0 ? -1 : suivant - egal - 1);
}
