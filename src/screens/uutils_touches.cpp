/*
 * Maps key names to codes and back through one table of eight named keys; a single letter stands
 * for its own lower-case character code.
 */
#include "screens/uutils_touches.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<const char*, int>, 8> kTouchesNommees{{
    {"Up arrow", 38},
    {"Down arrow", 40},
    {"Left arrow", 37},
    {"Right arrow", 39},
    {"Space", 32},
    {"CTRL", 17},
    {"SHIFT", 16},
    {"ENTER", 13},
}};

} // namespace

QStringList nomsTouches() {
    QStringList noms;
    for (const auto& [nom, code] : kTouchesNommees)
        noms << QString::fromLatin1(nom);
    for (char c = 'a'; c <= 'z'; ++c)
        noms << QString(QLatin1Char(c));
    return noms;
}

int getCodeTouche(const QString& nom) {
    const QString bas = nom.toLower();
    // The comparison ignores case, so "space" gives 32.
    for (const auto& [texte, code] : kTouchesNommees)
        if (bas == QString::fromLatin1(texte).toLower())
            return code;
    // "A" is not in the table, so it becomes "a" and gives 97; getNomTouche(97) then gives "a".
    return bas.isEmpty() ? 0 : bas.front().unicode();
}

QString getNomTouche(int code) {
    for (const auto& [texte, valeur] : kTouchesNommees)
        if (valeur == code)
            return QString::fromLatin1(texte);
    return QString(QChar(char16_t(code)));
}
