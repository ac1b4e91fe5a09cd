/*
 * Wraps seven parsers of the game (level text, placement and movement strings, settings, saves,
 * high scores, key names) as functions from raw bytes to a verdict. A function returns false only
 * when a promise of its parser breaks, such as a round trip that changes the data or a value out
 * of range; input the parser rejects passes. kLecteurs pairs each function with a name, and
 * lecteurs() hands that table to the fuzz entry.
 */
#include "fuzz/lecteurs.h"

#include "game/highscores.h"
#include "game/leveltext.h"
#include "game/movementtext.h"
#include "game/placement.h"
#include "screens/uutils_brouillage.h"
#include "screens/uutils_config.h"
#include "screens/uutils_fichiers.h"
#include "screens/uutils_sauvegarde.h"
#include "screens/uutils_touches.h"

#include <QRect>

#include <array>
#include <climits>
#include <cmath>
#include <cstring>

namespace fuzz {
namespace {

QString texte(const QByteArray& octets) {
    return QString::fromUtf8(octets);
}

// Errors and warnings must start with "fuzz: ", the source name passed in. On success, the start
// position in pixels is computed in 64 bits and must fit an int: a tile size of 32 with a start
// column of 70,000,000 gives 2.24e9, which is over INT_MAX and fails.
bool niveau(const QByteArray& octets) {
    const TLectureNiveau r = lireNiveauTexte(octets, QStringLiteral("fuzz"));
    if (!r.ok())
        return r.erreur.startsWith(QLatin1String("fuzz: "));
    const TNiveauTexte& n = *r.niveau;
    for (const QString& avis : n.avertissements)
        if (!avis.startsWith(QLatin1String("fuzz: ")))
            return false;
    const qint64 x = qint64(n.playerStartPosX) * n.tileSize, y = qint64(n.playerStartPosY) * n.tileSize;
    return n.tileSize > 0 && x >= INT_MIN && x <= INT_MAX && y >= INT_MIN && y <= INT_MAX &&
           qint64(n.playerHitBox.x()) + n.playerHitBox.width() <= INT_MAX;
}

// The first byte picks the kind of string (enemy or not) and the tile size.
bool placement(const QByteArray& octets) {
    // An empty input has no selector byte, so it passes.
    if (octets.isEmpty())
        return true;
    const bool ennemi = octets[0] & 1;
    // Bit 0 picks enemy strings; the other seven bits give a tile size from 1 to 128 (0xFF gives
    // 127 + 1).
    const int tuile = (static_cast<unsigned char>(octets[0]) >> 1) + 1;
    const QString t = texte(octets.mid(1));
    int precedente = -1;
    for (const TPlacement& p : lirePlacements(t, ennemi)) {
        // Positions must rise strictly, starting above -1 so that 0 is allowed first, and only
        // enemy strings may have random placements.
        if (p.position <= precedente || (!ennemi && p.aleatoire))
            return false;
        precedente = p.position;
        // The results are unused; these two calls only run their code on fuzzed placements.
        placementX(p, tuile);
        placementLigneY(p, tuile);
    }
    const QRect boite = lireHitBox(t);
    // The hit box size is checked only when hitBoxValide accepts the text.
    return !hitBoxValide(t) || (boite.width() >= 0 && boite.height() >= 0);
}

bool mouvement(const QByteArray& octets) {
    const QString t = texte(octets);
    const TMouvement m = lireMouvement(t);
    const TRotation r = lireRotation(t);
    // The result is unused; the call only exercises the path reader.
    lireChemin(t);
    const double n = nombreSouple(t, 7);
    return m.duree >= dureeMouvementMin && r.duree >= dureeMouvementMin && m.delai >= 0 &&
           std::isfinite(m.delai) && std::isfinite(r.decalageX) && std::isfinite(r.decalageY) &&
           std::isfinite(n);
}

bool memeConfiguration(const TConfiguration& a, const TConfiguration& b) {
    return a.difficulte == b.difficulte && a.vie == b.vie && a.opacite == b.opacite &&
           a.toucheHaut == b.toucheHaut && a.toucheBas == b.toucheBas && a.toucheGauche == b.toucheGauche &&
           a.toucheDroite == b.toucheDroite && a.toucheSaut == b.toucheSaut &&
           a.toucheAction == b.toucheAction && a.joypad == b.joypad && a.boutonSaut == b.boutonSaut &&
           a.boutonAction == b.boutonAction && a.boutonPause == b.boutonPause && a.musiques == b.musiques &&
           a.sons == b.sons;
}

// What is read is written back and read again unchanged.
bool configuration(const QByteArray& octets) {
    // Bytes that don't decode, and lines that don't make a configuration, pass: only accepted
    // input carries promises.
    const auto t = decoderOctets(octets);
    if (!t)
        return true;
    const QStringList lignes = decouperLignes(*t);
    for (const QString& l : lignes)
        if (const auto taille = lireResolution(l); taille && (taille->width() <= 0 || taille->height() <= 0))
            return false;
    const auto c = lireConfiguration(lignes);
    if (!c)
        return true;
    // An accepted configuration has an opacity between 0 and 1 and at least one life.
    if (c->opacite < 0 || c->opacite > 1 || c->vie < 1)
        return false;
    const auto relue = lireConfiguration(lignesConfiguration(*c));
    return relue && memeConfiguration(*c, *relue);
}

// The unscrambled text scrambles and unscrambles back to itself; what is read is written back and
// read again unchanged.
bool sauvegarde(const QByteArray& octets) {
    const auto brouille = decoderOctets(octets);
    if (!brouille)
        return true;
    bool ok = false;
    const QString clair = decoderTexte(*brouille, kCleSauvegarde1, kCleSauvegarde2, true, &ok);
    // A failed unscramble must give an empty text.
    if (!ok)
        return clair.isEmpty();
    bool rok = false;
    // Scrambling with the same two keys and then unscrambling must give the clear text back.
    const QString encore = decoderTexte(encoderTexte(clair, kCleSauvegarde1, kCleSauvegarde2, true),
                                        kCleSauvegarde1, kCleSauvegarde2, true, &rok);
    if (!rok || encore != clair)
        return false;
    TPartie p;
    if (!lirePartie(decouperLignes(clair), p))
        return true;
    const QStringList ecrites = lignesPartie(p, {});
    TPartie relue;
    // The lines written must read back into a game that writes the same lines again.
    return nomJoueurValide(p.playerName) && p.tEnnemiToucheDelais > 0 && lirePartie(ecrites, relue) &&
           lignesPartie(relue, {}) == ecrites;
}

// Order matters: the same rows in another order count as different.
bool memesLignes(const QList<THighScore>& a, const QList<THighScore>& b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].nom != b[i].nom || a[i].score != b[i].score || a[i].date != b[i].date ||
            a[i].difficulte != b[i].difficulte)
            return false;
    return true;
}

// A table read is written back and read again unchanged.
bool highscores(const QByteArray& octets) {
    QList<THighScore> lues;
    if (!THighScoreTable::decoder(octets, lues, nullptr))
        return true;
    QList<THighScore> relues;
    return THighScoreTable::decoder(THighScoreTable::encoder(lues), relues, nullptr) &&
           memesLignes(lues, relues);
}

// Checks the name-to-code-to-name round trip for every listed key name, independent of the input.
bool tableAllerRetour() {
    for (const QString& nom : nomsTouches())
        if (getNomTouche(getCodeTouche(nom)) != nom)
            return false;
    return true;
}

// Every name gives a code and every code a name; every name of the key lists comes back from its code.
bool touches(const QByteArray& octets) {
    getNomTouche(getCodeTouche(texte(octets)));
    if (octets.size() >= 4) {
        int brut = 0;
        // Copying the first sizeof(int) bytes with memcpy, in host byte order, avoids an unaligned
        // read of the fuzz buffer.
        std::memcpy(&brut, octets.constData(), sizeof brut);
        getNomTouche(brut);
    }
    // Because this is static, the table check runs once per process and its result is returned for
    // every input.
    static const bool table = tableAllerRetour();
    return table;
}

// These names are what ZORVEK_FUZZ_CIBLE must match.
constexpr std::array<Lecteur, 7> kLecteurs{{
    {"leveltext", niveau},
    {"placement", placement},
    {"movement", mouvement},
    {"settings", configuration},
    {"savegame", sauvegarde},
    {"highscores", highscores},
    {"keynames", touches},
}};

} // namespace

// The span views a namespace-scope array, so it stays valid for the whole run.
std::span<const Lecteur> lecteurs() {
    return kLecteurs;
}

} // namespace fuzz
