/*
 * Helpers for pictures, animation words and the program folder: tiles are cut from a sheet into
 * transparent pictures, pictures load from disk or resources, animation words map to values with a
 * default, and the program folder can be replaced process-wide.
 */
#include "game/uutils.h"

#include "ui/resources.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>

namespace {

QString& cheminRemplace() {
    static QString chemin;
    return chemin;
}

} // namespace

QPixmap copierZone(const QPixmap& source, int x, int y, int largeur, int hauteur) {
    if (largeur <= 0 || hauteur <= 0)
        return QPixmap();
    QPixmap zone(largeur, hauteur);
    zone.fill(Qt::transparent);
    // Only the part inside the source is copied; the rest stays transparent, so a zone partly off
    // the sheet keeps the asked size.
    const QRect dedans = QRect(x, y, largeur, hauteur).intersected(source.rect());
    if (!dedans.isEmpty()) {
        QPainter p(&zone);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawPixmap(dedans.topLeft() - QPoint(x, y), source, dedans);
    }
    return zone;
}

QPixmap extraireTuile(int numero, int taille, int parLigne, const QPixmap& planche) {
    if (taille <= 0 || parLigne <= 0)
        return QPixmap();
    // Numbers below 1 give a blank transparent tile.
    if (numero < 1) {
        QPixmap vide(taille, taille);
        vide.fill(Qt::transparent);
        return vide;
    }
    // Tiles count from 1, left to right then down: with 8 per row, tile 10 is column 1, row 1.
    const int colonne = (numero - 1) % parLigne;
    const int ligne = (numero - 1) / parLigne;
    return copierZone(planche, colonne * taille, ligne * taille, taille, taille);
}

bool chargerImage(QPixmap& bitmap, const QString& fichier, bool depuisRessource) {
    if (!depuisRessource) {
        QPixmap lu;
        if (!QFile::exists(fichier) || !lu.load(fichier))
            return false;
        bitmap = lu;
        return true;
    }
    const QString nom = fichier.toLower();
    // The test ignores case and finds ".png" anywhere in the name.
    if (!nom.contains(QStringLiteral(".png")))
        return false;
    // Only the last extension goes: "tile.v2.png" is the picture "tile.v2".
    const QPixmap lu = ui::Resources::image(fichier);
    if (lu.isNull())
        return false;
    bitmap = lu;
    return true;
}

ui::Interpolation getInterpolation(const QString& nom) {
    using ui::Interpolation;
    static const std::pair<const char*, Interpolation> table[] = {
        {"sinusoidal", Interpolation::Sinusoidal},
        {"quadratic", Interpolation::Quadratic},
        {"cubic", Interpolation::Cubic},
        {"quartic", Interpolation::Quartic},
        {"quintic", Interpolation::Quintic},
        {"exponential", Interpolation::Exponential},
        {"circular", Interpolation::Circular},
        {"elastic", Interpolation::Elastic},
        {"back", Interpolation::Back},
        {"bounce", Interpolation::Bounce},
    };
    for (const auto& [texte, valeur] : table) {
        if (nom == QLatin1String(texte))
            return valeur;
    }
    // Unknown words, and words in another case, fall back to Linear.
    return Interpolation::Linear;
}

ui::AnimationType getAnimationType(const QString& mot) {
    if (mot == QLatin1String("out"))
        return ui::AnimationType::Out;
    if (mot == QLatin1String("inout"))
        return ui::AnimationType::InOut;
    return ui::AnimationType::In;
}

QString getCheminApplication() {
    QString chemin = cheminRemplace().isEmpty() ? QCoreApplication::applicationDirPath() : cheminRemplace();
    // Trailing slashes go, but a lone "/" stays.
    while (chemin.size() > 1 && chemin.endsWith(u'/'))
        chemin.chop(1);
    return chemin;
}

void remplacerCheminApplication(const QString& dossier) {
    cheminRemplace() = dossier;
}
