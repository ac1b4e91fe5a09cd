/*
 * Checks the two-way mapping between key names and key codes. Name lookup ignores case ("ENTER",
 * "enter" and "Enter" all give 13). "A" gives 97 while code 65 still names "A", and the empty name
 * gives 0. The second test requires each of the 34 listed names to come back unchanged through
 * name, then code, then name.
 */
#include "screens/uutils_touches.h"

#include <gtest/gtest.h>

TEST(Touches, NamesAndCodes) {
    const std::pair<const char*, int> cas[] = {
        {"ENTER", 13}, {"enter", 13}, {"Enter", 13}, {"Space", 32}, {"up arrow", 38},
        {"CTRL", 17},  {"z", 122},    {"A", 97},     {"Tab", 116},  {"", 0},
    };
    for (const auto& [nom, code] : cas)
        EXPECT_EQ(getCodeTouche(QString::fromUtf8(nom)), code) << nom;
    EXPECT_EQ(getNomTouche(13), QStringLiteral("ENTER"));
    EXPECT_EQ(getNomTouche(32), QStringLiteral("Space"));
    EXPECT_EQ(getNomTouche(122), QStringLiteral("z"));
    EXPECT_EQ(getNomTouche(65), QStringLiteral("A"));
    // Code 0 names a one-character string holding a NUL.
    EXPECT_EQ(getNomTouche(0), QString(QChar(0)));
}

TEST(Touches, EveryListedNameSurvivesTheSettingsFile) {
    const QStringList noms = nomsTouches();
    ASSERT_EQ(noms.size(), 34);
    EXPECT_EQ(noms.first(), QStringLiteral("Up arrow"));
    EXPECT_EQ(noms.last(), QStringLiteral("z"));
    for (const QString& nom : noms)
        EXPECT_EQ(getNomTouche(getCodeTouche(nom)), nom);
}
