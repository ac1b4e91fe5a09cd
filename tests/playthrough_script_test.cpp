/*
 * Tests lireScript, which reads a playthrough script of setting lines followed by event lines in
 * tick order. It also tests satisfait, which checks one expectation against a measured value. A
 * read either yields a script, with its starting settings in depart and its events in order, or no
 * script, with the failing line and a reason. Text after # and blank lines are skipped.
 */
#include "script.h"

#include <gtest/gtest.h>

namespace {

using playthrough::Evenement;
using playthrough::lireScript;

TEST(PlaythroughScript, ReadsSettingsKeyEdgesAndChecksInTickOrder) {
    const auto lu = lireScript(QStringLiteral("# a walk\n"
                                              "zone foret\n"
                                              "level foretOuest   # first level\n"
                                              "difficulty hard\n"
                                              "lives 1\n"
                                              "diamonds 40\n"
                                              "swords 2\n"
                                              "boots 1\n"
                                              "seed 9\n"
                                              "\n"
                                              "10 down Right\n"
                                              "10 down a\n"
                                              "250 up Right\n"
                                              "400 expect console=1 x>=1200 outcome!=gameover\n"
                                              "500 end\n"));
    // On a failed read, ligne and raison tell where and why, so the failure message shows them.
    ASSERT_TRUE(lu.script) << lu.ligne << ": " << lu.raison.toStdString();
    const playthrough::Depart& d = lu.script->depart;
    EXPECT_EQ(d.zone, QStringLiteral("foret"));
    EXPECT_EQ(d.niveau, QStringLiteral("foretOuest"));
    // The difficulty is kept as a number: hard reads as 2.
    EXPECT_EQ(d.difficulte, 2);
    EXPECT_EQ(d.vies, 1);
    EXPECT_EQ(d.diamants, 40);
    EXPECT_EQ(d.epee, 2);
    // boots is kept as a flag, and seed as an unsigned number.
    EXPECT_TRUE(d.bottes);
    EXPECT_EQ(d.graine, 9u);
    const auto& e = lu.script->evenements;
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(e[0].ligne, 11);
    EXPECT_EQ(e[1].sorte, Evenement::Sorte::appui);
    EXPECT_EQ(playthrough::toucheNommee(e[1].touche).texte, QStringLiteral("a"));
    // Two events may share tick 10. The words down and up become appui and relache.
    EXPECT_EQ(e[2].sorte, Evenement::Sorte::relache);
    EXPECT_EQ(e[2].tick, 250);
    // An expect line keeps each key, operator and value word as its own expectation, in order, so
    // x>=1200 is the second.
    ASSERT_EQ(e[3].attentes.size(), 3);
    EXPECT_EQ(e[3].attentes[1].cle, QStringLiteral("x"));
    EXPECT_EQ(e[3].attentes[1].op, playthrough::Comparaison::superieurOuEgal);
    EXPECT_EQ(e[4].sorte, Evenement::Sorte::fin);
}

TEST(PlaythroughScript, ABadLineIsNamedWithItsReason) {
    struct Cas {
        const char* texte;
        int ligne;
        const char* raison;
    };
    const Cas cas[] = {
        {"level a\n10 down Rigth\n", 2, "unknown key"},
        {"level a\n10 jump Space\n", 2, "unknown event"},
        {"level a\nten down Space\n", 2, "unknown setting"},
        {"level a\n-3 down Space\n", 2, "the tick"},
        {"level a\n99999999 down Space\n", 2, "the tick"},
        {"level a\n20 down Space\n10 up Space\n", 3, "comes after"},
        {"level a\n20\n", 2, "nothing happens"},
        {"level a\n20 down\n", 2, "one key"},
        {"level a\n20 down Left Right\n", 2, "one key"},
        {"level a\n20 expect\n", 2, "at least one"},
        {"level a\n20 expect console\n", 2, "key=value"},
        {"level a\n20 expect speed=3\n", 2, "unknown value"},
        {"level a\n20 expect x=far\n", 2, "whole number"},
        {"level a\n20 expect outcome=won\n", 2, "outcome is"},
        {"level a\n20 expect outcome>exit\n", 2, "= or !="},
        {"level a\n20 end now\n", 2, "nothing more"},
        {"level a\ndifficulty insane\n", 2, "easy, normal or hard"},
        {"level a\nlives 0\n", 2, "lives"},
        {"level a\nswords 4\n", 2, "swords"},
        {"level\n", 1, "one value"},
        {"gravity 2\n", 1, "unknown setting"},
        {"level a\n10 end\nseed 3\n", 3, "before the first event"},
        {"# nothing but a comment\n", 1, "no \"level\""},
    };
    // A failed read yields no script, only the line and the reason.
    for (const Cas& c : cas) {
        const auto lu = lireScript(QString::fromLatin1(c.texte));
        EXPECT_FALSE(lu.script) << c.texte;
        EXPECT_EQ(lu.ligne, c.ligne) << c.texte;
        // The reason is matched by substring, so the words around each phrase may differ.
        EXPECT_TRUE(lu.raison.contains(QLatin1String(c.raison)))
            << c.texte << " -> " << lu.raison.toStdString();
    }
}

// Numbers are compared as integers, so points=007 holds for 7. An outcome is compared as text and
// takes only = and !=.
TEST(PlaythroughScript, ExpectationsCompareNumbersAndOutcomes) {
    struct Cas {
        const char* attente;
        const char* mesure;
        bool tenue;
    };
    const Cas cas[] = {
        {"x>=100", "100", true},
        {"x>=100", "99", false},
        {"x<100", "99", true},
        {"y<=5", "6", false},
        {"lives>0", "1", true},
        {"console!=1", "1", false},
        {"console=1", "1", true},
        {"points=007", "7", true},
        {"outcome=exit", "exit", true},
        {"outcome=exit", "door", false},
        {"outcome!=gameover", "running", true},
    };
    for (const Cas& c : cas) {
        // The required level line comes first, so the expectation is the first one of the first
        // event, at tick 1.
        const auto lu = lireScript(QStringLiteral("level a\n1 expect ") + QLatin1String(c.attente));
        ASSERT_TRUE(lu.script) << c.attente;
        const playthrough::Attente& a = lu.script->evenements.at(0).attentes.at(0);
        EXPECT_EQ(playthrough::satisfait(a, QLatin1String(c.mesure)), c.tenue)
            << c.attente << " " << c.mesure;
    }
}

} // namespace
