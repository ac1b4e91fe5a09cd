/*
 * Accepts only valid http or https addresses and hands them to a replaceable opener or, by
 * default, to the desktop's.
 */
#include "screens/uurl.h"

#include <QDesktopServices>

namespace {

std::function<bool(const QUrl&)>& ouvreurRemplace() {
    static std::function<bool(const QUrl&)> ouvreur;
    return ouvreur;
}

} // namespace

bool tUrlOpen::Open(const QString& adresse) {
    const QUrl url(adresse, QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")))
        return false;
    // An empty function tests false, so the system's opener is used.
    if (const auto& ouvreur = ouvreurRemplace())
        return ouvreur(url);
    return QDesktopServices::openUrl(url);
}

void tUrlOpen::remplacerOuvreur(std::function<bool(const QUrl&)> ouvreur) {
    ouvreurRemplace() = std::move(ouvreur);
}
