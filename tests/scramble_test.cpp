/*
 * Round-trips text through encoderTexte and decoderTexte. The encoding is one line of decimal
 * numbers, one per UTF-16 unit, set in random filler that genererChaineAleatoire draws, and only
 * the digit runs carry the text. The tests check three things: the filler changes between calls
 * while the numbers depend only on the text, the two keys and the reversal flag; how the decoder
 * treats stray characters, a trailing number and an overflowing run; and that the filler keeps to
 * its alphabet.
 */
#include "game/urandom.h"
#include "screens/uutils_brouillage.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

constexpr std::uint16_t kA = 0x5A17;
constexpr std::int32_t kB = 1987;

// Turns every run of non-digits into one space, so "12#~34x" becomes "12 34 " and two encodings
// that differ only in filler compare equal.
QString nombres(const QString& brouille) {
    return QString(brouille).replace(QRegularExpression(QStringLiteral("[^0-9]+")), QStringLiteral(" "));
}

} // namespace

TEST(Brouillage, UnscramblesToTheSameTextWhateverTheFiller) {
    // Fixes the random source before any filler is drawn.
    urandom::seed(3);
    // The cases include an empty text, a text with a tab and a CRLF, non-ASCII letters, an emoji
    // that takes two UTF-16 units, and a text made only of newlines.
    const QString textes[] = {
        QString(),
        QStringLiteral("name=BOB\ndate=20240315\n"),
        QStringLiteral("é, ü, 日本, 😀 and a\ttab\r\n"),
        QString(47, u'\n'),
    };
    for (const QString& t : textes) {
        for (bool inverser : {false, true}) {
            const QString a = encoderTexte(t, kA, kB, inverser);
            const QString b = encoderTexte(t, kA, kB, inverser);
            EXPECT_FALSE(a.contains(u'\n') || a.contains(u'\r')) << "one line";
            bool ok = false;
            EXPECT_EQ(decoderTexte(a, kA, kB, inverser, &ok), t);
            EXPECT_TRUE(ok);
            EXPECT_EQ(decoderTexte(b, kA, kB, inverser), t);
            EXPECT_EQ(nombres(a), nombres(b)) << "only the filler differs";
            // Texts of four units or fewer, the empty one among them, are exempt from the check
            // that two encodings differ.
            if (t.size() > 4) {
                EXPECT_NE(a, b);
            }
        }
    }
}

TEST(Brouillage, ReversalAndKeysChangeTheNumbers) {
    const QString t = QStringLiteral("ab");
    EXPECT_NE(nombres(encoderTexte(t, kA, kB, true)), nombres(encoderTexte(t, kA, kB, false)));
    EXPECT_NE(nombres(encoderTexte(t, kA, kB, true)), nombres(encoderTexte(t, 1, 2, true)));
    // Encoding with reversal and decoding without it gives the text backwards.
    EXPECT_EQ(decoderTexte(encoderTexte(t, kA, kB, true), kA, kB, false), QStringLiteral("ba"));
}

TEST(Brouillage, OnlyTheDigitsCarryTheText) {
    const int d = decalageBrouillage(kA, kB);
    ASSERT_GE(d, 0);
    const QString a = QString::number('a' + d), b = QString::number('b' + d);
    struct Cas {
        QString brouille;
        QString texte;
    };
    // Each number is its code unit plus d, kept to the low 16 bits. So d-1 decodes to 0xFFFF, and
    // d+0x10041 keeps only 0x41.
    const Cas cas[] = {
        {a + u'#' + b + u'~', QStringLiteral("ab")},
        {QStringLiteral("xx") + a + QStringLiteral("%%\n  ") + b + QStringLiteral("?\n"),
         QStringLiteral("ab")},
        {a + u'#' + b, QStringLiteral("a")}, // a number at the very end is dropped
        {QString::number(d - 1) + u'#', QString(QChar(0xFFFF))},
        {QString::number(d + 0x10041) + u'#', QStringLiteral("A")}, // low 16 bits
    };
    for (const Cas& c : cas)
        EXPECT_EQ(decoderTexte(c.brouille, kA, kB, false), c.texte) << c.brouille.toStdString();
}

TEST(Brouillage, ARunTooLongForAnIntegerIsAnError) {
    bool ok = true;
    // One digit run beyond int range makes the whole decode fail, with an empty result.
    EXPECT_EQ(decoderTexte(QStringLiteral("99999999999#"), kA, kB, false, &ok), QString());
    EXPECT_FALSE(ok);
}

TEST(Brouillage, FillerDrawsFromTheAlphabetOnly) {
    // An empty alphabet yields an empty string whatever length is asked.
    EXPECT_EQ(genererChaineAleatoire(5, QString()), QString());
    const QString s = genererChaineAleatoire(200, QStringLiteral("xy"));
    EXPECT_EQ(s.size(), 200);
    EXPECT_TRUE(s.contains(u'x') && s.contains(u'y'));
    EXPECT_EQ(QString(s).remove(u'x').remove(u'y'), QString());
}
