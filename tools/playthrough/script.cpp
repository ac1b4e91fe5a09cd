/*
 * Reads a play-through script line by line: text after '#' is dropped, blank lines are skipped,
 * and the rest is split on whitespace. A line whose first word does not start with a digit or '-'
 * is a setting that fills Depart, and every setting must come before the first event. Any other
 * line is an event whose tick must not be lower than the one before it. Parse problems are thrown
 * as Erreur from the helpers and caught in lireScript, which then returns the bad line's number
 * and reason with no script. toucheNommee and satisfait are also used while the script plays.
 */
#include "script.h"

#include <QRegularExpression>
#include <QStringList>

#include <limits>

namespace playthrough {

namespace {

// Ticks beyond an hour of play are a typing slip, not a play-through.
constexpr qint64 kTickMax = 60 * 60 * 1000 / 16;

// Thrown by the parsing helpers and caught only in lireScript, which turns it into a line number
// and reason.
struct Erreur {
    QString raison;
};

// The outcome words an expectation may name; they are the same four words the run reports.
const QStringList kIssues = {QStringLiteral("exit"), QStringLiteral("door"), QStringLiteral("gameover"),
                             QStringLiteral("running")};
// The keys whose values are compared as whole numbers.
const QStringList kClesNombre = {
    QStringLiteral("x"),        QStringLiteral("y"),      QStringLiteral("lives"),
    QStringLiteral("diamonds"), QStringLiteral("points"), QStringLiteral("console"),
    QStringLiteral("plane"),    QStringLiteral("gold"),   QStringLiteral("won")};

// The range is inclusive. "-5" parses, while "1.5", "" and out-of-range numbers give nothing.
std::optional<qint64> entier(const QString& mot, qint64 min, qint64 max) {
    bool ok = false;
    const qint64 v = mot.toLongLong(&ok);
    if (!ok || v < min || v > max)
        return std::nullopt;
    return v;
}

qint64 entierOuErreur(const QString& mot, qint64 min, qint64 max, const QString& quoi) {
    if (const auto v = entier(mot, min, max))
        return *v;
    // For example, "lives 0" gives: lives must be a whole number from 1 to 99, not "0".
    throw Erreur{QStringLiteral("%1 must be a whole number from %2 to %3, not \"%4\"")
                     .arg(quoi)
                     .arg(min)
                     .arg(max)
                     .arg(mot)};
}

void lireReglage(Depart& d, const QStringList& mots) {
    const QString cle = mots.at(0).toLower();
    static const QStringList reglages = {
        QStringLiteral("zone"),       QStringLiteral("level"), QStringLiteral("bonus"),
        QStringLiteral("difficulty"), QStringLiteral("lives"), QStringLiteral("diamonds"),
        QStringLiteral("swords"),     QStringLiteral("boots"), QStringLiteral("seed")};
    // Setting names are matched in any case. The name is checked before the word count, so an
    // unknown name is reported as such even with the wrong number of values.
    if (!reglages.contains(cle))
        throw Erreur{QStringLiteral("unknown setting \"%1\"").arg(mots.at(0))};
    if (mots.size() != 2)
        throw Erreur{QStringLiteral("\"%1\" takes one value").arg(cle)};
    const QString& v = mots.at(1);
    if (cle == QLatin1String("zone")) {
        d.zone = v;
    } else if (cle == QLatin1String("level")) {
        d.niveau = v;
    } else if (cle == QLatin1String("bonus")) {
        d.bonus = v;
    } else if (cle == QLatin1String("difficulty")) {
        const QStringList noms = {QStringLiteral("easy"), QStringLiteral("normal"), QStringLiteral("hard")};
        // The difficulty value is matched in any case, and its index becomes the stored level; an
        // unknown word gives -1.
        d.difficulte = int(noms.indexOf(v.toLower()));
        if (d.difficulte < 0)
            throw Erreur{QStringLiteral("difficulty is easy, normal or hard, not \"%1\"").arg(v)};
    } else if (cle == QLatin1String("lives")) {
        d.vies = int(entierOuErreur(v, 1, 99, cle));
    } else if (cle == QLatin1String("diamonds")) {
        d.diamants = int(entierOuErreur(v, 0, 99999, cle));
    } else if (cle == QLatin1String("swords")) {
        d.epee = int(entierOuErreur(v, 0, 3, cle));
    } else if (cle == QLatin1String("boots")) {
        // Only 0 or 1 is accepted.
        d.bottes = entierOuErreur(v, 0, 1, cle) == 1;
    } else {
        // The seed accepts 0 up to the largest signed 64-bit value before being stored unsigned.
        d.graine = quint64(entierOuErreur(v, 0, std::numeric_limits<qint64>::max(), cle));
    }
}

Attente lireAttente(const QString& mot) {
    // Keys are lower-case letters, and two-character operators are tried before one-character
    // ones. The value allows letters, digits and '-', so "x<=-3" splits into x, <= and -3.
    static const QRegularExpression forme(QStringLiteral("^([a-z]+)(<=|>=|!=|=|<|>)([A-Za-z0-9-]+)$"));
    const QRegularExpressionMatch m = forme.match(mot);
    if (!m.hasMatch())
        throw Erreur{QStringLiteral("\"%1\" is not key=value").arg(mot)};
    Attente a;
    a.cle = m.captured(1);
    a.valeur = m.captured(3);
    a.texte = mot;
    const QString op = m.captured(2);
    const std::pair<const char*, Comparaison> ops[] = {
        {"=", Comparaison::egal},      {"!=", Comparaison::different},
        {"<", Comparaison::inferieur}, {"<=", Comparaison::inferieurOuEgal},
        {">", Comparaison::superieur}, {">=", Comparaison::superieurOuEgal},
    };
    // The pattern guarantees the operator is one of these six distinct texts, so exactly one match
    // sets a.op.
    for (const auto& [texte, c] : ops)
        if (op == QLatin1String(texte))
            a.op = c;
    // Outcome values must be one of the four words, and ordered comparisons are refused for them.
    if (a.cle == QLatin1String("outcome")) {
        if (!kIssues.contains(a.valeur))
            throw Erreur{
                QStringLiteral("outcome is exit, door, gameover or running, not \"%1\"").arg(a.valeur)};
        if (a.op != Comparaison::egal && a.op != Comparaison::different)
            throw Erreur{QStringLiteral("outcome compares with = or != only")};
    } else if (!kClesNombre.contains(a.cle)) {
        throw Erreur{QStringLiteral("unknown value \"%1\"").arg(a.cle)};
    } else if (!entier(a.valeur, -9999999, 9999999)) {
        throw Erreur{QStringLiteral("\"%1\" needs a whole number").arg(mot)};
    }
    return a;
}

Evenement lireEvenement(const QStringList& mots) {
    Evenement e;
    // Ticks run from 0 to kTickMax, which is 225000.
    e.tick = entierOuErreur(mots.at(0), 0, kTickMax, QStringLiteral("the tick"));
    if (mots.size() < 2)
        throw Erreur{QStringLiteral("nothing happens at tick %1").arg(e.tick)};
    const QString verbe = mots.at(1).toLower();
    if (verbe == QLatin1String("down") || verbe == QLatin1String("up")) {
        if (mots.size() != 3)
            throw Erreur{QStringLiteral("\"%1\" takes one key").arg(verbe)};
        // Keys are validated here, so playing never meets an unknown key.
        if (toucheNommee(mots.at(2)).cle == 0)
            throw Erreur{QStringLiteral("unknown key \"%1\"").arg(mots.at(2))};
        e.sorte = verbe == QLatin1String("down") ? Evenement::Sorte::appui : Evenement::Sorte::relache;
        e.touche = mots.at(2);
    } else if (verbe == QLatin1String("expect")) {
        if (mots.size() < 3)
            throw Erreur{QStringLiteral("\"expect\" needs at least one key=value")};
        e.sorte = Evenement::Sorte::attente;
        // Every word after "expect" is one expectation, and all of them share the line's tick and
        // line number.
        for (qsizetype i = 2; i < mots.size(); ++i)
            e.attentes.append(lireAttente(mots.at(i)));
    } else if (verbe == QLatin1String("end")) {
        if (mots.size() != 2)
            throw Erreur{QStringLiteral("\"end\" takes nothing more")};
        // An end event carries no action; it only makes the run play up to its tick.
        e.sorte = Evenement::Sorte::fin;
    } else {
        throw Erreur{QStringLiteral("unknown event \"%1\"").arg(mots.at(1))};
    }
    return e;
}

} // namespace

// Names are matched in any case, and only space types text. Other named keys type nothing.
Touche toucheNommee(const QString& nom) {
    const std::pair<const char*, int> noms[] = {
        {"left", Qt::Key_Left},     {"right", Qt::Key_Right}, {"up", Qt::Key_Up},
        {"down", Qt::Key_Down},     {"space", Qt::Key_Space}, {"escape", Qt::Key_Escape},
        {"return", Qt::Key_Return}, {"shift", Qt::Key_Shift}, {"control", Qt::Key_Control},
    };
    const QString bas = nom.toLower();
    for (const auto& [texte, cle] : noms) {
        if (bas == QLatin1String(texte)) {
            if (cle == Qt::Key_Space)
                return {cle, QStringLiteral(" ")};
            return {cle, QString()};
        }
    }
    // A single letter maps onto Qt's consecutive letter keys with its lower-case text, so "G"
    // gives Qt::Key_A + 6 and "g". Digits and anything else give cle 0.
    if (bas.size() == 1 && bas.at(0) >= u'a' && bas.at(0) <= u'z')
        return {Qt::Key_A + (bas.at(0).unicode() - u'a'), bas};
    return {};
}

bool satisfait(const Attente& a, const QString& mesure) {
    bool ok = false;
    // If the measure parses as a number, both sides are compared as numbers. Otherwise it is an
    // outcome word: = and != compare text, and ordered comparisons always fail. For example,
    // "running" with =exit is false.
    const qint64 m = mesure.toLongLong(&ok);
    const qint64 v = a.valeur.toLongLong();
    switch (a.op) {
    case Comparaison::egal:
        return ok ? m == v : mesure == a.valeur;
    case Comparaison::different:
        return ok ? m != v : mesure != a.valeur;
    case Comparaison::inferieur:
        return ok && m < v;
    case Comparaison::inferieurOuEgal:
        return ok && m <= v;
    case Comparaison::superieur:
        return ok && m > v;
    case Comparaison::superieurOuEgal:
        return ok && m >= v;
    }
    // Reached only for a value outside the enum.
    return false;
}

Lecture lireScript(const QString& texte) {
    Lecture r;
    Script s;
    // A '\r' left by CRLF endings is removed by trimmed() below.
    const QStringList lignes = texte.split(u'\n');
    static const QRegularExpression blancs(QStringLiteral("\\s+"));
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        const QString utile = lignes.at(i).section(u'#', 0, 0).trimmed();
        if (utile.isEmpty())
            continue;
        const QStringList mots = utile.split(blancs);
        try {
            // The first character decides the kind of line. "-5 down left" is read as an event
            // whose tick then fails the range check, rather than as a setting. utile is trimmed
            // and non-empty, so its first word has a first character.
            if (!mots.at(0).at(0).isDigit() && mots.at(0).at(0) != u'-') {
                if (!s.evenements.empty())
                    throw Erreur{QStringLiteral("settings come before the first event")};
                lireReglage(s.depart, mots);
                continue;
            }
            Evenement e = lireEvenement(mots);
            e.ligne = int(i + 1);
            // Equal ticks are allowed, and events on one tick keep their written order.
            if (!s.evenements.empty() && e.tick < s.evenements.back().tick)
                throw Erreur{
                    QStringLiteral("tick %1 comes after tick %2").arg(e.tick).arg(s.evenements.back().tick)};
            s.evenements.push_back(std::move(e));
        } catch (const Erreur& e) {
            // Line numbers count from 1.
            r.ligne = int(i + 1);
            r.raison = e.raison;
            return r;
        }
    }
    // level is the only setting that must be present.
    if (s.depart.niveau.isEmpty()) {
        // The last line, not the empty text after a final line break.
        r.ligne = int(lignes.size()) - (texte.endsWith(u'\n') ? 1 : 0);
        r.raison = QStringLiteral("no \"level\" line");
        return r;
    }
    r.script = std::move(s);
    return r;
}

} // namespace playthrough
