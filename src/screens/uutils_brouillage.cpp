/*
 * Scrambles text into decimal numbers separated by random filler, and reads it back. Both
 * directions derive the same offset from the two keys. Decoding rebuilds the code units first and
 * only then undoes the optional reversal.
 */
#include "screens/uutils_brouillage.h"

#include "game/urandom.h"

#include <algorithm>

namespace {

// The four filler characters: no digit, no line break.
const QString& alphabetBourrage() {
    static const QString alphabet = QStringLiteral("k#Q~");
    return alphabet;
}

QString inverse(QString texte) {
    std::reverse(texte.begin(), texte.end());
    return texte;
}

} // namespace

// A negative cle2 wraps as unsigned before the mask: cle1 1 with cle2 2 gives 33, and cle1 0 with
// cle2 -1 gives 16383.
int decalageBrouillage(std::uint16_t cle1, std::int32_t cle2) {
    // Kept small so that every code unit plus the offset stays far below 2^31.
    return int((std::uint32_t(cle1) * 31u + std::uint32_t(cle2)) & 0x3FFFu);
}

QString genererChaineAleatoire(int longueur, const QString& alphabet) {
    QString texte;
    if (alphabet.isEmpty())
        return texte;
    for (int i = 0; i < longueur; ++i)
        texte += alphabet.at(urandom::below(int(alphabet.size())));
    return texte;
}

QString encoderTexte(const QString& texte, std::uint16_t cle1, std::int32_t cle2, bool inverser) {
    const int decalage = decalageBrouillage(cle1, cle2);
    const QString source = inverser ? inverse(texte) : texte;
    QString resultat;
    // A unit takes at most 65535 + 16383 = 81918, which is five digits, plus three filler
    // characters: eight in all.
    resultat.reserve(source.size() * 8);
    for (QChar c : source) {
        // 'A' (65) with an offset of 33 becomes "98".
        resultat += QString::number(int(c.unicode()) + decalage);
        resultat += genererChaineAleatoire(1 + urandom::below(3), alphabetBourrage());
    }
    return resultat;
}

QString decoderTexte(const QString& texte, std::uint16_t cle1, std::int32_t cle2, bool inverser, bool* ok) {
    const int decalage = decalageBrouillage(cle1, cle2);
    if (ok)
        *ok = true;
    QString resultat;
    QString chiffres;
    for (QChar c : texte) {
        if (c >= u'0' && c <= u'9') {
            chiffres += c;
            continue;
        }
        // Consecutive filler characters close no run, so they add nothing.
        if (chiffres.isEmpty())
            continue;
        bool lu = false;
        const int valeur = chiffres.toInt(&lu, 10);
        if (!lu) {
            if (ok)
                *ok = false;
            return QString();
        }
        resultat += QChar(char16_t(std::uint32_t(valeur - decalage) & 0xFFFFu));
        chiffres.clear();
    }
    // Reversed after decoding, as encoding reversed before numbering.
    return inverser ? inverse(resultat) : resultat;
}
