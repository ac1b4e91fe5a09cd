/*
 * Checks how the options file is read, written and carried through the menu. lireConfiguration
 * turns "key=value" lines in a fixed order into an optional TConfiguration, falling back field by
 * field on bad values and failing on a short or malformed file, and lignesConfiguration writes the
 * lines back. The MenuTest cases drive the options screen of a live window, check
 * config/config.dat on disk and after a restart, and cross locales between writing and reading.
 */
#include "menu_fixture.h"

#include "screens/uutils_config.h"
#include "screens/uutils_nombres.h"
#include "ui/combobox.h"
#include "ui/editbox.h"
#include "ui/label.h"
#include "ui/rectangle.h"

#include <QDir>
#include <QFile>

#include <functional>

namespace {

// The 18 lines the defaults produce, in file order. avec addresses them by 1-based position, so
// their order matters. The opacity is the float 0.6 printed as a double with 15 significant
// digits.
const QStringList kDefauts = {
    "difficulty=1",
    "life=3",
    "opacity=0.600000023841858",
    "up=38",
    "down=40",
    "left=37",
    "right=39",
    "jump=32",
    "action=97",
    "useJoypad=0",
    "btnJump=0",
    "btnAction=1",
    "btnPause=2",
    "musics=1",
    "sounds=1",
    "fullscreen=1920x1080",
    "showFPS=0",
    "zoom=1",
};

// Returns a copy of the defaults with line `ligne`, counted from 1, replaced by `texte`.
QStringList avec(int ligne, const QString& texte) {
    QStringList l = kDefauts;
    l[ligne - 1] = texte;
    return l;
}

} // namespace

TEST(Configuration, EachLineReadsWithItsOwnDefault) {
    const QLocale avant;
    // Decimal reading is pinned to an English locale here, and the previous default is put back at
    // the end.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Cas {
        int ligne;
        const char* texte;
        std::function<bool(const TConfiguration&)> attendu;
    };
    // A bad value falls back to a default of its own, not to the file's default: a bad opacity
    // reads 0.4 rather than 0.6, and a bad difficulty reads 0. Opacity takes a comma or
    // surrounding spaces, refuses a thousands separator and nan, and clamps 7 to 1. Musics is
    // false only for 0 or a "false" in any case, only useJoypad=1 turns the joypad on, and in
    // "up=999=1" the second "=" and all after it are dropped.
    const Cas cas[] = {
        {16, "fullscreen=on", [](auto& c) { return c.resolution == "1280x720"; }},
        {16, "fullscreen=OFF", [](auto& c) { return c.resolution == "1280x720"; }},
        {16, "fullscreen=1366x768", [](auto& c) { return c.resolution == "1366x768"; }},
        {2, "life=9", [](auto& c) { return c.vie == 9; }},
        {2, "life=x", [](auto& c) { return c.vie == 3; }},
        {2, "life=0", [](auto& c) { return c.vie == 3; }},
        {3, "opacity=abc", [](auto& c) { return c.opacite == 0.4f; }},
        {3, "opacity=0,600000023841858", [](auto& c) { return c.opacite == 0.6f; }},
        {3, "opacity= 0.25 ", [](auto& c) { return c.opacite == 0.25f; }},
        {3, "opacity=1,000.5", [](auto& c) { return c.opacite == 0.4f; }},
        {3, "opacity=nan", [](auto& c) { return c.opacite == 0.4f; }},
        {3, "opacity=7", [](auto& c) { return c.opacite == 1.0f; }},
        {10, "useJoypad=2", [](auto& c) { return !c.joypad; }},
        {10, "useJoypad=1", [](auto& c) { return c.joypad; }},
        {14, "musics=FALSE", [](auto& c) { return !c.musiques; }},
        {14, "musics=0", [](auto& c) { return !c.musiques; }},
        {14, "musics=True", [](auto& c) { return c.musiques; }},
        {14, "musics=maybe", [](auto& c) { return c.musiques; }},
        {15, "sounds=-2", [](auto& c) { return c.sons; }},
        {11, "btnJump=9", [](auto& c) { return c.boutonSaut == 0; }},
        {13, "btnPause=x", [](auto& c) { return c.boutonPause == 2; }},
        {1, "difficulty=x", [](auto& c) { return c.difficulte == 0; }},
        {4, "up=999=1", [](auto& c) { return c.toucheHaut == 999; }},
        {17, "showFPS=yes", [](auto& c) { return c.fps == true; }},
        {18, "zoom=0", [](auto& c) { return c.zoom == false; }},
    };
    for (const Cas& c : cas) {
        const auto lu = lireConfiguration(avec(c.ligne, QString::fromUtf8(c.texte)));
        ASSERT_TRUE(lu) << c.texte;
        EXPECT_TRUE(c.attendu(*lu)) << c.texte;
    }
    QLocale::setDefault(avant);
}

TEST(Configuration, OnlyTheLastThreeLinesAreOptional) {
    const auto quinze = lireConfiguration(kDefauts.mid(0, 15));
    ASSERT_TRUE(quinze);
    // A 15-line file reads, with resolution, FPS and zoom left unset.
    EXPECT_FALSE(quinze->resolution || quinze->fps || quinze->zoom);
    // An optional line without "=" counts as missing, with those after it.
    const auto seize = lireConfiguration(avec(17, "showFPS"));
    ASSERT_TRUE(seize);
    EXPECT_TRUE(seize->resolution);
    EXPECT_FALSE(seize->fps || seize->zoom);
    // Fourteen lines, a required line with no "=", or no lines at all make the read fail.
    EXPECT_FALSE(lireConfiguration(kDefauts.mid(0, 14)));
    EXPECT_FALSE(lireConfiguration(avec(3, "opacity")));
    EXPECT_FALSE(lireConfiguration({}));
}

TEST_F(MenuTest, ConfirmingTheDefaultsWritesTheDocumentedFile) {
    TfMain& f = menu();
    f.frmGameMenu->btnOptionsClick();
    f.frmGameMenubtnOkOptionsClick();
    EXPECT_EQ(lignes("config/config.dat"), kDefauts);
    QFile brut(chemin("config/config.dat"));
    ASSERT_TRUE(brut.open(QIODevice::ReadOnly));
    const QByteArray octets = brut.readAll();
    // The file starts with a UTF-8 byte order mark and ends every line, the last included, with a
    // bare "\n".
    EXPECT_TRUE(octets.startsWith("\xEF\xBB\xBF"
                                  "difficulty=1\n"));
    EXPECT_TRUE(octets.endsWith("zoom=1\n"));
    EXPECT_FALSE(octets.contains('\r'));
}

TEST_F(MenuTest, ConfirmedOptionsOutliveARestart) {
    TfMain& f = menu();
    TGameMenu* m = f.frmGameMenu;
    m->btnOptionsClick();
    // Changed before confirming: FPS on, zoom off, and three steps through the resolution list
    // from 1920x1080 to 1366x768.
    m->btnFPSNextClick();
    m->ZoomPlusClick();
    for (int i = 0; i < 3; ++i)
        m->btnFullscreenNextClick();
    f.frmGameMenubtnOkOptionsClick();
    EXPECT_EQ(f.clientSize(), QSize(1366, 768)) << "resized at once";
    const QStringList fichier = lignes("config/config.dat");
    ASSERT_EQ(fichier.size(), 18);
    EXPECT_EQ(fichier.mid(15), (QStringList{"fullscreen=1366x768", "showFPS=1", "zoom=0"}));

    // Destroying the window and opening a new menu makes the game read the file again.
    fenetre.reset();
    TfMain& g = menu();
    EXPECT_EQ(g.clientSize(), QSize(1366, 768));
    EXPECT_EQ(g.frmGameMenu->lblFPSValeur->text(), "ON");
    EXPECT_EQ(g.frmGameMenu->lblZoomValeur->text(), "OFF");
    EXPECT_TRUE(g.frmGameMenu->showFPS);
    EXPECT_FALSE(g.frmGameMenu->activerZoom);
    g.afficherStage(TStage::jeu);
    EXPECT_TRUE(g.lblFPS->isVisible());
    EXPECT_FALSE(g.activerZoom);
}

TEST_F(MenuTest, FileValuesReachTheOptionsAndTheirControls) {
    // The file is cut to 15 lines and given out-of-range values. Difficulty 5 reads as normal, an
    // unknown key code leaves the Up list with no selection, and useJoypad=2 picks the first
    // control type.
    QStringList l = kDefauts.mid(0, 15);
    l[0] = "difficulty=5";
    l[1] = "life=5";
    l[3] = "up=999";
    l[9] = "useJoypad=2";
    l[13] = "musics=0";
    ecrire("config/config.dat", l.join('\n') + '\n');
    TfMain& f = menu();
    TGameMenu* m = f.frmGameMenu;
    EXPECT_EQ(m->difficulte, TDifficulte::normal);
    EXPECT_EQ(m->nbVie, 5);
    EXPECT_FALSE(m->musics);
    EXPECT_EQ(m->cbAction->selectedText(), "a");
    EXPECT_EQ(m->cbJump->selectedText(), "Space");
    EXPECT_EQ(m->cbUp->itemIndex(), -1);
    EXPECT_EQ(m->cbTypeControl->itemIndex(), 0);
    EXPECT_EQ(m->lblFullscreenValeur->text(), "1920X1080") << "a 15-line file keeps the layout's last three";
    EXPECT_EQ(m->lblFPSValeur->text(), "OFF");
    EXPECT_EQ(m->lblZoomValeur->text(), "ON");
    m->btnOptionsClick();
    EXPECT_EQ(m->lblVieValeur->text(), "5");
    // A key list left without a key plays with the key the layout gives it.
    m->ePseudo->setText("ANN");
    f.frmGameMenubtnValiderPseudoClick();
    EXPECT_EQ(f.codeToucheHaut, 38);
    // The file's five lives reach the game too.
    EXPECT_EQ(f.nbVie, 5);
}

TEST_F(MenuTest, OptionsLastOnlyWhenConfirmed) {
    TfMain& f = menu();
    TGameMenu* m = f.frmGameMenu;
    // The options are confirmed before the changes, so these changes stay unconfirmed and Play
    // drops them.
    f.frmGameMenubtnOkOptionsClick();
    m->btnVieSuivClick();
    m->btnMusicNextClick();
    m->btnPlayClick();
    EXPECT_EQ(m->nbVie, 3);
    EXPECT_EQ(m->lblMusicValeur->text(), "ON");
}

TEST_F(MenuTest, AFileThatIsNotTheGamesChangesNothingAndIsReported) {
    // A two-line file is not the game's own: every option keeps its default, and a message names
    // the options.
    ecrire("config/config.dat", "life=1\nzoom=0\n");
    TfMain& f = menu();
    EXPECT_EQ(f.frmGameMenu->nbVie, 3);
    EXPECT_EQ(f.frmGameMenu->lblZoomValeur->text(), "ON");
    EXPECT_TRUE(f.recMessage->isVisible());
    EXPECT_TRUE(f.lblMessage->text().contains("options"));
}

TEST_F(MenuTest, AFailedWriteIsReportedAndLeavesTheOldFile) {
    // A directory at the file's path makes the save fail.
    ASSERT_TRUE(QDir().mkpath(chemin("config/config.dat")));
    TfMain& f = menu();
    EXPECT_FALSE(f.frmGameMenu->sauvegarderConfiguration());
    EXPECT_TRUE(f.recMessage->isVisible());
    EXPECT_TRUE(f.lblMessage->text().contains("could not be saved"));
    avancer(6000);
    EXPECT_FALSE(f.recMessage->isVisible()) << "the message fades away";
}

// Files written in one locale are read in another: always ASCII digits and a point.
TEST_F(MenuTest, SettingsAndSavesTravelBetweenLocales) {
    // Every pair, a locale with itself included, writes the settings and a save under one default
    // locale and reads them back under the other. The locales differ from English in decimal
    // separator or in digits.
    const QLocale locales[] = {
        QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::Arabic, QLocale::Egypt),
        QLocale(QLocale::Persian, QLocale::Iran), QLocale(QLocale::English, QLocale::UnitedStates)};
    for (const QLocale& ecrit : locales) {
        for (const QLocale& lu : locales) {
            const std::string quoi = (ecrit.name() + " to " + lu.name()).toStdString();
            QLocale::setDefault(ecrit);
            TConfiguration c;
            c.opacite = 0.3f;
            TPartie p;
            p.playerName = "BOB";
            p.maxEnergie = 125;
            p.endurance = 0.8f;
            const QStringList config = lignesConfiguration(c);
            const QStringList partie = lignesPartie(p, {});
            // The float 0.3 is written as its double value to 15 significant digits. The save's
            // entries at indices 43 and 44 hold the maximum energy and the endurance.
            EXPECT_EQ(config[2], "opacity=0.300000011920929") << quoi;
            EXPECT_EQ(partie.mid(43, 2), (QStringList{"125", "0.800000011920929"})) << quoi;

            QLocale::setDefault(lu);
            const auto relue = lireConfiguration(config);
            ASSERT_TRUE(relue) << quoi;
            EXPECT_EQ(relue->opacite, 0.3f) << quoi;
            TPartie relu;
            ASSERT_TRUE(lirePartie(partie, relu)) << quoi;
            EXPECT_EQ(relu.maxEnergie, 125) << quoi;
            EXPECT_EQ(relu.endurance, 0.8f) << quoi;
        }
    }
}

TEST(Nombres, DecimalsReadWithAPointOrACommaOrTheLocalesDigits) {
    const QLocale avant;
    // Under Egyptian Arabic, lireDecimal takes a point or a comma, a leading separator, an
    // exponent and the locale's own rendering of 0.5. It refuses an empty string, a second point,
    // a thousands separator, infinity and 1e39, which is beyond float range.
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    const std::pair<QString, std::optional<float>> cas[] = {
        {"0.5", 0.5f},         {"0,5", 0.5f},           {"-2", -2.0f},
        {",25", 0.25f},        {"1e-05", 1e-05f},       {QLocale().toString(0.5), 0.5f},
        {"", std::nullopt},    {"0.5.1", std::nullopt}, {"1,000.5", std::nullopt},
        {"inf", std::nullopt}, {"1e39", std::nullopt},
    };
    for (const auto& [texte, attendu] : cas)
        EXPECT_EQ(lireDecimal(texte), attendu) << texte.toStdString();
    // formaterDecimal writes 15 significant digits of the float's double value, so 1e-05f shows as
    // 9.99999974737875e-06, in ASCII even here.
    EXPECT_EQ(formaterDecimal(1e-05f), "9.99999974737875e-06");
    QLocale::setDefault(avant);
}
