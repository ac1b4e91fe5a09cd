/*
 * Tests how a game is saved to and loaded from a save file. It covers player-name checks, which
 * zones a caught console opens, the exact lines a save holds, loading through the game menu,
 * rejected saves, locales and writing back what was loaded. The MenuTest fixture holds the window
 * (`fenetre`) and the folder under `chemin`. `ecrireSauvegarde` and `lignesSauvegarde` write and
 * read plain save lines there. Loading needs `btnLoadGameClick` first, which fills and selects the
 * save list, and only then `chargerPartie` or the load button.
 */
#include "menu_fixture.h"

#include "screens/tfmap.h"
#include "ui/effect.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/listbox.h"
#include "ui/rectangle.h"
#include "ui/timer.h"

#include <QDir>
#include <QFile>

#include <functional>

namespace {

// A game in progress, as a return to the map from the forest would save it.
void enCours(TfMain& f) {
    f.playerName = "BOB";
    f.difficulte = TDifficulte::difficile;
    f.niveau = "foret";
    // Elapsed time is a fraction of a day: (3600 + 120 + 3) / 86400 is 3723 seconds, which the
    // save writes as forettemps=01:02:03.
    f.tempsEcouleTotal = (3600 + 2 * 60 + 3) / 86400.0;
    f.oneLife = true;
    f.maxEnergie = 75;
    // As a float, 0.8 is written widened to double, 0.800000011920929, on the endurance line.
    f.endurance = 0.8f;
    f.aEpee2 = true;
    f.nbVie = 4;
    f.nbBonus = 31;
    f.puissanceEpee = 2;
    f.nbPoints = 1200;
    f.tEnnemiToucheDelais = 1500;
    f.aNes = true;
}

// The lines of a save of BOB's whose last four lines differ from a fresh game's.
QStringList sauvegardeDeBob() {
    TPartie p;
    p.playerName = "BOB";
    p.maxEnergie = 100;
    p.endurance = 0.6f;
    p.nbPoints = 500;
    return lignesPartie(p, {});
}

} // namespace

TEST(Sauvegarde, NamesThatCanNameAFile) {
    // Names with a slash, backslash, dot, '=' or tab fail, as do empty, blank and 21-letter names.
    // Surrounding spaces, a hyphen, an underscore and an accented letter pass.
    const std::pair<const char*, bool> cas[] = {
        {"BOB", true},        {" BOB ", true},
        {"JEAN-LUC_2", true}, {"ÉLODIE", true},
        {"", false},          {"   ", false},
        {"../X", false},      {"A/B", false},
        {"A\\B", false},      {"..", false},
        {"A.B", false},       {"A=B", false},
        {"A\tB", false},      {"ABCDEFGHIJKLMNOPQRSTU", false},
    };
    for (const auto& [nom, valide] : cas)
        EXPECT_EQ(nomJoueurValide(QString::fromUtf8(nom)), valide) << nom;
}

TEST(Sauvegarde, ACaughtConsoleOpensTheNextZonesAndTheCastleFollowsTheOthers) {
    using Acces = bool TPartie::*;
    struct Cas {
        const char* niveau;
        std::vector<Acces> ouvertes;
    };
    // "Foret" opens nothing where "foret" opens two zones, so the level name must match in lower
    // case. The castle level opens nothing.
    const Cas cas[] = {
        {"foret", {&TPartie::accesJungle, &TPartie::accesVillage}},
        {"village", {&TPartie::accesJungle}},
        {"jungle", {&TPartie::accesMontagnes}},
        {"grotte", {&TPartie::accesDesert}},
        {"desert", {&TPartie::accesMontagnes}},
        {"montagnes", {&TPartie::accesDesert}},
        {"chateau", {}},
        {"Foret", {}},
    };
    const Acces toutes[] = {&TPartie::accesVillage, &TPartie::accesJungle,    &TPartie::accesGrotte,
                            &TPartie::accesDesert,  &TPartie::accesMontagnes, &TPartie::accesChateau};
    for (const Cas& c : cas) {
        TPartie p;
        ouvrirZones(p, TCourse{c.niveau, 0, false, true, {}, {}});
        for (Acces a : toutes)
            EXPECT_EQ(p.*a, std::find(c.ouvertes.begin(), c.ouvertes.end(), a) != c.ouvertes.end())
                << c.niveau;
        TPartie sansConsole;
        // Differing only in the fourth field, the same level must open none of these zones.
        ouvrirZones(sansConsole, TCourse{c.niveau, 0, false, false, {}, {}});
        EXPECT_FALSE(sansConsole.accesJungle || sansConsole.accesVillage || sansConsole.accesDesert);
    }
    TPartie p;
    p.accesVillage = p.accesDesert = p.accesMontagnes = p.accesJungle = true;
    // Castle access follows the other zones. With the cave closed, an empty run clears it even if
    // a save set it; once the cave is open, it is set.
    p.accesChateau = true; // loaded so, with the cave still closed
    ouvrirZones(p, {});
    EXPECT_FALSE(p.accesChateau);
    p.accesGrotte = true;
    ouvrirZones(p, {});
    EXPECT_TRUE(p.accesChateau);
}

TEST_F(MenuTest, ReturningFromTheForestWritesTheDocumentedLines) {
    TfMain& f = creer();
    enCours(f);
    f.consoleAttrapee = true;
    // With the console caught, saving opens the zones in the running game before writing.
    ASSERT_TRUE(f.sauvegarderPartie(f.playerName));
    EXPECT_TRUE(f.accesJungle && f.accesVillage) << "opened in the game too";

    QFile brut(chemin("saves/BOB.save"));
    ASSERT_TRUE(brut.open(QIODevice::ReadOnly));
    const QByteArray octets = brut.readAll();
    // The file is a byte order mark and one scrambled line ending in a newline. It is decoded
    // after skipping those 3 bytes.
    EXPECT_TRUE(octets.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(octets.count('\n'), 1);
    EXPECT_TRUE(octets.endsWith('\n'));

    bool ok = false;
    const QStringList l = decouperLignes(
        decoderTexte(QString::fromUtf8(octets.mid(3)), kCleSauvegarde1, kCleSauvegarde2, true, &ok));
    ASSERT_TRUE(ok);
    // Line layout: 1 to 3 name, date and system; 4 to 16 the values below; 17 to 28 blank; 29 to
    // 31 sword power, diamonds and console; 43 super bonus; 44 to 47 maximum energy, stamina,
    // score and hit delay.
    ASSERT_EQ(l.size(), 47);
    EXPECT_EQ(l[0], "name=BOB");
    EXPECT_EQ(l[1], "date=" + QDate::currentDate().toString("yyyyMMdd"));
    EXPECT_TRUE(l[2].startsWith("OS="));
    const QStringList debut = {"difficulty=2",   "nbMaxEnergy=75", "sword=2",   "boot=0",
                               "nbVie=4",        "jungle=1",       "village=1", "grotte=0",
                               "desert=0",       "montagnes=0",    "chateau=0", "forettemps=01:02:03",
                               "foretOneLife=-1"};
    EXPECT_EQ(l.mid(3, 13), debut);
    for (int i = 16; i < 28; ++i)
        EXPECT_EQ(l[i], "") << "line " << i + 1;
    EXPECT_EQ(l.mid(28, 3), (QStringList{"puissanceEpee=2", "nbBonus=31", "nes=1"}));
    EXPECT_EQ(l[42], "superbonus=0");
    EXPECT_EQ(l.mid(43), (QStringList{"75", "0.800000011920929", "1200", "1500"}));
}

TEST_F(MenuTest, ASaveLoadsBackIntoTheGameAndShowsTheMap) {
    TfMain& f = menu();
    enCours(f);
    f.aEpee = true;
    f.aSuperBottes = true;
    f.accesGrotte = true;
    ASSERT_TRUE(f.sauvegarderPartie(f.playerName));
    const TDifficulte avant = f.difficulte;
    f.playerName = "ANN";
    f.difficulte = TDifficulte::facile;
    f.aEpee = f.aEpee2 = f.aSuperBottes = f.accesGrotte = f.aNes = false;
    f.nbVie = f.nbBonus = f.puissanceEpee = f.nbPoints = 0;
    f.endurance = 1;
    f.niveau = "village";

    f.frmGameMenu->btnLoadGameClick();
    // Opening the load list selects BOB's save, the only one there.
    ASSERT_EQ(f.frmGameMenu->lbSaveStates->selectedText(), "BOB");
    f.frmGameMenubtnChargerClick();
    EXPECT_EQ(f.playerName, "BOB");
    EXPECT_EQ(f.difficulte, avant);
    EXPECT_TRUE(f.aEpee && f.aEpee2 && !f.aEpee3) << "sword=2 gives the first two swords";
    EXPECT_TRUE(f.aSuperBottes && f.accesGrotte && f.aNes);
    EXPECT_EQ(f.nbVie, 4);
    EXPECT_EQ(f.nbBonus, 31);
    EXPECT_EQ(f.puissanceEpee, 2);
    EXPECT_EQ(f.nbPoints, 1200);
    EXPECT_FLOAT_EQ(f.endurance, 0.8f);
    EXPECT_EQ(f.tEnnemiTouche->interval(), 1500);
    // The save names no level, so the current level is left as it was.
    EXPECT_EQ(f.niveau, "village") << "what the file does not name stays";
    EXPECT_EQ(f.nbVieMaxOption, f.frmGameMenu->nbVie);
    EXPECT_TRUE(f.frmMap->isVisible());
    EXPECT_FALSE(f.frmGameMenu->layPlay->isVisible());
    EXPECT_FALSE(f.frmGameMenu->layLoad->isVisible());
    EXPECT_EQ(f.codeToucheAction, 97);
}

TEST_F(MenuTest, TheLastFourLinesAreOptional) {
    const QStringList lignesCompletes = sauvegardeDeBob();
    TfMain& f = menu();
    f.endurance = 0.4f;
    f.nbPoints = 77;
    f.tEnnemiToucheDelais = 2000;
    ecrireSauvegarde("BOB", lignesCompletes.mid(0, 43));
    f.frmGameMenu->btnLoadGameClick();
    ASSERT_TRUE(f.chargerPartie());
    EXPECT_FLOAT_EQ(f.maxEnergie, 100) << "from line 5";
    EXPECT_FLOAT_EQ(f.endurance, 0.4f);
    EXPECT_EQ(f.nbPoints, 77);
    EXPECT_EQ(f.tEnnemiToucheDelais, 2000);

    QStringList l = lignesCompletes;
    // A delay line that is no number does not stop loading: the delay falls back to 1000, and the
    // timer follows.
    l[46] = "soon";
    ecrireSauvegarde("BOB", l);
    f.tEnnemiTouche->setInterval(2000);
    ASSERT_TRUE(f.chargerPartie());
    EXPECT_EQ(f.tEnnemiToucheDelais, 1000);
    EXPECT_EQ(f.tEnnemiTouche->interval(), 1000);
}

TEST_F(MenuTest, ASaveThatCannotBeLoadedChangesNothingAndIsReported) {
    TPartie p;
    p.playerName = "BOB";
    p.endurance = 0.8f;
    const QStringList bon = lignesPartie(p, {});
    auto avec = [&](int ligne, const QString& texte) {
        QStringList l = bon;
        l[ligne - 1] = texte;
        return l;
    };
    // Each case breaks one line of a good save. Loading must then leave the name and lives
    // untouched, stay on the load screen and show the message.
    const std::pair<const char*, QStringList> cas[] = {
        {"42 lines", bon.mid(0, 42)},
        {"lives not a number", avec(8, "nbVie=four")},
        {"lives with a blank", avec(8, "nbVie= 4")},
        {"sword without =", avec(6, "sword")},
        {"stamina that is no number", avec(45, "0.8x")},
        {"a name that would leave the folder", avec(1, "name=../../X")},
    };
    TfMain& f = menu();
    for (const auto& [quoi, lignes] : cas) {
        ecrireSauvegarde("BOB", lignes);
        f.playerName = "ANN";
        f.nbVie = 2;
        f.frmGameMenu->btnLoadGameClick();
        f.frmGameMenu->lbSaveStates->setItemIndex(0);
        f.frmGameMenubtnChargerClick();
        EXPECT_EQ(f.playerName, "ANN") << quoi;
        EXPECT_EQ(f.nbVie, 2) << quoi;
        EXPECT_TRUE(f.frmGameMenu->layLoad->isVisible()) << quoi;
        EXPECT_FALSE(f.frmMap->isVisible()) << quoi;
        EXPECT_EQ(f.frmGameMenu->lblInfo->text(), "This save cannot be loaded.") << quoi;
    }
    // The list entry is cleared and selected again before this damaged file is loaded directly.
    ecrire("saves/BOB.save", "12#99999999999999#");
    f.frmGameMenu->lbSaveStates->setItemIndex(-1);
    f.frmGameMenu->lbSaveStates->setItemIndex(0);
    EXPECT_FALSE(f.chargerPartie()) << "a damaged scrambled text";
}

// An empty save list makes loading succeed without changing the game or showing the map.
TEST_F(MenuTest, WithNothingSelectedLoadingOnlyClicks) {
    TfMain& f = menu();
    f.playerName = "ANN";
    f.frmGameMenu->btnLoadGameClick();
    EXPECT_EQ(f.frmGameMenu->lbSaveStates->count(), 0);
    EXPECT_TRUE(f.chargerPartie());
    EXPECT_EQ(f.playerName, "ANN");
    EXPECT_FALSE(f.frmMap->isVisible());
}

TEST_F(MenuTest, AFailedSaveIsReportedButTheZonesStillOpen) {
    TfMain& f = creer();
    enCours(f);
    f.consoleAttrapee = true;
    // A folder in place of the save file makes writing fail. The zones are still opened first.
    ASSERT_TRUE(QDir().mkpath(chemin("saves/BOB.save")));
    EXPECT_FALSE(f.sauvegarderPartie("BOB"));
    EXPECT_TRUE(f.recMessage->isVisible());
    EXPECT_TRUE(f.accesJungle && f.accesVillage);
    // A name with a path part is refused, and no file appears outside the saves folder.
    EXPECT_FALSE(f.sauvegarderPartie("../BOB")) << "never a path outside the folder";
    EXPECT_FALSE(QFile::exists(chemin("BOB.save")));
}

// A game saved in one locale loads in another, whatever digits and separators each uses.
TEST_F(MenuTest, ASaveWrittenInOneLocaleLoadsInAnother) {
    const std::pair<QLocale, QLocale> cas[] = {
        {QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::Arabic, QLocale::Egypt)},
        {QLocale(QLocale::Arabic, QLocale::Egypt), QLocale(QLocale::English, QLocale::UnitedStates)},
        {QLocale(QLocale::Bengali, QLocale::Bangladesh), QLocale(QLocale::German, QLocale::Germany)},
    };
    for (const auto& [ecrit, lu] : cas) {
        const std::string quoi = (ecrit.name() + " to " + lu.name()).toStdString();
        // The default locale is set before the window is made, and the window is destroyed before
        // the next locale, so each side runs wholly in its own.
        QLocale::setDefault(ecrit);
        TfMain& f = menu();
        enCours(f);
        f.endurance = 0.7f;
        ASSERT_TRUE(f.sauvegarderPartie(f.playerName)) << quoi;
        fenetre.reset();

        QLocale::setDefault(lu);
        TfMain& g = menu();
        g.frmGameMenu->btnLoadGameClick();
        ASSERT_EQ(g.frmGameMenu->lbSaveStates->selectedText(), "BOB") << quoi;
        g.frmGameMenubtnChargerClick();
        EXPECT_TRUE(g.frmMap->isVisible()) << quoi;
        EXPECT_FLOAT_EQ(g.endurance, 0.7f) << quoi;
        EXPECT_FLOAT_EQ(g.maxEnergie, 75) << quoi;
        EXPECT_EQ(g.nbPoints, 1200) << quoi;
        fenetre.reset();
    }
}

// Whatever a save holds that the game loads, the next return to the map writes so that it loads
// again to the same game, even by a game that reads only the first 43 lines, in every locale.
TEST_F(MenuTest, WhatASaveLoadsIsWrittenBackSoThatItLoadsAgain) {
    struct Cas {
        const char* quoi;
        int ligne;
        const char* texte;
        int lignes = kLignesSauvegarde;
    };
    const Cas cas[] = {
        {"a maximum energy with a fraction", 44, "87.5"},
        {"a maximum energy with a decimal comma", 44, "87,5"},
        {"a maximum energy past the whole numbers", 44, "3e+38"},
        {"a negative maximum energy", 44, "-12.25"},
        {"the fraction an earlier game left on line 5", 5, "nbMaxEnergy=87.5"},
        {"the largest whole maximum energy, without line 44", 5, "nbMaxEnergy=2147483647", 43},
        {"a stamina in an exponent", 45, "1e-40"},
        {"lives with a sign", 8, "nbVie=+4"},
        {"diamonds with leading zeros", 30, "nbBonus=007"},
        {"a negative score", 46, "-15"},
        {"an unknown sword", 6, "sword=9"},
        {"an unknown difficulty", 4, "difficulty=7"},
        {"a hit-reaction delay of no time", 47, "0"},
        {"a name followed by a second =", 1, "name=BOB=X"},
    };
    const QStringList base = sauvegardeDeBob();
    for (const QLocale& locale :
         {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany),
          QLocale(QLocale::Arabic, QLocale::Egypt)}) {
        QLocale::setDefault(locale);
        TfMain& f = menu();
        for (const Cas& c : cas) {
            const std::string quoi = c.quoi + (" in " + locale.name()).toStdString();
            QStringList lignes = base.mid(0, c.lignes);
            lignes[c.ligne - 1] = QString::fromUtf8(c.texte);
            ecrireSauvegarde("BOB", lignes);
            f.frmGameMenu->btnLoadGameClick();
            // Round trip: load the altered save, write it back, and check that its first
            // `kLignesSauvegardeMin` lines parse alone.
            ASSERT_TRUE(f.chargerPartie()) << quoi;
            ASSERT_TRUE(f.sauvegarderPartie(f.playerName)) << quoi;
            const QStringList ecrites = lignesSauvegarde("BOB");
            TPartie lue;
            QString erreur;
            EXPECT_TRUE(lirePartie(ecrites.mid(0, kLignesSauvegardeMin), lue, &erreur))
                << quoi << ": " << erreur.toStdString();
            ASSERT_TRUE(f.chargerPartie()) << quoi << ": " << ecrites.join(u'|').toStdString();
            ASSERT_TRUE(f.sauvegarderPartie(f.playerName)) << quoi;
            QStringList encore = lignesSauvegarde("BOB");
            encore[1] = ecrites.value(1); // the date of writing
            EXPECT_EQ(encore, ecrites) << quoi;
        }
        fenetre.reset();
    }
}
