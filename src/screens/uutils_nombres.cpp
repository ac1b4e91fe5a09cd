/*
 * Reads and writes numbers, flags, dates and times for the game's files and screens. Decimals are
 * written in the C locale; readers accept that form first and the user's locale as a fallback.
 * Every reader returns nothing rather than a guess. Date and time text takes its separator from
 * the user's short formats.
 */
#include "screens/uutils_nombres.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

QString formaterDecimal(float valeur) {
    // Files travel between locales: never the user's digits or separator.
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::OmitGroupSeparator);
    // Writes 15 significant digits of the float widened to double: 0.6f is written
    // "0.600000023841858", which reads back as 0.6f.
    return c.toString(double(valeur), 'g', 15);
}

namespace {

std::optional<float> fini(double v, bool ok) {
    // "1e39" is finite as a double but not as a float, so it is refused.
    if (!ok || !std::isfinite(float(v)))
        return std::nullopt;
    return float(v);
}

} // namespace

std::optional<float> lireDecimal(const QString& texte) {
    static const QRegularExpression ascii(
        QStringLiteral("^[+-]?([0-9]+([.,][0-9]*)?|[.,][0-9]+)([eE][+-]?[0-9]+)?$"));
    const QString t = texte.trimmed();
    bool ok = false;
    // Digits with a dot or comma as the decimal mark: "0,4", ".5" and "3." all pass and are read
    // in the C locale.
    if (ascii.match(t).hasMatch()) {
        QString point = t;
        point.replace(u',', u'.');
        const double v = QLocale::c().toDouble(point, &ok);
        return fini(v, ok);
    }
    // Older files were written in the user's own digits.
    QLocale locale;
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    const double v = locale.toDouble(t, &ok);
    return fini(v, ok);
}

std::optional<int> lireEntierStrict(const QString& texte) {
    static const QRegularExpression entier(QStringLiteral("^[+-]?[0-9]+$"));
    // The pattern refuses blanks, hexadecimal and empty text. toInt then refuses "99999999999",
    // which overflows int.
    if (!entier.match(texte).hasMatch())
        return std::nullopt;
    bool ok = false;
    const int v = texte.toInt(&ok, 10);
    return ok ? std::optional<int>(v) : std::nullopt;
}

std::optional<int> lireEntier(const QString& texte) {
    return lireEntierStrict(texte.trimmed());
}

std::optional<bool> lireBooleen(const QString& texte) {
    const QString t = texte.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    // "2" gives true, "0" gives false and "yes" gives nothing.
    if (const auto n = lireEntier(t))
        return *n != 0;
    return std::nullopt;
}

namespace {

// The first character of a format that is neither a letter nor a blank, between two fields.
QChar separateurDe(const QString& format, QChar parDefaut) {
    // "dd.MM.yyyy" gives '.'. The quote that opens literal text is skipped.
    for (QChar c : format)
        if (!c.isLetter() && !c.isSpace() && c != u'\'')
            return c;
    return parDefaut;
}

} // namespace

QChar separateurDate() {
    return separateurDe(QLocale().dateFormat(QLocale::ShortFormat), u'/');
}

QChar separateurHeure() {
    return separateurDe(QLocale().timeFormat(QLocale::ShortFormat), u':');
}

QString formaterDate(const QDate& date) {
    const QChar s = separateurDate();
    // Always day, month, year, whatever order the locale uses; only the separator follows the
    // locale.
    return QStringLiteral("%1%2%3%4%5")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(s)
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(s)
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString formaterDuree(double jours) {
    const qint64 ms = std::llround(jours * 86400000.0);
    // Only the time of day is kept, with negatives folded back: 1.5 days gives 43200 s,
    // "12:00:00", and -0.25 gives 64800 s, "18:00:00".
    const qint64 secondes = ((ms / 1000) % 86400 + 86400) % 86400;
    const QChar s = separateurHeure();
    return QStringLiteral("%1%2%3%4%5")
        .arg(secondes / 3600, 2, 10, QLatin1Char('0'))
        .arg(s)
        .arg(secondes / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(s)
        .arg(secondes % 60, 2, 10, QLatin1Char('0'));
}
