// Every screen at every offered size: the window's size, the keys that confirm a screen, and the
// places of the controls that once fell outside small windows.
#include "menu_fixture.h"

#include "screens/resolutions.h"
#include "screens/tfmap.h"
#include "screens/tfstore.h"
#include "screens/tgamehistory.h"
#include "screens/tgamehowtoplay.h"
#include "screens/tgameintro.h"
#include "screens/uutils_config.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/rectangle.h"
#include "ui/timer.h"

#include <QFontMetricsF>
#include <QPainter>

#include <functional>

namespace {

TEST(Resolutions, TheOptionNamesAnOfferedSizeThatTheScreenMustHold) {
    struct Cas {
        const char* option;
        QSize disponible;
        QSize attendue;
    };
    const Cas cas[] = {
        {"1366x768", QSize(), QSize(1366, 768)},             // no screen to fit: as chosen
        {"1920X1080", QSize(2560, 1400), QSize(1920, 1080)}, // any case
        {"99999x99999", QSize(), QSize(1920, 1080)},         // not offered: the default
        {"1024x768", QSize(), QSize(1920, 1080)},
        {"", QSize(), QSize(1920, 1080)},
        {"1920x1080", QSize(1366, 728), QSize(1280, 720)}, // a laptop: the largest that fits
        {"1920x1080", QSize(1362, 696), QSize(800, 600)},  // the title bar counts
        {"99999x99999", QSize(1600, 1000), QSize(1600, 900)},
        {"800x600", QSize(1920, 1040), QSize(800, 600)}, // a smaller choice stays
        {"1600x900", QSize(640, 480), QSize(800, 600)},  // nothing fits: the smallest
    };
    for (const Cas& c : cas)
        EXPECT_EQ(resolutionAdaptee(QString::fromLatin1(c.option), c.disponible), c.attendue)
            << c.option << " in " << c.disponible.width() << "x" << c.disponible.height();
}

class Ecrans : public MenuTest {
protected:
    void taille(const char* resolution) {
        TConfiguration c;
        c.resolution = QString::fromLatin1(resolution);
        ecrire(QStringLiteral("config/config.dat"), lignesConfiguration(c).join(u'\n') + u'\n');
    }
    void appuyer(TfMain& f, int cle) {
        emit f.keyDown(cle, QChar(), Qt::NoModifier);
        emit f.keyUp(cle, QChar(), Qt::NoModifier);
    }
    static QRectF place(const ui::Control* c) { return c->mapRectToScene(c->localRect()); }
};

TEST_F(Ecrans, TheFirstScreenAlreadyTakesTheChosenSize) {
    taille("800x600");
    TfMain& f = creer();
    f.afficherStage(TStage::intro);
    EXPECT_EQ(f.clientSize(), QSize(800, 600));
}

TEST_F(Ecrans, GameOverCanBeLeftAtEverySizeByButtonAndKeys) {
    for (const int cle : {int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_Escape), int(Qt::Key_Space)}) {
        for (const QSize& s : resolutionsProposees()) {
            TfMain& f = creer();
            f.setClientSize(s.width(), s.height());
            f.layGameOver->setVisible(true);
            const QRectF bouton = place(f.btnBackToMenu);
            // It grows with tall windows, as the HUD does.
            EXPECT_NEAR(bouton.width(), 220 * f.echelleEcran(), 1e-6) << s.width();
            EXPECT_NEAR(bouton.height(), 56 * f.echelleEcran(), 1e-6) << s.width();
            EXPECT_TRUE(QRectF(QPointF(0, 0), QSizeF(s)).contains(bouton)) << s.width();
            EXPECT_FALSE(bouton.intersects(place(f.imgGameover))) << s.width();
            appuyer(f, cle);
            EXPECT_FALSE(f.layGameOver->isVisible()) << cle;
            EXPECT_TRUE(f.frmGameMenu->isVisible()) << cle;
        }
    }
}

// Return clicks the screen's main button; a screen without one ignores it.
TEST_F(Ecrans, ReturnConfirmsTheMainButton) {
    TfMain& f = menu();
    TGameMenu* m = f.frmGameMenu;
    avancer(4000);
    appuyer(f, Qt::Key_Return);
    EXPECT_TRUE(m->layPlay->isVisible()) << "menu: Play";
    appuyer(f, Qt::Key_Return);
    EXPECT_TRUE(m->layPlay->isVisible()) << "New game or Load game: no main choice";
    EXPECT_FALSE(m->layPseudo->isVisible());
    m->btnQuitPlayClick();
    struct Panneau {
        void (TGameMenu::*ouvrir)();
        ui::Rectangle* TGameMenu::*panneau;
    };
    for (const Panneau& p : {Panneau{&TGameMenu::btnOptionsClick, &TGameMenu::layOptions},
                             Panneau{&TGameMenu::btnCreditClick, &TGameMenu::layCredits}}) {
        (m->*p.ouvrir)();
        ASSERT_TRUE((m->*p.panneau)->isVisible());
        appuyer(f, Qt::Key_Enter);
        EXPECT_FALSE((m->*p.panneau)->isVisible()) << (m->*p.panneau)->name().toStdString();
    }
    f.afficherStage(TStage::howToPlay);
    appuyer(f, Qt::Key_Return);
    EXPECT_TRUE(f.frmGameHistory->isVisible()) << "how to play: Start";
    appuyer(f, Qt::Key_Return);
    EXPECT_TRUE(f.frmMap->isVisible()) << "story: Skip";
    appuyer(f, Qt::Key_Return);
    EXPECT_TRUE(f.frmMap->isVisible()) << "the map has no main button";
}

// At the end of the story the hero stands in front of the hills, whatever the window's size.
TEST_F(Ecrans, TheStoryHeroStandsOnTheGround) {
    for (const QSize& s : resolutionsProposees()) {
        TfMain& f = creer();
        f.setClientSize(s.width(), s.height());
        f.afficherStage(TStage::history);
        const TGameHistory* h = f.frmGameHistory;
        const double pieds = place(h->Image8).bottom();
        const QRectF nuit = place(h->imgNuit);
        const double k = nuit.height() / h->imgNuit->bitmap().height();
        // The hills rise at most 90 picture pixels above its bottom, at least 60.
        EXPECT_GT(pieds, nuit.bottom() - 60 * k) << s.width();
        EXPECT_LT(pieds, nuit.bottom()) << s.width();
    }
}

} // namespace

namespace {

// A new size chosen in the options moves the risen title and the resting runner with the centre.
TEST_F(Ecrans, TheMenuFollowsANewSize) {
    TfMain& f = menu();
    TGameMenu* m = f.frmGameMenu;
    avancer(6000);
    ASSERT_EQ(f.clientSize(), QSize(1920, 1080));
    m->btnOptionsClick();
    m->btnFullscreenNextClick();
    ASSERT_EQ(m->lblFullscreenValeur->text(), "800x600");
    f.frmGameMenubtnOkOptionsClick();
    ASSERT_EQ(f.clientSize(), QSize(800, 600));
    EXPECT_DOUBLE_EQ(m->imgTitre->x() + m->imgTitre->width() / 2, 400);
    EXPECT_DOUBLE_EQ(m->joueur->x(), m->layMenu->x() - m->joueur->width() - 10);
}

} // namespace

namespace {

// The clock's "Bonus" is struck out: the line spans the word, and the word stays centred.
TEST(Libelle, AStrikeOutSpansTheWordNotTheLabel) {
    ui::Label l;
    l.setSize(QSizeF(200, 30));
    l.setFontSize(20);
    l.setFontColor(Qt::black);
    l.setHorzAlign(ui::TextAlign::Center);
    l.setStrikeOut(true);
    l.setText(QStringLiteral("Bonus"));
    QImage image(200, 30, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter peintre(&image);
    l.paint(&peintre, nullptr, nullptr);
    peintre.end();
    int gauche = image.width(), droite = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                gauche = std::min(gauche, x);
                droite = std::max(droite, x);
            }
    const double mot = QFontMetricsF(l.font()).horizontalAdvance(QStringLiteral("Bonus"));
    ASSERT_GE(droite, gauche);
    EXPECT_LE(droite - gauche + 1, mot + 4);
    EXPECT_NEAR((gauche + droite) / 2.0, 100, 4);
}

} // namespace

namespace {

// In a shop Return buys what the confirmation names; without a confirmation it does nothing.
TEST_F(Ecrans, ReturnBuysOnTheShopsConfirmation) {
    TfMain& f = creer();
    f.nbBonus = 60;
    f.ouvrirBoutique(QStringLiteral("store:Black-smith:Welcome !|Have a look."));
    appuyer(f, Qt::Key_Return);
    EXPECT_EQ(f.nbBonus, 60);
    emit f.frmStore->article(1).layArticle->clicked();
    ASSERT_TRUE(f.frmStore->recConfirm->isVisible());
    appuyer(f, Qt::Key_Return);
    EXPECT_EQ(f.nbBonus, 40);
    EXPECT_FALSE(f.frmStore->recConfirm->isVisible());
}

} // namespace

namespace {

// What still moves in a screen: the names of its running animations and timers.
std::string enMouvement(const QObject* ecran) {
    QStringList r;
    for (const ui::Animation* a : ecran->findChildren<ui::Animation*>())
        if (a->running())
            r << a->objectName();
    for (const ui::Timer* t : ecran->findChildren<ui::Timer*>())
        if (t->enabled())
            r << t->objectName();
    return r.join(u' ').toStdString();
}

// Along the roads of a game, whichever way a screen is left, only the screen shown is visible and
// moves: every other one is hidden and still, play with its bonus result and Game Over hidden.
TEST_F(Ecrans, OnlyTheScreenShownIsVisibleAndMoves) {
    TfMain& f = creer();
    f.sons = false;
    const std::pair<TStage, ui::Control*> cadres[] = {
        {TStage::intro, f.frmGameIntro},     {TStage::menu, f.frmGameMenu},           {TStage::map, f.frmMap},
        {TStage::history, f.frmGameHistory}, {TStage::howToPlay, f.frmGameHowToPlay},
    };
    struct Etape {
        const char* quoi;
        std::function<void()> aller;
        qint64 ms; // time passing on the screen reached
        TStage montre;
    };
    const Etape route[] = {
        {"intro", [&] { f.afficherStage(TStage::intro); }, 12000, TStage::menu},
        {"how to play", [&] { f.afficherStage(TStage::howToPlay); }, 11000, TStage::howToPlay},
        {"story", [&] { f.frmGameHowToPlaybtnPlayClick(); }, 3000, TStage::history},
        {"map", [&] { f.frmGameHistorybtnPlayClick(); }, 1000, TStage::map},
        {"back to the menu", [&] { emit f.frmMap->Image2->clicked(); }, 6000, TStage::menu},
        {"a game loaded", [&] { f.afficherStage(TStage::map); }, 1000, TStage::map},
        {"bonus stage",
         [&] {
             f.nomNiveau = QStringLiteral("bonusnes");
             f.afficherStage(TStage::jeu);
             avancer(5200);
             f.terminerBonus();
         },
         0, TStage::jeu},
        {"its result's Ok", [&] { emit f.btnPlay->clicked(); }, 1000, TStage::map},
        {"back to the menu again", [&] { emit f.frmMap->Image2->clicked(); }, 1000, TStage::menu},
    };
    for (const Etape& e : route) {
        SCOPED_TRACE(e.quoi);
        e.aller();
        avancer(e.ms);
        for (const auto& [stage, cadre] : cadres) {
            const std::string nom = cadre->name().toStdString();
            EXPECT_EQ(cadre->isVisible(), stage == e.montre) << nom;
            if (stage != e.montre) {
                EXPECT_EQ(enMouvement(cadre), "") << nom;
            }
        }
        const bool jeu = e.montre == TStage::jeu;
        EXPECT_EQ(f.layZoneJeu->isVisible(), jeu);
        EXPECT_EQ(f.layBonus->isVisible() && f.rectangleBonusFin->isVisible(), jeu);
        EXPECT_FALSE(f.layGameOver->isVisible());
    }
}

} // namespace
