/*
 * Builds the 47 positional lines of a saved game from a TPartie and a TCourse, and reads such
 * lines back into a TPartie. To write, ouvrirZones first opens the zones that a caught console
 * unlocks, then lignesPartie fills each line at a fixed index and leaves the run lines of the
 * other zones empty. To read, lirePartie checks the line count and then runs the header, progress
 * and trailing-line steps in that order through a Lecteur. The Lecteur numbers lines from 1 and
 * records the first line that fails in the caller's error text.
 */
#include "screens/uutils_sauvegarde.h"

#include "game/uarrondi.h"
#include "screens/uutils_fichiers.h"
#include "screens/uutils_nombres.h"

#include <QSysInfo>

#include <array>

QString getDossierSauvegardes() {
    return getDossierUtilisateur() + QStringLiteral("/saves");
}

QString getFichierSauvegarde(const QString& nom) {
    return getDossierSauvegardes() + u'/' + nom + QStringLiteral(".save");
}

QString getOS() {
    return QSysInfo::prettyProductName();
}

bool caractereNomValide(QChar c) {
    return c.isLetterOrNumber() || c == u' ' || c == u'-' || c == u'_';
}

// Empty, overlong and blank-only names are rejected before the characters are checked: "  " fails
// on trimmed().isEmpty() even though a blank is a valid character, while "Bob-1" passes.
bool nomJoueurValide(const QString& nom) {
    if (nom.isEmpty() || nom.size() > kNomJoueurMax || nom.trimmed().isEmpty())
        return false;
    return std::all_of(nom.begin(), nom.end(), caractereNomValide);
}

namespace {

// Zones in the order the writer compares them, with their pair of lines and what a caught console opens.
struct Zone {
    const char* nom;
    bool TPartie::*ouvre1;
    bool TPartie::*ouvre2;
};
constexpr std::array<Zone, 7> kZones{{
    {"foret", &TPartie::accesJungle, &TPartie::accesVillage},
    {"village", &TPartie::accesJungle, nullptr},
    {"jungle", &TPartie::accesMontagnes, nullptr},
    {"grotte", &TPartie::accesDesert, nullptr},
    {"desert", &TPartie::accesMontagnes, nullptr},
    {"montagnes", &TPartie::accesDesert, nullptr},
    {"chateau", nullptr, nullptr},
}};

int indexZone(const QString& niveau) {
    for (int i = 0; i < int(kZones.size()); ++i)
        if (niveau == QLatin1String(kZones[i].nom))
            return i;
    return -1;
}

QString drapeau(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

void ouvrirZones(TPartie& p, const TCourse& course) {
    // An unknown zone name, or a console not caught, opens nothing; the castle line below still
    // runs.
    if (const int i = indexZone(course.niveau); i >= 0 && course.consoleAttrapee) {
        for (bool TPartie::*acces : {kZones[i].ouvre1, kZones[i].ouvre2})
            if (acces)
                p.*acces = true;
    }
    // Recomputed on every call, so this also closes the castle while any of the five is closed.
    p.accesChateau = p.accesVillage && p.accesGrotte && p.accesDesert && p.accesMontagnes && p.accesJungle;
}

QStringList lignesPartie(const TPartie& p, const TCourse& course) {
    // Starts as 47 empty strings; a line not set below, such as the run lines of zones other than
    // the current one, is written empty.
    QStringList l(kLignesSauvegarde);
    // The best sword wins: aEpee2 set with aEpee3 clear gives 2, whatever aEpee holds.
    const int epee = p.aEpee3 ? 3 : p.aEpee2 ? 2 : p.aEpee ? 1 : 0;
    l[0] = QStringLiteral("name=") + p.playerName;
    l[1] = QStringLiteral("date=") + course.date.toString(QStringLiteral("yyyyMMdd"));
    l[2] = QStringLiteral("OS=") + course.os;
    l[3] = QStringLiteral("difficulty=%1").arg(int(p.difficulte));
    // Line 5 is read as a whole number (older games read only it); line 44 keeps the exact value.
    l[4] = QStringLiteral("nbMaxEnergy=%1").arg(arrondir(p.maxEnergie));
    l[5] = QStringLiteral("sword=%1").arg(epee);
    l[6] = QStringLiteral("boot=") + drapeau(p.aSuperBottes);
    l[7] = QStringLiteral("nbVie=%1").arg(p.nbVie);
    const std::pair<const char*, bool> acces[] = {
        {"jungle", p.accesJungle}, {"village", p.accesVillage},     {"grotte", p.accesGrotte},
        {"desert", p.accesDesert}, {"montagnes", p.accesMontagnes}, {"chateau", p.accesChateau},
    };
    for (int i = 0; i < 6; ++i)
        l[8 + i] = QLatin1String(acces[i].first) + u'=' + drapeau(acces[i].second);
    if (const int z = indexZone(course.niveau); z >= 0) {
        l[14 + 2 * z] = course.niveau + QStringLiteral("temps=") + formaterDuree(course.tempsEcouleTotal);
        l[15 + 2 * z] = course.niveau + QStringLiteral("OneLife=") + (course.oneLife ? "-1" : "0");
    }
    l[28] = QStringLiteral("puissanceEpee=%1").arg(p.puissanceEpee);
    l[29] = QStringLiteral("nbBonus=%1").arg(p.nbBonus);
    const std::pair<const char*, bool> drapeaux[] = {
        {"nes", p.aNes},
        {"ms", p.aMS},
        {"pc", p.aPC},
        {"md", p.aMD},
        {"snes", p.aSNES},
        {"super", p.aSuper},
        {"neo", p.aNeo},
        {"nesbonus", p.aNesBonus},
        {"msbonus", p.aMSBonus},
        {"pcbonus", p.aPCBonus},
        {"mdbonus", p.aMDBonus},
        {"snesbonus", p.aSNESBonus},
        {"superbonus", p.aSuperBonus},
    };
    for (int i = 0; i < 13; ++i)
        l[30 + i] = QLatin1String(drapeaux[i].first) + u'=' + drapeau(drapeaux[i].second);
    // The last four lines carry no key; the reader takes each of them whole, by position.
    l[43] = formaterDecimal(p.maxEnergie);
    l[44] = formaterDecimal(p.endurance);
    l[45] = QString::number(p.nbPoints);
    l[46] = QString::number(p.tEnnemiToucheDelais);
    return l;
}

namespace {

// Reading a save: each step names the line it stopped at.
class Lecteur {
public:
    // Keeps a reference to the lines, so the list must outlive the reader; a null erreur only
    // suppresses the message.
    Lecteur(const QStringList& lignes, QString* erreur) : m_lignes(lignes), m_erreur(erreur) {}

    // The value of keyed line n (from 1); a line without "=" has an empty value.
    QString valeur(int n) const { return valeurLigne(m_lignes[n - 1]).value_or(QString()); }
    bool drapeau(int n) const { return valeur(n) == QLatin1String("1"); }
    bool entier(const QString& texte, int n, int& sortie) {
        const auto v = lireEntierStrict(texte);
        if (!v)
            return echec(n, QStringLiteral("not a whole number"));
        sortie = *v;
        return true;
    }
    bool decimal(const QString& texte, int n, float& sortie) {
        const auto v = lireDecimal(texte);
        if (!v)
            return echec(n, QStringLiteral("not a number"));
        sortie = *v;
        return true;
    }
    // Returns false so a step can return it directly; every step stops at its first failure, so
    // the text names that line.
    bool echec(int n, const QString& raison) {
        if (m_erreur)
            *m_erreur = QStringLiteral("line %1: %2").arg(n).arg(raison);
        return false;
    }
    int count() const { return int(m_lignes.size()); }
    const QString& ligne(int n) const { return m_lignes[n - 1]; }

private:
    const QStringList& m_lignes;
    QString* m_erreur;
};

bool lireEntete(Lecteur& lu, TPartie& p) {
    const QString nom = lu.valeur(1);
    // The name will name the next save file: a name that cannot is no name of this game.
    if (!nomJoueurValide(nom))
        return lu.echec(1, QStringLiteral("not a valid player name"));
    p.playerName = nom;
    const QString difficulte = lu.valeur(4);
    // Any other text keeps the difficulty that partie already held.
    if (difficulte == QLatin1String("0"))
        p.difficulte = TDifficulte::facile;
    else if (difficulte == QLatin1String("1"))
        p.difficulte = TDifficulte::normal;
    else if (difficulte == QLatin1String("2"))
        p.difficulte = TDifficulte::difficile;
    p.accesVillage = lu.drapeau(10);
    p.accesJungle = lu.drapeau(9);
    p.accesChateau = lu.drapeau(14);
    p.accesGrotte = lu.drapeau(11);
    p.accesDesert = lu.drapeau(12);
    p.accesMontagnes = lu.drapeau(13);
    int epee = 0;
    if (!lu.entier(lu.valeur(6), 6, epee))
        return false;
    // A sword number outside 0 to 3 reads as no sword; 2 sets aEpee and aEpee2.
    p.aEpee = epee >= 1 && epee <= 3;
    p.aEpee2 = epee == 2 || epee == 3;
    p.aEpee3 = epee == 3;
    p.aSuperBottes = lu.drapeau(7);
    return true;
}

// Line 5 holds a whole number, but games saved by earlier versions may hold a decimal there: such a
// file still loads when it has line 44, which gives the value anyway.
bool lireEnergieMax(Lecteur& lu, TPartie& p) {
    if (lu.count() < 44) {
        int entier = 0;
        if (!lu.entier(lu.valeur(5), 5, entier))
            return false;
        p.maxEnergie = float(entier);
        return true;
    }
    return lu.decimal(lu.valeur(5), 5, p.maxEnergie);
}

bool lireProgres(Lecteur& lu, TPartie& p) {
    if (!lu.entier(lu.valeur(8), 8, p.nbVie) || !lu.entier(lu.valeur(30), 30, p.nbBonus) ||
        !lu.entier(lu.valeur(29), 29, p.puissanceEpee) || !lireEnergieMax(lu, p))
        return false;
    bool* drapeaux[] = {&p.aNes,     &p.aMS,        &p.aPC,        &p.aMD,      &p.aSNES,
                        &p.aSuper,   &p.aNeo,       &p.aNesBonus,  &p.aMSBonus, &p.aPCBonus,
                        &p.aMDBonus, &p.aSNESBonus, &p.aSuperBonus};
    for (int i = 0; i < 13; ++i)
        *drapeaux[i] = lu.drapeau(31 + i);
    return true;
}

bool lireFin(Lecteur& lu, TPartie& p) {
    if (lu.count() >= 44 && !lu.decimal(lu.ligne(44), 44, p.maxEnergie))
        return false;
    if (lu.count() >= 45 && !lu.decimal(lu.ligne(45), 45, p.endurance))
        return false;
    if (lu.count() >= 46 && !lu.entier(lu.ligne(46), 46, p.nbPoints))
        return false;
    if (lu.count() >= 47) {
        // A delay of no time would never end the hit reaction: it counts as unreadable too.
        const int delai = lireEntier(lu.ligne(47)).value_or(1000);
        p.tEnnemiToucheDelais = delai > 0 ? delai : 1000;
    }
    return true;
}

} // namespace

bool lirePartie(const QStringList& lignes, TPartie& partie, QString* erreur) {
    Lecteur lu(lignes, erreur);
    if (lu.count() < kLignesSauvegardeMin)
        return lu.echec(
            lu.count(),
            QStringLiteral("%1 lines, at least %2 expected").arg(lu.count()).arg(kLignesSauvegardeMin));
    return lireEntete(lu, partie) && lireProgres(lu, partie) && lireFin(lu, partie);
}
