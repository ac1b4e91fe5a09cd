/*
 * Turns a TConfiguration into the 18 settings lines and back. Reading goes by position, so the
 * order in lignesConfiguration must match the indices used in lireConfiguration. Each value goes
 * through the lenient readers of uutils_nombres. A value that fails to parse or falls out of range
 * takes a fixed default rather than failing the file; only a short file or a required line without
 * "=" makes reading fail. lireResolution judges a resolution text separately, since the file keeps
 * it as written.
 */
#include "screens/uutils_config.h"

#include "screens/uutils_fichiers.h"
#include "screens/uutils_nombres.h"

#include <algorithm>

namespace {

constexpr int kLignesObligatoires = 15;

QString drapeau(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

QString getDossierConfig() {
    return getDossierUtilisateur() + QStringLiteral("/config");
}

QString getFichierConfig() {
    return getDossierConfig() + QStringLiteral("/config.dat");
}

// Keys are ignored on reading; the "fullscreen" line carries the resolution.
QStringList lignesConfiguration(const TConfiguration& c) {
    auto n = [](int v) { return QString::number(v); };
    return {
        QStringLiteral("difficulty=") + n(c.difficulte),
        QStringLiteral("life=") + n(c.vie),
        QStringLiteral("opacity=") + formaterDecimal(c.opacite),
        QStringLiteral("up=") + n(c.toucheHaut),
        QStringLiteral("down=") + n(c.toucheBas),
        QStringLiteral("left=") + n(c.toucheGauche),
        QStringLiteral("right=") + n(c.toucheDroite),
        QStringLiteral("jump=") + n(c.toucheSaut),
        QStringLiteral("action=") + n(c.toucheAction),
        QStringLiteral("useJoypad=") + drapeau(c.joypad),
        QStringLiteral("btnJump=") + n(c.boutonSaut),
        QStringLiteral("btnAction=") + n(c.boutonAction),
        QStringLiteral("btnPause=") + n(c.boutonPause),
        QStringLiteral("musics=") + drapeau(c.musiques),
        QStringLiteral("sounds=") + drapeau(c.sons),
        QStringLiteral("fullscreen=") + c.resolution.value_or(QStringLiteral("1920x1080")),
        QStringLiteral("showFPS=") + drapeau(c.fps.value_or(false)),
        QStringLiteral("zoom=") + drapeau(c.zoom.value_or(true)),
    };
}

namespace {

// A joypad button index, or the line's default when it is not one of the six buttons.
int bouton(const QString& valeur, int parDefaut) {
    // For the jump line, "7" or "x" gives 0, while "4" stays 4.
    const int b = lireEntier(valeur).value_or(parDefaut);
    return b >= 0 && b <= 5 ? b : parDefaut;
}

} // namespace

std::optional<TConfiguration> lireConfiguration(const QStringList& lignes, QString* erreur) {
    QStringList v;
    // Lines after the eighteenth are never looked at.
    for (int i = 0; i < lignes.size() && i < 18; ++i) {
        const auto valeur = valeurLigne(lignes[i]);
        if (!valeur && i < kLignesObligatoires) {
            if (erreur)
                *erreur = QStringLiteral("line %1 has no \"=\"").arg(i + 1);
            return std::nullopt;
        }
        // An optional line without "=" ends the file: it and those after it count as missing.
        if (!valeur)
            break;
        v << *valeur;
    }
    if (v.size() < kLignesObligatoires) {
        if (erreur)
            *erreur = QStringLiteral("%1 lines, at least %2 expected").arg(v.size()).arg(kLignesObligatoires);
        return std::nullopt;
    }
    TConfiguration c;
    // An unparsed difficulty gives 0, not the struct's 1.
    c.difficulte = lireEntier(v[0]).value_or(0);
    // No upper bound on lives, but a new game always has at least one.
    c.vie = lireEntier(v[1]).value_or(3);
    // "life=0" or "life=-2" becomes 3.
    if (c.vie < 1)
        c.vie = 3;
    // "1.5" becomes 1, and unreadable text gives 0.4.
    c.opacite = std::clamp(lireDecimal(v[2]).value_or(0.4f), 0.0f, 1.0f);
    int* touches[] = {&c.toucheHaut,   &c.toucheBas,  &c.toucheGauche,
                      &c.toucheDroite, &c.toucheSaut, &c.toucheAction};
    for (int i = 0; i < 6; ++i)
        *touches[i] = lireEntier(v[3 + i]).value_or(0);
    // Only the exact text "1" turns the joypad on; "true" or " 1" leave it off.
    c.joypad = v[9] == QLatin1String("1");
    c.boutonSaut = bouton(v[10], 0);
    c.boutonAction = bouton(v[11], 1);
    c.boutonPause = bouton(v[12], 2);
    c.musiques = lireBooleen(v[13]).value_or(true);
    c.sons = lireBooleen(v[14]).value_or(true);
    if (v.size() > 15) {
        const QString bas = v[15].toLower();
        // The match ignores case, so "ON" also maps. Any other text, even one that is not a size,
        // is kept for lireResolution to judge.
        c.resolution =
            bas == QLatin1String("on") || bas == QLatin1String("off") ? QStringLiteral("1280x720") : v[15];
    }
    if (v.size() > 16)
        c.fps = lireBooleen(v[16]).value_or(true);
    if (v.size() > 17)
        c.zoom = lireBooleen(v[17]).value_or(true);
    return c;
}

std::optional<QSize> lireResolution(const QString& texte) {
    // "1366X768" is lowered to "1366x768" and splits in two; "1x2x3" gives three parts and is
    // refused.
    const QStringList parts = texte.toLower().split(u'x');
    if (parts.size() != 2)
        return std::nullopt;
    bool okL = false, okH = false;
    const int l = parts[0].toInt(&okL), h = parts[1].toInt(&okH);
    if (!okL || !okH || l <= 0 || h <= 0)
        return std::nullopt;
    return QSize(l, h);
}
