// What one frame of play costs: one game tick, one scheduler step (the animations) and one frame drawn
// offscreen through the raster engine, the hero walking right. Run on the level whose frames cost the
// most, measured when the bench starts, and on the first level, at 1366 x 768 and at the default
// 1920 x 1080.
#include "play_frame_bench.h"

#include "banc_jeu.h"
#include "memoire.h"

#include "game/tfmain.h"
#include "ui/layout.h"
#include "ui/scheduler.h"

#include <QFile>
#include <QImage>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>

namespace banc {

namespace {

void entrerEnJeu(TfMain& f, const QString& niveau, QSize taille) {
    f.setClientSize(taille.width(), taille.height());
    banc::entrerEnJeu(f, niveau);
}

// The measured frame: one step of the walk, the animations of 16 ms and the window drawn.
void image(TfMain& f, Promenade& promenade, QImage& cible) {
    promenade.pas();
    ui::Scheduler::instance().advance(16);
    f.renderInto(cible);
}

void BM_PlayFrame(benchmark::State& state, const QString& niveau, QSize taille) {
    const Environnement environnement;
    {
        TfMain fenetre;
        entrerEnJeu(fenetre, niveau, taille);
        QImage cible(taille, QImage::Format_ARGB32_Premultiplied);
        Promenade promenade(fenetre);
        Budget budget(state);
        for (auto _ : state) {
            budget.mesurer([&] { image(fenetre, promenade, cible); });
            benchmark::DoNotOptimize(cible.constBits());
            promenade.suite();
        }
    }
}

// What a frame of the level just entered costs, in seconds: the least of a few, after a few that fill
// the caches. The least is what the frame itself costs, whatever else the machine does meanwhile.
double coutDUneImage(TfMain& f, QSize taille) {
    constexpr int kEchauffement = 5, kMesures = 5;
    QImage cible(taille, QImage::Format_ARGB32_Premultiplied);
    Promenade promenade(f);
    for (int i = 0; i < kEchauffement; ++i)
        image(f, promenade, cible);
    double moins = std::numeric_limits<double>::max();
    for (int i = 0; i < kMesures; ++i) {
        const auto debut = std::chrono::steady_clock::now();
        image(f, promenade, cible);
        moins =
            std::min(moins, std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count());
    }
    return moins;
}

} // namespace

bool ecrireImage(const QString& niveau, QSize taille, int pas, const QString& sortie) {
    const Environnement environnement;
    TfMain fenetre;
    entrerEnJeu(fenetre, niveau, taille);
    Promenade promenade(fenetre);
    for (int i = 0; i < pas; ++i) {
        promenade.pas();
        ui::Scheduler::instance().advance(16);
    }
    QImage cible(taille, QImage::Format_ARGB32_Premultiplied);
    fenetre.renderInto(cible);
    return cible.save(sortie);
}

int visiterTousLesNiveaux(QSize taille) {
    const Environnement environnement;
    TfMain fenetre;
    QImage cible(taille, QImage::Format_ARGB32_Premultiplied);
    for (int tour = 0; tour < 2; ++tour) {
        for (const QString& nom : niveauxEmbarques()) {
            entrerEnJeu(fenetre, nom, taille);
            Promenade promenade(fenetre);
            for (int i = 0; i < 60; ++i) {
                promenade.pas();
                ui::Scheduler::instance().advance(16);
                fenetre.renderInto(cible);
            }
            std::printf("%d %s %ld kB\n", tour + 1, qPrintable(nom), residentKb());
        }
    }
    return 0;
}

QString niveauLePlusCher() {
    const Environnement environnement;
    TfMain fenetre;
    const QSize taille(1920, 1080);
    QString pire;
    double plus = -1;
    for (const QString& nom : niveauxEmbarques()) {
        entrerEnJeu(fenetre, nom, taille);
        if (fenetre.niveauBonus)
            continue;
        const double cout = coutDUneImage(fenetre, taille);
        if (cout > plus) {
            plus = cout;
            pire = nom;
        }
    }
    // On the error stream: the results may be read from the output.
    std::fprintf(stderr, "BM_PlayFrame: the dearest level is %s, %.2f ms a frame at %dx%d\n",
                 qPrintable(pire), plus * 1e3, taille.width(), taille.height());
    return pire;
}

void enregistrerPlayFrame() {
    // ZORVEK_BENCH_LEVELS="jungle2,grotte2" adds levels to look at.
    QStringList niveaux{niveauLePlusCher(), QStringLiteral("foretOuest")};
    niveaux += qEnvironmentVariable("ZORVEK_BENCH_LEVELS").split(QLatin1Char(','), Qt::SkipEmptyParts);
    niveaux.removeDuplicates();
    for (const QString& niveau : std::as_const(niveaux)) {
        if (niveau.isEmpty())
            continue;
        for (const QSize taille : {QSize(1366, 768), QSize(1920, 1080)}) {
            const std::string nom = QStringLiteral("BM_PlayFrame/%1/%2x%3")
                                        .arg(niveau)
                                        .arg(taille.width())
                                        .arg(taille.height())
                                        .toStdString();
            benchmark::RegisterBenchmark(nom.c_str(), BM_PlayFrame, niveau, taille)
                ->Unit(benchmark::kMillisecond)
                ->UseManualTime();
        }
    }
}

} // namespace banc
