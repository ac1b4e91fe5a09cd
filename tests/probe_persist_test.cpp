// Probes of saves, settings and high scores through the paths a player takes: locales, a name that
// already has a save, quiet menus, awkward high-score names and files, odd resolutions.
#include "menu_fixture.h"

#include "game/highscores.h"
#include "screens/resolutions.h"
#include "screens/tfmap.h"
#include "screens/tgamehowtoplay.h"
#include "screens/uutils_config.h"
#include "ui/editbox.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/listbox.h"
#include "ui/mediaplayer.h"
#include "ui/numberbox.h"
#include "ui/rectangle.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>

namespace {

// Reads a whole file, or returns an empty array when it cannot be opened, so a missing file and an
// empty one compare the same; callers that need the file to exist assert that the result is not
// empty.
QByteArray octetsDe(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates the parent folders first, so a path under a folder that does not yet exist can be
// written. A failed open ends only this helper through the gtest assertion, not the calling test.
void ecrireOctets(const QString& chemin, const QByteArray& octets) {
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

// Checks each UTF-16 unit of every line and stops at the first one at or above 128; an empty list
// counts as all ASCII.
bool toutAscii(const QStringList& lignes) {
    for (const QString& l : lignes)
        for (QChar c : l)
            if (c.unicode() >= 128)
                return false;
    return true;
}

// Digits and at most one point, as a point locale writes them.
bool nombreAscii(const QString& texte) {
    // Accepts "0.35" and "123456" but not ".5", "1.", "1,5" or a signed value: at least one digit,
    // then at most one point followed by digits.
    static const QRegularExpression forme(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
    return forme.match(texte).hasMatch();
}

// English (US) is in the list too, so the round-trip test also pairs it with itself.
const QLocale kLocales[] = {
    QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::Arabic, QLocale::Egypt),
    QLocale(QLocale::Persian, QLocale::Iran),   QLocale(QLocale::Hindi, QLocale::India),
    QLocale(QLocale::Marathi, QLocale::India),  QLocale(QLocale::Bengali, QLocale::Bangladesh),
    QLocale(QLocale::French, QLocale::France),  QLocale(QLocale::English, QLocale::UnitedStates),
};

// Sends only key presses, one per character, with key code 0 and the character as the event text;
// the line edit inserts that text at its cursor, so callers clear the box first.
void taper(ui::EditBox* boite, const QString& texte) {
    for (QChar c : texte) {
        QKeyEvent appui(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(boite->lineEdit(), &appui);
    }
}

} // namespace

// Adds two helpers to the menu fixture: one confirms the options dialog, the other writes a
// settings file that differs from the defaults in a single line.
class SondePersistance : public MenuTest {
protected:
    // Options confirmed as a player would: opacity, sounds and resolution chosen, then OK.
    void confirmerOptions(TfMain& f, float opacite) {
        TGameMenu* m = f.frmGameMenu;
        m->btnOptionsClick();
        // The opacity field is set directly between opening the options and pressing OK, so OK
        // writes this value to the settings.
        m->opacity = opacite;
        f.frmGameMenubtnOkOptionsClick();
    }
    void ecrireReglages(const QString& ligne, int numero) {
        QStringList l = lignesConfiguration(TConfiguration{});
        l[numero - 1] = ligne;
        ecrire(QStringLiteral("config/config.dat"), l.join(u'\n') + u'\n');
    }
};

// Saves and settings written in any locale hold ASCII numbers with a point and read back unchanged
// in every other locale, both ways.
TEST_F(SondePersistance, NumbersCrossEveryPairOfLocalesUnchanged) {
    const QLocale anglais(QLocale::English, QLocale::UnitedStates);
    for (const QLocale& locale : kLocales) {
        for (const bool versAnglais : {true, false}) {
            // With versAnglais true the listed locale writes and English reads; with false the
            // roles swap, so each locale is checked in both directions.
            const QLocale ecrit = versAnglais ? locale : anglais;
            const QLocale lu = versAnglais ? anglais : locale;
            const std::string quoi = (ecrit.name() + " -> " + lu.name()).toStdString();
            // Everything under the test directory is wiped before each pair, so one pair's save or
            // settings cannot be read by the next.
            QDir(chemin(QString())).removeRecursively();

            QLocale::setDefault(ecrit);
            {
                TfMain& f = menu();
                f.playerName = "ZED";
                f.niveau = "foret";
                // The total elapsed time is stored as a fraction of a day: 1 h 2 min 3 s is 3723 /
                // 86400, about 0.0431.
                f.tempsEcouleTotal = (3600 + 2 * 60 + 3) / 86400.0;
                f.endurance = 0.35f;
                f.maxEnergie = 75;
                f.nbPoints = 123456;
                f.tEnnemiToucheDelais = 1250;
                ASSERT_TRUE(f.sauvegarderPartie("ZED")) << quoi;
                confirmerOptions(f, 0.45f);
                // The writing window is dropped before the files are checked, so the reading half
                // below starts from a new window built in the other locale.
                fenetre.reset();
            }
            const QStringList sauvegarde = lignesSauvegarde("ZED");
            ASSERT_EQ(sauvegarde.size(), 47) << quoi;
            EXPECT_TRUE(toutAscii(sauvegarde)) << quoi << " " << sauvegarde.join('|').toStdString();
            // Endurance 0.35 must be written as plain digits with a point; in a comma locale it
            // could otherwise come out as "0,35".
            EXPECT_TRUE(nombreAscii(sauvegarde[44])) << quoi << " " << sauvegarde[44].toStdString();
            EXPECT_EQ(sauvegarde[45], "123456") << quoi;
            const QStringList reglages = lignes("config/config.dat");
            EXPECT_TRUE(toutAscii(reglages)) << quoi;
            // mid(8) drops the 8 characters of "opacity=", leaving only the number to check.
            EXPECT_TRUE(reglages.size() > 2 && nombreAscii(reglages[2].mid(8)))
                << quoi << reglages.join('|').toStdString();

            // The reading locale is set before the window is built, so the settings and the save
            // are parsed under it.
            QLocale::setDefault(lu);
            TfMain& g = menu();
            EXPECT_FLOAT_EQ(g.frmGameMenu->opacity, 0.45f) << quoi;
            g.frmGameMenu->btnOptionsClick();
            // The number box in the options must show the value read from the file, not a default,
            // when the options first open.
            EXPECT_NEAR(g.frmGameMenu->nbOpacity->value(), 0.45, 1e-6) << quoi;
            g.frmGameMenu->btnLoadGameClick();
            ASSERT_EQ(g.frmGameMenu->lbSaveStates->selectedText(), "ZED") << quoi;
            // Loading the selected save must reach the map and restore the float, the large
            // integer and the delay exactly as they were written.
            g.frmGameMenubtnChargerClick();
            EXPECT_TRUE(g.frmMap->isVisible()) << quoi;
            EXPECT_EQ(g.endurance, 0.35f) << quoi;
            EXPECT_EQ(g.nbPoints, 123456) << quoi;
            EXPECT_EQ(g.tEnnemiToucheDelais, 1250) << quoi;
            fenetre.reset();
        }
    }
}

// Files written by hand or by an older game with a decimal comma still read, in a point locale.
TEST_F(SondePersistance, CommaFilesReadInAPointLocale) {
    // A point locale is set, so "0,25" and "0,75" can only be read if the loader accepts a comma
    // on its own.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    TPartie p;
    p.playerName = "ZED";
    p.maxEnergie = 100;
    p.endurance = 0.5f;
    QStringList l = lignesPartie(p, {});
    l[44] = "0,25";
    ecrireSauvegarde("ZED", l);
    ecrireReglages("opacity=0,75", 3);
    TfMain& f = menu();
    EXPECT_FLOAT_EQ(f.frmGameMenu->opacity, 0.75f);
    f.frmGameMenu->btnOptionsClick();
    EXPECT_NEAR(f.frmGameMenu->nbOpacity->value(), 0.75, 1e-6);
    f.frmGameMenu->btnLoadGameClick();
    f.frmGameMenubtnChargerClick();
    EXPECT_TRUE(f.frmMap->isVisible());
    EXPECT_FLOAT_EQ(f.endurance, 0.25f);
}

// The process's own locale, as Qt reads it from LC_ALL and LANG at start: a save and settings written
// by one run are read by the next under another locale. Each run is this test program itself.
class SondeLocaleProcessus : public JeuTest {
protected:
    // Both child runs get the same HOME, taken from the variable the parent sets, so the run that
    // reads sees what the run that wrote left there.
    void SetUp() override {
        JeuTest::SetUp();
        qputenv("HOME", qgetenv("ZORVEK_SONDE_HOME"));
    }
};

// The DISABLED_ prefix keeps this test out of ordinary runs; only the parent test starts it, using
// --gtest_also_run_disabled_tests and a filter that names it.
TEST_F(SondeLocaleProcessus, DISABLED_Ecrire) {
    ASSERT_FALSE(qgetenv("ZORVEK_SONDE_HOME").isEmpty());
    TfMain& f = creer();
    f.afficherStage(TStage::menu);
    f.playerName = "ZED";
    f.endurance = 0.35f;
    f.nbPoints = 98765;
    ASSERT_TRUE(f.sauvegarderPartie("ZED"));
    f.frmGameMenu->btnOptionsClick();
    f.frmGameMenu->opacity = 0.45f;
    f.frmGameMenubtnOkOptionsClick();
    // The parent looks for the line "digit <7 in the writing locale>" in this output to confirm
    // the child really ran under that locale.
    std::printf("locale %s digit %s\n", qPrintable(QLocale().name()), qPrintable(QLocale().toString(7)));
}

TEST_F(SondeLocaleProcessus, DISABLED_Lire) {
    ASSERT_FALSE(qgetenv("ZORVEK_SONDE_HOME").isEmpty());
    TfMain& f = creer();
    f.afficherStage(TStage::menu);
    EXPECT_FLOAT_EQ(f.frmGameMenu->opacity, 0.45f);
    f.frmGameMenu->btnLoadGameClick();
    ASSERT_EQ(f.frmGameMenu->lbSaveStates->selectedText(), "ZED");
    f.frmGameMenubtnChargerClick();
    EXPECT_TRUE(f.frmMap->isVisible());
    EXPECT_EQ(f.endurance, 0.35f);
    EXPECT_EQ(f.nbPoints, 98765);
    std::printf("locale %s digit %s\n", qPrintable(QLocale().name()), qPrintable(QLocale().toString(7)));
}

TEST(SondeLocale, ARunInOneSystemLocaleReadsWhatAnotherWrote) {
    struct Cas {
        const char* ecrit;
        const char* lu;
        const char* chiffre; // 7 as the writing locale shows it: proof the locale took hold
    };
    const Cas cas[] = {
        {"ar_EG.UTF-8", "en_US.UTF-8", "\xD9\xA7"},
        {"fa_IR.UTF-8", "de_DE.UTF-8", "\xDB\xB7"},
        {"de_DE.UTF-8", "ar_EG.UTF-8", "7"},
        {"en_US.UTF-8", "bn_BD.UTF-8", "7"},
        {"mr_IN.UTF-8", "hi_IN.UTF-8", "\xE0\xA5\xAD"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.ecrit) + " -> " + c.lu);
        // Each case gets a new temporary home, which is removed at the end of its iteration.
        QTemporaryDir maison;
        auto lancer = [&](const char* locale, const char* test) {
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("LC_ALL", locale);
            env.insert("LANG", locale);
            // LC_NUMERIC and LANGUAGE are removed so that inherited values cannot mix in; LC_ALL
            // and LANG set above decide the locale alone.
            env.remove("LC_NUMERIC");
            env.remove("LANGUAGE");
            env.insert("QT_QPA_PLATFORM", "offscreen");
            env.insert("ZORVEK_SONDE_HOME", maison.path());
            p.setProcessEnvironment(env);
            // The child is this same test program, filtered down to one of the two disabled tests.
            p.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_also_run_disabled_tests"),
                     QStringLiteral("--gtest_filter=SondeLocaleProcessus.DISABLED_") + QLatin1String(test)});
            // A child gets at most 120000 ms, two minutes. A timeout and a nonzero exit both fail
            // the case, and the child's output is attached to the exit-code failure.
            EXPECT_TRUE(p.waitForFinished(120000));
            const QByteArray sortie = p.readAllStandardOutput();
            EXPECT_EQ(p.exitCode(), 0) << sortie.toStdString();
            return sortie;
        };
        const QByteArray ecrit = lancer(c.ecrit, "Ecrire");
        EXPECT_TRUE(ecrit.contains(QByteArray("digit ") + c.chiffre)) << ecrit.toStdString();
        // The reading run's output is not searched; its own assertions show up through its exit
        // code.
        lancer(c.lu, "Lire");
    }
}

// A new game under a name that has a save: cancel leaves the file byte for byte; agreeing leaves it
// until the first return to the map; quitting before that keeps the old game.
TEST_F(SondePersistance, ReplacingASaveWaitsForTheFirstReturnToTheMap) {
    TPartie ancienne;
    ancienne.playerName = "BOB";
    ancienne.nbBonus = 42;
    ancienne.nbPoints = 4242;
    ecrireSauvegarde("BOB", lignesPartie(ancienne, {}));
    // The old save's bytes are kept so that each later step can be compared with them byte for
    // byte.
    const QByteArray avant = octetsDe(chemin("saves/BOB.save"));
    ASSERT_FALSE(avant.isEmpty());

    TfMain& f = menu();
    TGameMenu* m = f.frmGameMenu;
    // All three spellings must bring up the replace prompt, so a name that differs from the
    // existing save only in case counts as the same name.
    for (const char* saisie : {"bob", "BOB", "Bob"}) {
        SCOPED_TRACE(saisie);
        f.afficherStage(TStage::menu);
        emit m->btnPlay->clicked();
        emit m->btnNewGame->clicked();
        // taper() appends to whatever the box holds, so the box is cleared before each name is
        // typed.
        m->ePseudo->lineEdit()->clear();
        taper(m->ePseudo, QString::fromLatin1(saisie));
        emit m->btnValiderPseudo->clicked();
        ASSERT_TRUE(m->layRemplacer->isVisible());
        emit m->btnRemplacerNon->clicked();
        EXPECT_EQ(octetsDe(chemin("saves/BOB.save")), avant);
        EXPECT_FALSE(f.frmGameHowToPlay->isVisible());
    }

    // Agreed, then the game is left before any level ends: the old game is still there.
    emit m->btnValiderPseudo->clicked();
    ASSERT_TRUE(m->layRemplacer->isVisible());
    emit m->btnRemplacerOui->clicked();
    ASSERT_TRUE(f.frmGameHowToPlay->isVisible());
    f.afficherStage(TStage::map);
    EXPECT_EQ(octetsDe(chemin("saves/BOB.save")), avant) << "the map itself writes nothing";
    fenetre.reset();
    // Closing the window without finishing a level must not write the agreed new game over the old
    // save either.
    EXPECT_EQ(octetsDe(chemin("saves/BOB.save")), avant);

    TfMain& g = menu();
    g.frmGameMenu->btnLoadGameClick();
    ASSERT_EQ(g.frmGameMenu->lbSaveStates->selectedText(), "BOB");
    g.frmGameMenubtnChargerClick();
    EXPECT_EQ(g.nbBonus, 42);
    EXPECT_EQ(g.nbPoints, 4242);

    // Agreed, and a level returns to the map: now the new game replaces it.
    g.afficherStage(TStage::menu);
    emit g.frmGameMenu->btnPlay->clicked();
    emit g.frmGameMenu->btnNewGame->clicked();
    // setText replaces the box's contents in one step, where taper() would type into it key by
    // key.
    g.frmGameMenu->ePseudo->setText("BOB");
    emit g.frmGameMenu->btnValiderPseudo->clicked();
    emit g.frmGameMenu->btnRemplacerOui->clicked();
    // The new game is reset in memory right away, while the file on disk still holds the old one.
    EXPECT_EQ(g.nbBonus, 0);
    EXPECT_EQ(octetsDe(chemin("saves/BOB.save")), avant);
    ASSERT_TRUE(g.sauvegarderPartie(g.playerName));
    const QStringList nouvelle = lignesSauvegarde("BOB");
    ASSERT_EQ(nouvelle.size(), 47);
    EXPECT_EQ(nouvelle[29], "nbBonus=0");
}

// With sounds off in the settings file, the menu's buttons are silent from the first screen on,
// before the map has ever been shown; with sounds on they click.
TEST_F(SondePersistance, MenuClicksFollowTheSettingsFileBeforeAnyMap) {
    ASSERT_TRUE(QDir().mkpath(dossier.filePath("sons")));
    // An empty click sound file is created so the menu's player has something to load; the test
    // checks only the player's state, not any audio.
    ecrireOctets(dossier.filePath("sons/click1.mp3"), QByteArray());
    TPartie p;
    p.playerName = "ZED";
    ecrireSauvegarde("ZED", lignesPartie(p, {}));
    for (const bool sons : {false, true}) {
        SCOPED_TRACE(sons ? "sounds on" : "sounds off");
        ecrireReglages(sons ? "sounds=1" : "sounds=0", 15);
        struct Bouton {
            const char* quoi;
            std::function<void(TfMain&)> cliquer;
        };
        // Each entry is a separate way of pressing a menu button: high scores, load, name OK,
        // quit. Each one runs on a new window.
        const Bouton boutons[] = {
            {"high scores", [](TfMain& f) { emit f.frmGameMenu->btnHighScore->clicked(); }},
            {"load",
             [](TfMain& f) {
                 f.frmGameMenu->btnLoadGameClick();
                 emit f.frmGameMenu->btnCharger->clicked();
             }},
            {"name OK",
             [](TfMain& f) {
                 f.frmGameMenu->ePseudo->setText("ANN");
                 emit f.frmGameMenu->btnValiderPseudo->clicked();
             }},
            {"quit", [](TfMain& f) { emit f.frmGameMenu->btnQuitter->clicked(); }},
        };
        for (const Bouton& b : boutons) {
            TfMain& f = creer();
            // The intro and then the menu are shown, never the map, so the sound setting must
            // already come from the settings file at that point.
            f.afficherStage(TStage::intro);
            f.afficherStage(TStage::menu);
            ASSERT_EQ(f.frmGameMenu->sounds, sons);
            // The player is stopped first, so a Playing state after the click can only come from
            // this click.
            f.frmGameMenu->mpClic->stop();
            b.cliquer(f);
            EXPECT_EQ(f.frmGameMenu->mpClic->state() == ui::MediaPlayer::State::Playing, sons) << b.quoi;
            fenetre.reset();
        }
    }
}

// The options' opacity box shows the option the file set, each time the options open.
TEST_F(SondePersistance, OpacityBoxShowsTheFilesValue) {
    for (const char* ligne : {"opacity=0.3", "opacity=0,8", "opacity=1", "opacity=0.05"}) {
        SCOPED_TRACE(ligne);
        ecrireReglages(QString::fromLatin1(ligne), 3);
        // The expected value is the text after "opacity=", with a comma turned into a point:
        // "opacity=0,8" gives 0.8.
        const double attendu = QString::fromLatin1(ligne).mid(8).replace(u',', u'.').toDouble();
        TfMain& f = menu();
        EXPECT_NEAR(f.frmGameMenu->opacity, attendu, 1e-6);
        f.frmGameMenu->btnOptionsClick();
        EXPECT_NEAR(f.frmGameMenu->nbOpacity->value(), attendu, 1e-6);
        // The options are opened a second time to check that the box is filled on every opening,
        // not only the first.
        f.frmGameMenu->btnOptionsClick();
        EXPECT_NEAR(f.frmGameMenu->nbOpacity->value(), attendu, 1e-6) << "opened a second time";
        fenetre.reset();
    }
}

// Names that once garbled rows or set the table aside come back as typed; tabs and line feeds
// become spaces.
TEST(SondeHighScores, AwkwardNamesSurviveAppendsAndRestarts) {
    // Each pair is a name as given and as it must read back: a tab or a line feed becomes a space,
    // a carriage return stays, and % sequences come back as typed.
    const std::pair<QString, QString> noms[] = {
        {"%1", "%1"},       {"%1%2%3%4", "%1%2%3%4"}, {"%%", "%%"},     {"%4 %3 %2 %1", "%4 %3 %2 %1"},
        {"a\tb", "a b"},    {"a\nb", "a b"},          {"x\ry", "x\ry"}, {"%", "%"},
        {"\t%1\t", " %1 "}, {"%L1", "%L1"},
    };
    QTemporaryDir dir;
    const QString chemin = dir.filePath("highscores.gdb");
    int score = 10;
    // Every name goes through a new table object on the same file, so each append follows a full
    // reload, as after a restart.
    for (const auto& [nom, attendu] : noms) {
        THighScoreTable table(chemin);
        // On the first pass the file does not exist yet; that must not count as unreadable.
        ASSERT_NE(table.charger(), THighScoreTable::Chargement::Illisible) << nom.toStdString();
        // score starts at 10 and is incremented before use, so the rows get 11 to 20. The check
        // below expects 11 + i for row i, so the rows come back in the order they were added.
        ASSERT_TRUE(table.ajouter(THighScore{nom, ++score, QDate(2025, 1, 2), 1}));
    }
    THighScoreTable relue(chemin);
    ASSERT_EQ(relue.charger(), THighScoreTable::Chargement::Charge);
    ASSERT_EQ(relue.count(), int(std::size(noms)));
    for (int i = 0; i < relue.count(); ++i) {
        EXPECT_EQ(relue.lignes()[i].nom, noms[i].second) << i;
        EXPECT_EQ(relue.lignes()[i].score, 11 + i) << i;
        EXPECT_EQ(relue.lignes()[i].date, QDate(2025, 1, 2)) << i;
    }
    // No ".unreadable" backup may appear, which shows that no awkward name ever made the file look
    // unreadable.
    EXPECT_FALSE(QFile::exists(chemin + ".unreadable"));
}

// A file with Windows line ends and a byte order mark, as an editor might save it, is read whole.
TEST(SondeHighScores, EditedFilesStillRead) {
    QTemporaryDir dir;
    const QString chemin = dir.filePath("highscores.gdb");
    THighScoreTable table(chemin);
    ASSERT_TRUE(table.ajouter(THighScore{"Ana", 120, QDate(2025, 1, 2), 1}));
    ASSERT_TRUE(table.ajouter(THighScore{"Bo", 90, QDate(2025, 1, 3), 2}));
    const QByteArray unix = octetsDe(chemin);
    QByteArray crlf = unix;
    // Every line feed becomes CR LF; the loop then tries CR LF alone, CR LF after the three bytes
    // the test's header calls a byte order mark, and those bytes before the original line ends.
    crlf.replace("\n", "\r\n");
    for (const QByteArray& contenu :
         {crlf, QByteArray("\xEF\xBB\xBF") + crlf, QByteArray("\xEF\xBB\xBF") + unix}) {
        ecrireOctets(chemin, contenu);
        THighScoreTable relue(chemin);
        ASSERT_EQ(relue.charger(), THighScoreTable::Chargement::Charge) << contenu.toStdString();
        ASSERT_EQ(relue.count(), 2);
        EXPECT_EQ(relue.lignes()[0].nom, "Ana");
        EXPECT_EQ(relue.lignes()[1].nom, "Bo");
        EXPECT_EQ(relue.lignes()[1].difficulte, 2);
        EXPECT_FALSE(QFile::exists(chemin + ".unreadable"));
    }
}

// Unreadable files in a row, with backups already there (one missing in the middle): every backup
// keeps its bytes, every new one gets a name of its own.
TEST(SondeHighScores, UnreadableFilesNeverOverwriteABackup) {
    QTemporaryDir dir;
    const QString chemin = dir.filePath("highscores.gdb");
    // Backups ".unreadable" and ".unreadable.3" already exist, with no ".2" between them, so new
    // names must skip the taken slots and keep both.
    ecrireOctets(chemin + ".unreadable", "old one");
    ecrireOctets(chemin + ".unreadable.3", "old three");
    const QByteArray mauvais[] = {"bad A", "bad B", "bad C"};
    for (const QByteArray& contenu : mauvais) {
        ecrireOctets(chemin, contenu);
        THighScoreTable table(chemin);
        // Loading each bad file sets it aside as a backup; adding a score then writes a new file
        // in its place.
        EXPECT_EQ(table.charger(), THighScoreTable::Chargement::Illisible);
        ASSERT_TRUE(table.ajouter(THighScore{"Ana", 5, QDate(2025, 1, 2), 1}));
        // The bad bytes are written back so that the second load also fails, which makes a second
        // backup of the same content.
        ecrireOctets(chemin, contenu); // unreadable again for the next start
        THighScoreTable encore(chemin);
        EXPECT_EQ(encore.charger(), THighScoreTable::Chargement::Illisible);
    }
    QList<QByteArray> gardes;
    const QStringList fichiers = QDir(dir.path()).entryList({"highscores.gdb.unreadable*"}, QDir::Files);
    for (const QString& n : fichiers)
        gardes.append(octetsDe(dir.filePath(n)));
    EXPECT_EQ(octetsDe(chemin + ".unreadable"), "old one");
    EXPECT_EQ(octetsDe(chemin + ".unreadable.3"), "old three");
    // The 8 files are the 2 old backups plus 2 backups for each of the 3 bad contents; the count
    // check below confirms each bad content appears exactly twice.
    EXPECT_EQ(fichiers.size(), 8) << fichiers.join(' ').toStdString();
    for (const QByteArray& contenu : mauvais)
        EXPECT_EQ(gardes.count(contenu), 2) << contenu.toStdString();
}

// A settings file naming a size the options do not offer never reaches the window.
TEST_F(SondePersistance, OddResolutionsFallBackToAnOfferedSize) {
    // These cover sizes that are too large, zero, negative, malformed, or overflowing 32-bit and
    // 64-bit integers, a trailing tab, and an empty value.
    const char* const tailles[] = {"99999x99999",
                                   "0x0",
                                   "-5x-5",
                                   "abc",
                                   "800x600x3",
                                   "x",
                                   "800x",
                                   "1920x-1080",
                                   "2147483647x2147483647",
                                   "4294967296x600",
                                   "800x600\t",
                                   ""};
    for (const char* taille : tailles) {
        SCOPED_TRACE(taille);
        ecrireReglages(QStringLiteral("fullscreen=") + QLatin1String(taille), 16);
        TfMain& f = creer();
        f.afficherStage(TStage::intro);
        const QSize intro = f.clientSize();
        f.afficherStage(TStage::menu);
        const QSize s = f.clientSize();
        EXPECT_TRUE(resolutionsProposees().contains(s)) << s.width() << "x" << s.height();
        // The intro and the menu must show the same size, so the fallback is already chosen before
        // the intro appears.
        EXPECT_EQ(intro, s);
        f.frmGameMenu->btnOptionsClick();
        f.frmGameMenubtnOkOptionsClick();
        EXPECT_TRUE(resolutionsProposees().contains(f.clientSize()));
        const QStringList ecrites = lignes(QStringLiteral("config/config.dat"));
        ASSERT_GE(ecrites.size(), 16);
        // mid(11) drops the 11 characters of "fullscreen="; confirming the options must write back
        // a size from the offered list, not the odd value.
        EXPECT_TRUE(resolutionProposee(ecrites[15].mid(11))) << ecrites[15].toStdString();
        fenetre.reset();
    }
}

// Level texts read by the game's own loader: lenient hit-box fields reported, the weather of a level
// never leaking into the next, start positions that would overflow refused.
class SondeNiveau : public JeuTest {
protected:
    void SetUp() override {
        JeuTest::SetUp();
        // A window is built for every test here, because the level loader is a method of the
        // window.
        creer();
    }
    static QJsonObject minimal() {
        QFile f(QStringLiteral(ZORVEK_TEST_FIXTURES "/levels/minimal.json"));
        if (!f.open(QIODevice::ReadOnly))
            ADD_FAILURE() << "missing fixture minimal";
        // If the fixture cannot be opened, readAll gives nothing and the test goes on with an
        // empty object after the reported failure.
        return QJsonDocument::fromJson(f.readAll()).object();
    }
    TChargementNiveau charger(const QJsonObject& n, const QString& nom = QStringLiteral("probe")) {
        return fenetre->chargerNiveauTexte(QJsonDocument(n).toJson(), nom);
    }
};

TEST_F(SondeNiveau, HitBoxFieldsThatAreNotWholeNumbersCountZeroWithAWarning) {
    struct Cas {
        const char* champ;
        int lu;
        bool averti;
    };
    // Each case gives the fourth hit-box field, the height read back and whether a warning is
    // expected; only plain decimal digits are read, so "007" gives 7 without a warning.
    const Cas cas[] = {{"4x", 0, true},   {"x4", 0, true},   {"4.5", 0, true},      {"4,5", 0, true},
                       {"1e3", 0, true},  {"0x10", 0, true}, {"\xD9\xA4", 0, true}, {"", 0, true},
                       {"49", 49, false}, {"007", 7, false}};
    for (const Cas& c : cas) {
        const QString champ = QString::fromUtf8(c.champ);
        SCOPED_TRACE(champ.toStdString());
        QJsonObject n = minimal();
        // The field under test is the fourth of the colon-separated values; the first three are
        // fixed.
        n[QStringLiteral("playerHitBox")] = QStringLiteral("37:1:25:") + champ;
        const TChargementNiveau r = charger(n, QStringLiteral("grotteX"));
        ASSERT_TRUE(r.ok) << r.erreur.toStdString();
        EXPECT_EQ(fenetre->playerHitBox.height(), c.lu);
        // A warning counts only if it names both the level, passed as "grotteX", and the field
        // "playerHitBox".
        const bool averti =
            std::any_of(r.avertissements.begin(), r.avertissements.end(), [&](const QString& a) {
                return a.contains(QLatin1String("grotteX")) && a.contains(QLatin1String("playerHitBox"));
            });
        EXPECT_EQ(averti, c.averti) << r.avertissements.join('|').toStdString();
    }
}

TEST_F(SondeNiveau, AnUnknownWeatherAfterARainyLevelShowsNone) {
    QJsonObject pluie = minimal();
    pluie[QStringLiteral("meteo")] = QStringLiteral("Pluie");
    for (const char* inconnue : {"brume", "", "pluie ", "rain", "NONE"}) {
        SCOPED_TRACE(inconnue);
        // The rainy level is loaded again before each unknown weather value, so every case starts
        // with the rain layer showing.
        ASSERT_TRUE(charger(pluie).ok);
        ASSERT_TRUE(fenetre->layMeteo->isVisible());
        QJsonObject autre = minimal();
        autre[QStringLiteral("meteo")] = QLatin1String(inconnue);
        const TChargementNiveau r = charger(autre);
        ASSERT_TRUE(r.ok) << r.erreur.toStdString();
        EXPECT_FALSE(fenetre->layMeteo->isVisible());
    }
}

TEST_F(SondeNiveau, StartPositionsThatOverflowInPixelsAreRefused) {
    struct Cas {
        const char* cle;
        int taille;
        qint64 position;
        bool accepte;
    };
    // With tile size 32, 67108863 * 32 = 2147483616 fits in a 32-bit int, but 67108864 * 32 = 2^31
    // does not. -67108864 * 32 = -2^31 is the lowest value that fits, while 1024 * 2097152 is
    // again 2^31 and is refused.
    const Cas cas[] = {
        {"playerStartPosX", 32, 67108863, true},    {"playerStartPosX", 32, 67108864, false},
        {"playerStartPosY", 32, 67108864, false},   {"playerStartPosX", 32, -67108864, true},
        {"playerStartPosY", 32, -67108865, false},  {"playerStartPosX", 1024, 2097152, false},
        {"playerStartPosY", 64, 2147483647, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.cle) + " " + std::to_string(c.position) + " x " +
                     std::to_string(c.taille));
        QJsonObject n = minimal();
        n[QStringLiteral("tileSize")] = c.taille;
        // The position is written as a JSON double, so values beyond the int range reach the
        // loader unchanged.
        n[QLatin1String(c.cle)] = double(c.position);
        const TChargementNiveau r = charger(n);
        EXPECT_EQ(r.ok, c.accepte) << r.erreur.toStdString();
        // A refusal must name the key that caused it, so the error points to the right start
        // position.
        if (!c.accepte) {
            EXPECT_TRUE(r.erreur.contains(QLatin1String(c.cle))) << r.erreur.toStdString();
        }
    }
}
