// 2,000 animated images: one 16 ms scheduler step and one frame drawn offscreen at 1366 x 768.
#include "ui/bitmaplistanimation.h"
#include "ui/clock.h"
#include "ui/floatanimation.h"
#include "ui/image.h"
#include "ui/layout.h"
#include "ui/scheduler.h"
#include "ui/window.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

constexpr int kImages = 2000;
constexpr double kBudgetMs = 16.0;

// This is an eight-frame strip of 256 × 32 pixels: frame i is a 24 × 24 square inset by 4 pixels,
// with hue i × 40 (0 to 280).
QPixmap feuille() {
    QPixmap p(8 * 32, 32);
    p.fill(Qt::transparent);
    QPainter peintre(&p);
    for (int i = 0; i < 8; ++i)
        peintre.fillRect(i * 32 + 4, 4, 24, 24, QColor::fromHsv(i * 40, 200, 220));
    return p;
}

void peupler(ui::Control* racine, const QPixmap& planche) {
    for (int i = 0; i < kImages; ++i) {
        auto* img = new ui::Image(racine);
        img->setSize(QSizeF(32, 32));
        // The two strides spread the images out and wrap them inside the window: i = 40 sits at
        // (1480 % 1300, 2120 % 700) = (180, 20).
        img->setPosition(QPointF((i * 37) % 1300, (i * 53) % 700));
        auto* images = new ui::BitmapListAnimation(img);
        images->setAnimationBitmap(planche);
        images->setAnimationCount(8);
        images->setDuration(0.8);
        images->setLoop(true);
        images->start();
        auto* mouvement = new ui::FloatAnimation(img);
        mouvement->setPropertyName(QStringLiteral("Position.X"));
        mouvement->setStartValue(img->x());
        mouvement->setStopValue(img->x() + 64);
        mouvement->setDuration(2);
        mouvement->setAutoReverse(true);
        mouvement->setLoop(true);
        mouvement->start();
    }
}

// These are bit flags: Pas | Image = 3 runs both parts in one iteration.
enum Mesure { Pas = 1, Image = 2 };

void BM_Scene(benchmark::State& state) {
    const int mesure = int(state.range(0));
    ui::VirtualClock horloge;
    // The scheduler is a singleton and is given a local clock here, so it must be unset before
    // horloge goes out of scope.
    ui::Scheduler::instance().setClock(&horloge);
    {
        ui::Window fenetre;
        fenetre.setClientSize(1366, 768);
        peupler(fenetre.root(), feuille());
        QImage cible(1366, 768, QImage::Format_ARGB32_Premultiplied);
        for (auto _ : state) {
            if (mesure & Pas)
                ui::Scheduler::instance().advance(16);
            if (mesure & Image)
                fenetre.renderInto(cible);
            // Keeps the drawn pixels observable so the work is not dropped, even when only the
            // step runs.
            benchmark::DoNotOptimize(cible.constBits());
        }
    }
    ui::Scheduler::instance().setClock(nullptr);
    // Seconds per iteration divided by the 16 ms budget.
    state.counters["budget_fraction"] =
        benchmark::Counter(double(state.iterations()) * kBudgetMs * 1e-3,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

// 3: step and frame together, the figure that counts; 1 and 2 show where the time goes.
BENCHMARK(BM_Scene)->Arg(Pas | Image)->Arg(Pas)->Arg(Image)->Unit(benchmark::kMillisecond)->UseRealTime();
