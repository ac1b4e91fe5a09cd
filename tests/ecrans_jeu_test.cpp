// The screens over play and the world map at every offered size: the pause picture leaves the hero
// in sight, the HUD stays inside the window and grows with it, padlocks leave their zones in sight.
#include "partie_fixture.h"

#include "game/fabrique.h"
#include "screens/resolutions.h"
#include "screens/tfmap.h"
#include "ui/combobox.h"
#include "ui/label.h"
#include "ui/rectangle.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGraphicsScene>
#include <QThread>
#include <QThreadPool>

namespace {

QRectF place(const ui::Control* c) {
    return c->mapRectToScene(c->localRect());
}

class EcransJeu : public PartieTest {};

TEST_F(EcransJeu, PauseLeavesTheHeroInSightAndTheHudGrowsWithTheWindow) {
    for (const QSize& s : resolutionsProposees()) {
        f().setClientSize(s.width(), s.height());
        entrerNiveau(QStringLiteral("foretOuest"));
        ticks(120);
        f().basculerPause(true);
        const QRectF fenetre(QPointF(0, 0), QSizeF(s));
        const QRectF heros = place(f().joueur);
        EXPECT_TRUE(fenetre.contains(heros.center())) << s.width();
        EXPECT_FALSE(place(f().imgPause).intersects(heros)) << s.width();
        EXPECT_FALSE(place(f().recMenuPause).intersects(heros)) << s.width();
        for (const ui::Control* c : std::initializer_list<const ui::Control*>{
                 f().lblNbPoints, f().lblNbVie, f().lblNbBonus, f().lblChrono, f().recEnergie}) {
            EXPECT_TRUE(fenetre.contains(place(c))) << s.width() << " " << c->name().toStdString();
            EXPECT_NEAR(place(c).height(), c->height() * f().echelleEcran(), 1e-6) << s.width();
        }
        f().basculerPause(true);
        f().arreterNiveau();
    }
}

// Quiet screens paint on one thread; play gets the pool's own count back, whatever came before.
TEST_F(EcransJeu, OnlyPlaySplitsPaintingAcrossThreads) {
    QThreadPool* pool = QThreadPool::globalInstance();
    // What the pool starts with: a test run before this one in the same process may have left a quiet screen.
    const int ideal = QThread::idealThreadCount();
    for (TStage calme : {TStage::menu, TStage::map, TStage::history, TStage::howToPlay}) {
        f().afficherStage(calme);
        EXPECT_EQ(pool->maxThreadCount(), 1) << int(calme);
        entrerNiveau(QStringLiteral("foretOuest"));
        EXPECT_EQ(pool->maxThreadCount(), ideal) << int(calme);
        f().arreterNiveau();
    }
}

// Each closed zone shows most of its picture beside its padlock.
TEST_F(EcransJeu, PadlocksLeaveTheirZonesInSight) {
    for (const QSize& s : resolutionsProposees()) {
        f().setClientSize(s.width(), s.height());
        f().afficherStage(TStage::map);
        for (const ui::Image* zone : {f().frmMap->imgVillage, f().frmMap->imgJungle, f().frmMap->imgMontagnes,
                                      f().frmMap->imgDesert, f().frmMap->imgGrotte, f().frmMap->imgChateau}) {
            const ui::Control* cadenas = zone->childControls().value(0);
            ASSERT_NE(cadenas, nullptr);
            ASSERT_TRUE(cadenas->isVisible());
            const QRectF z = place(zone), commun = z.intersected(place(cadenas));
            EXPECT_LT(commun.width() * commun.height(), 0.3 * z.width() * z.height())
                << s.width() << " " << zone->name().toStdString();
            EXPECT_FALSE(place(cadenas).contains(z.center()))
                << s.width() << " " << zone->name().toStdString();
        }
    }
}

// An open key list is drawn over the box under it and ends above the window's bottom.
TEST_F(EcransJeu, AKeyListOpensOverItsNeighbourAndInsideTheWindow) {
    f().setClientSize(1366, 768);
    QStringList touches;
    for (char c = 'a'; c <= 'z'; ++c)
        touches << QString(QChar(c));
    // Drawn as they are, and scaled up as the menu's panels are on large windows.
    for (const double echelle : {1.0, 1.4}) {
        ui::Layout* page = fabrique::disposition(f().root(), QStringLiteral("page"));
        page->setSize(QSizeF(300, 768));
        page->setScaleX(echelle);
        page->setScaleY(echelle);
        auto* haut = fabrique::creer<ui::ComboBox>(page, QStringLiteral("haut"));
        auto* bas = fabrique::creer<ui::ComboBox>(page, QStringLiteral("bas"));
        haut->setPosition(QPointF(10, 400));
        bas->setPosition(QPointF(10, 436));
        haut->setItems(touches + touches);
        auto* liste = qobject_cast<QComboBox*>(haut->widget());
        liste->showPopup();
        EXPECT_GT(haut->zValue(), bas->zValue());
        const int ligne = liste->view()->sizeHintForRow(0);
        EXPECT_LE(place(haut).bottom() + liste->maxVisibleItems() * ligne * echelle, 768) << echelle;
        EXPECT_GE(liste->maxVisibleItems(), 3);
        liste->hidePopup();
        EXPECT_LT(haut->zValue(), bas->zValue()) << "the order comes back once closed";
        delete page;
    }
}

} // namespace
