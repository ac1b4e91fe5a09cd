#pragma once

#include <QDate>
#include <QString>

#include <optional>

// Numbers, dates and times as the settings file, the saved games and the high-score list show them.
// "The locale" is Qt's default locale (the user's, unless a test sets another).

// A single-precision value widened to double and written with at most 15 significant digits,
// ASCII digits, a point and no group separator in every locale: 0.6f gives "0.600000023841858",
// 75 gives "75".
QString formaterDecimal(float valeur);
// A decimal number in ASCII digits with a point or a comma, blanks around it allowed, or else in
// the locale's own format; nothing when the text is not a finite number.
std::optional<float> lireDecimal(const QString& texte);

// A whole decimal integer: an optional sign and digits, nothing else; nothing otherwise.
std::optional<int> lireEntierStrict(const QString& texte);
// An integer, blanks around it allowed; nothing when the text is not one.
std::optional<int> lireEntier(const QString& texte);
// A number is true unless it is 0; "true" and "false" in any letter case; nothing otherwise.
std::optional<bool> lireBooleen(const QString& texte);

// The locale's separators of short dates and of times ("/" and ":" in English).
QChar separateurDate();
QChar separateurHeure();
// "dd/mm/yyyy" with the locale's date separator.
QString formaterDate(const QDate& date);
// A duration in days as "hh:mm:ss" with the locale's time separator, modulo 24 hours.
QString formaterDuree(double jours);
