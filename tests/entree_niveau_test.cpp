#include "partie_fixture.h"

#include "ui/effect.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/rectangle.h"
#include "ui/scheduler.h"
#include "ui/timer.h"

#include <QEvent>
#include <functional>
#include <vector>

namespace {

constexpr double kMsParJour = 86400000.0;
constexpr qint64 kDureeChargement = 1008; // a slow first load, in whole frames

ui::VirtualClock& horloge() {
    return dynamic_cast<ui::VirtualClock&>(ui::Scheduler::instance().clock());
}

// Makes the next level load take time: the clock moves on once while the loader builds the level's
// objects, as it does on a real machine (the virtual clock alone makes a load take no time).
class ChargementLent : public QObject {
public:
    explicit ChargementLent(const QList<ui::Control*>& conteneurs) {
        for (ui::Control* c : conteneurs)
            c->installEventFilter(this);
    }
    // The clock reading when the load has taken its time, or -1 before.
    qint64 fin = -1;

protected:
    bool eventFilter(QObject* /*objet*/, QEvent* e) override {
        if (e->type() == QEvent::ChildAdded && fin < 0) {
            horloge().advanceMs(kDureeChargement);
            fin = horloge().nowMs();
        }
        return false;
    }
};

// Something that starts with a level and must last its whole length after the load.
struct Attente {
    const char* quoi;
    qint64 duree; // ms from the end of the load
    std::function<bool(const TfMain&)> encore;
};

// A level entered with a load that takes a second, three ways; the game is driven as the real-time
// driver drives it: the clock moves a frame, then the frame's work runs from the frame's start.
class EntreeNiveau : public PartieTest {
protected:
    void SetUp() override {
        PartieTest::SetUp();
        f().niveau = QStringLiteral("foret");
        f().nomNiveauBonus = QStringLiteral("bonusnes");
    }

    void jouerJusqua(qint64 t) {
        while (horloge().nowMs() < t) {
            horloge().advanceMs(ui::Scheduler::kFrameIntervalMs);
            ui::Scheduler::instance().pumpUntil(ui::frameStart(horloge().nowMs()));
        }
    }
    // The hero at a special object whose action text is `action` presses the action key.
    void agir(const QString& action) {
        f().recInfoSpecial->setTagString(action);
        f().lblInfoSpecial->setText(QStringLiteral("Somewhere"));
        f().recInfoSpecial->setVisible(true);
        appuyer(Qt::Key_A, QStringLiteral("a"));
        jouerJusqua(horloge().nowMs() + 16);
        relacher(Qt::Key_A, QStringLiteral("a"));
    }

    // Starts the entry, waits for its slow load, then checks that the level's clock counts from the
    // end of the load and that each wait lasts its whole length after it.
    void verifier(const std::function<void()>& entrer, const std::vector<Attente>& attentes) {
        ChargementLent lent(f().conteneursNiveau());
        entrer();
        const qint64 borne = horloge().nowMs() + 10000;
        while (lent.fin < 0 && horloge().nowMs() < borne)
            jouerJusqua(horloge().nowMs() + 16);
        ASSERT_GE(lent.fin, 0) << "no level was loaded";
        jouerJusqua(lent.fin + 16);
        EXPECT_NEAR((f().maxTime - f().tempsRestant()) * kMsParJour, 16, 0.5)
            << "the level's clock counts from the end of its load";
        for (const Attente& a : attentes) {
            jouerJusqua(lent.fin + a.duree - 16);
            EXPECT_TRUE(a.encore(f())) << a.quoi << " ended early";
            jouerJusqua(lent.fin + a.duree + 16);
            EXPECT_FALSE(a.encore(f())) << a.quoi << " lasted too long";
        }
    }

    static Attente nomDuNiveau() {
        return {"the level name's delay", 2000,
                [](const TfMain& w) { return w.layNomNiveau->opacity() == 1; }};
    }
};

TEST_F(EntreeNiveau, AFirstEntryFromTheMapCountsFromTheEndOfTheLoad) {
    verifier([&] { entrerNiveau(QStringLiteral("foretOuest")); }, {nomDuNiveau()});
}

TEST_F(EntreeNiveau, ADoorsFocusInAndTheNextLevelCountFromTheEndOfTheLoad) {
    entrerNiveau(QStringLiteral("foretOuest"));
    jouerJusqua(horloge().nowMs() + 3000);
    verifier([&] { agir(QStringLiteral("foretNord")); },
             {{"the door's focus-in", 1500, [](const TfMain& w) { return w.PixelateEffect->enabled(); }},
              nomDuNiveau()});
}

TEST_F(EntreeNiveau, TheBonusStagesReadyAndGoCountFromTheEndOfTheLoad) {
    entrerNiveau(QStringLiteral("foretOuest"));
    jouerJusqua(horloge().nowMs() + 3000);
    f().consoleAttrapee = true;
    verifier([&] { agir(QStringLiteral("map")); },
             {{"the Ready's delay", 1000, [](const TfMain& w) { return w.imgReady->opacity() == 1; }},
              nomDuNiveau(),
              {"the Ready and Go", 5000, [](const TfMain& w) { return !w.tGameloop->enabled(); }}});
    EXPECT_TRUE(f().niveauBonus);
}

} // namespace
