// level-snapshot LEVEL OUT.png [--planes DIR] [--difficulty 0|1|2]
// Loads a level offscreen as the game does when play begins, with the hero at the level's start, and
// writes what the player sees (1336 x 736, the play area at zoom 2). With --planes it also writes each
// plane whole at 1x. Prints one line per level container: its name and number of objects.
// LEVEL is an embedded level name (any case) or the path of a level text file. Time is virtual and the
// random generator seeded, so a level gives the same pictures on every run.
#include "game/jeuhorsecran.h"
#include "game/tfmain.h"
#include "game/tscrolling.h"
#include "ui/image.h"
#include "ui/layout.h"
#include "ui/rectangle.h"
#include "ui/scheduler.h"
#include "ui/timer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>

namespace {

struct Options {
    QString niveau;
    QString sortie;
    QString dossierPlans;
    TDifficulte difficulte = TDifficulte::facile;
};

int usage() {
    std::fprintf(stderr, "usage: level-snapshot LEVEL OUT.png [--planes DIR] [--difficulty 0|1|2]\n");
    return 2;
}

std::optional<Options> lireOptions(const QStringList& args) {
    Options o;
    QStringList libres;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args.at(i);
        if (a == QLatin1String("--planes") && i + 1 < args.size()) {
            o.dossierPlans = args.at(++i);
        } else if (a == QLatin1String("--difficulty") && i + 1 < args.size()) {
            const QString d = args.at(++i);
            if (d != QLatin1String("0") && d != QLatin1String("1") && d != QLatin1String("2"))
                return std::nullopt;
            o.difficulte = static_cast<TDifficulte>(d.toInt());
        } else if (a.startsWith(QLatin1String("--"))) {
            return std::nullopt;
        } else {
            libres.append(a);
        }
    }
    if (libres.size() != 2)
        return std::nullopt;
    o.niveau = libres.at(0);
    o.sortie = libres.at(1);
    return o;
}

// The play screen as the screen switch prepares it, then the level from its name or its file.
TChargementNiveau charger(TfMain& f, const Options& o) {
    f.difficulte = o.difficulte;
    f.layZoneJeu->setVisible(true);
    f.layNiveau->setPosition(QPointF(0, 0));
    f.layIHM->setPosition(QPointF(0, 0));
    f.calculerDemiZoneJeu();
    f.initialiserFrame();
    const QFileInfo fichier(o.niveau);
    if (!fichier.isFile())
        return f.chargerNiveau(o.niveau);
    QFile texte(o.niveau);
    if (!texte.open(QIODevice::ReadOnly)) {
        TChargementNiveau r;
        r.erreur = o.niveau + QStringLiteral(": cannot be read");
        return r;
    }
    return f.chargerNiveauTexte(texte.readAll(), fichier.completeBaseName());
}

// One plane alone, whole, at 1x: the play area's zoom, the other plane, the parallax layers, the HUD
// and the night are set aside while it is drawn.
QImage dessinerPlan(TfMain& f, ui::Control* plan) {
    QList<ui::Control*> caches;
    for (ui::Control* c : f.layZoneJeu->childControls()) {
        const bool garde = c == plan || (plan == f.layNiveau && c == f.recDecorDevant);
        if (!garde && c->isVisible()) {
            c->setVisible(false);
            caches.append(c);
        }
    }
    if (f.recNuit->isVisible()) {
        f.recNuit->setVisible(false);
        caches.append(f.recNuit);
    }
    const QPointF pos = plan->position(), posDevant = f.recDecorDevant->position();
    const double echelle = f.layZoneJeu->scaleX();
    f.layZoneJeu->setScaleX(1);
    f.layZoneJeu->setScaleY(1);
    plan->setPosition(QPointF(0, 0));
    f.recDecorDevant->setPosition(QPointF(0, 0));
    const QSize taille = f.layNiveau->size().toSize().expandedTo(QSize(1, 1));
    QImage image(taille, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter peintre(&image);
        const QRectF source = plan->mapRectToScene(QRectF(QPointF(0, 0), QSizeF(taille)));
        f.scene()->render(&peintre, QRectF(image.rect()), source);
    }
    plan->setPosition(pos);
    f.recDecorDevant->setPosition(posDevant);
    f.layZoneJeu->setScaleX(echelle);
    f.layZoneJeu->setScaleY(echelle);
    for (ui::Control* c : caches)
        c->setVisible(true);
    return image;
}

bool ecrire(const QImage& image, const QString& chemin) {
    if (image.save(chemin, "PNG"))
        return true;
    std::fprintf(stderr, "level-snapshot: cannot write %s\n", qPrintable(chemin));
    return false;
}

int photographier(const Options& o) {
    TfMain f;
    const TChargementNiveau r = charger(f, o);
    if (!r.ok) {
        std::fprintf(stderr, "level-snapshot: %s\n", qPrintable(r.erreur));
        return 1;
    }
    for (const QString& a : r.avertissements)
        std::fprintf(stderr, "level-snapshot: warning: %s\n", qPrintable(a));
    // The level starts as play begins, with its time limit; the snapshot is taken before its first tick.
    const TDateTime limites[] = {f.MaxTimeEasy, f.MaxTimeNormal, f.MaxTimeDifficult};
    f.maxTime = limites[int(f.difficulte)];
    f.initialiserNiveau(true, -1, -1, 1);
    f.tGameloop->setEnabled(false);
    // The night light follows the hero from the first tick on; the picture shows it where play does.
    f.centrerNuit();
    ui::Scheduler::instance().advance(0);
    if (!ecrire(f.renderToImage(QSize(1336, 736)), o.sortie))
        return 3;
    if (!o.dossierPlans.isEmpty()) {
        if (!QDir().mkpath(o.dossierPlans) ||
            !ecrire(dessinerPlan(f, f.layNiveau), o.dossierPlans + "/plane1.png") ||
            !ecrire(dessinerPlan(f, f.layNiveau2), o.dossierPlans + "/plane2.png"))
            return 3;
    }
    for (const ui::Control* c : f.conteneursNiveau())
        std::printf("%s %d\n", qPrintable(c->name()), int(c->childControls().size()));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const QTemporaryDir dossier;
    TJeuHorsEcran::preparerProcessus(dossier.path());
    QApplication app(argc, argv);
    const std::optional<Options> o = lireOptions(app.arguments());
    if (!o)
        return usage();
    // The window reads and writes its high scores and settings in a folder of the run's own.
    const TJeuHorsEcran jeu(1);
    return photographier(*o);
}
