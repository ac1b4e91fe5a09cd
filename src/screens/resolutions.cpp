/*
 * Chooses the window size from the resolution option. The text must name one of the offered sizes;
 * otherwise the largest offered size is used. When the available area is known, a size too large
 * for it gives way to a smaller offered one.
 */
#include "screens/resolutions.h"

#include "screens/uutils_config.h"

const QList<QSize>& resolutionsProposees() {
    static const QList<QSize> tailles = {QSize(800, 600), QSize(1280, 720), QSize(1366, 768),
                                         QSize(1600, 900), QSize(1920, 1080)};
    return tailles;
}

QSize resolutionParDefaut() {
    return resolutionsProposees().back();
}

std::optional<QSize> resolutionProposee(const QString& texte) {
    const std::optional<QSize> taille = lireResolution(texte.trimmed());
    if (taille && resolutionsProposees().contains(*taille))
        return taille;
    return std::nullopt;
}

QSize resolutionAdaptee(const QString& option, const QSize& disponible) {
    const QSize voulue = resolutionProposee(option).value_or(resolutionParDefaut());
    if (!disponible.isValid() ||
        (voulue.width() <= disponible.width() && voulue.height() <= disponible.height()))
        return voulue;
    // Sizes are scanned smallest first, so the last one that fits and is no wider than the wanted
    // one wins. For example, 1920 x 1080 wanted in 1440 x 900 gives 1366 x 768.
    QSize meilleure = resolutionsProposees().front();
    for (const QSize& t : resolutionsProposees())
        if (t.width() <= disponible.width() && t.height() <= disponible.height() &&
            t.width() <= voulue.width())
            meilleure = t;
    return meilleure;
}
