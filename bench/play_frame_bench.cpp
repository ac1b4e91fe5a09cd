// What one frame of play costs: one game tick, one scheduler step (the animations) and one frame drawn
// offscreen through the raster engine, the hero walking right. Run on the level with the most objects
// in view at its start and on the first level, at 1366 x 768 and at the default 1920 x 1080.
#include "play_frame_bench.h"

#include "banc_jeu.h"
#include "memoire.h"

#include "game/tfmain.h"
#include "ui/layout.h"
#include "ui/scheduler.h"
#include <cstdio>

#include <QFile>
#include <QGraphicsScene>
#include <QImage>

namespace banc {

namespace {

// The objects of both planes the player sees: visible, with something to draw, inside the window.
int objetsEnVue(const TfMain& f) {
    const QRectF vue(QPointF(0, 0), QSizeF(f.clientSize()));
    int n = 0;
    for (const QGraphicsItem* item : f.scene()->items(vue, Qt::IntersectsItemBoundingRect)) {
        if (!item->isVisible() || (item->flags() & QGraphicsItem::ItemHasNoContents))
            continue;
        if (f.layNiveau->isAncestorOf(item) || f.layNiveau2->isAncestorOf(item))
            ++n;
    }
    return n;
}

void entrerEnJeu(TfMain& f, const QString& niveau, QSize taille) {
    f.setClientSize(taille.width(), taille.height());
    banc::entrerEnJeu(f, niveau);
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
            budget.mesurer([&] {
                promenade.pas();
                ui::Scheduler::instance().advance(16);
                fenetre.renderInto(cible);
            });
            benchmark::DoNotOptimize(cible.constBits());
            promenade.suite();
        }
    }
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

QString niveauLePlusCharge() {
    const Environnement environnement;
    TfMain fenetre;
    QString meilleur;
    int plus = -1;
    for (const QString& nom : niveauxEmbarques()) {
        entrerEnJeu(fenetre, nom, QSize(1366, 768));
        if (fenetre.niveauBonus)
            continue;
        const int n = objetsEnVue(fenetre);
        if (n > plus) {
            plus = n;
            meilleur = nom;
        }
    }
    return meilleur;
}

void enregistrerPlayFrame() {
    // ZORVEK_BENCH_LEVELS="jungle2,grotte2" adds levels to look at.
    QStringList niveaux{niveauLePlusCharge(), QStringLiteral("foretOuest")};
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
