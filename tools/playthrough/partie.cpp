/*
 * Drives one scripted run of the game's main window. commencer walks a fresh TfMain through the
 * menu screens into the requested level. Course then advances the offscreen clock one 16 ms tick
 * at a time, sending key events and checking expectations at each event's tick. After every tick
 * the outcome is re-read from which layers are visible. Once it is no longer "running", no more
 * ticks are played and key events are dropped, but expectations still run against the frozen
 * state. jouer ties these steps together and builds the summary line.
 */
#include "partie.h"

#include "game/jeuhorsecran.h"
#include "game/tfmain.h"
#include "screens/tgamemenu.h"
#include "ui/editbox.h"
#include "ui/image.h"
#include "ui/layout.h"
#include "ui/rectangle.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>

#include <cstdio>

namespace playthrough {

namespace {

// Milliseconds of virtual time per tick. Script tick numbers and the picture cadence both rest on
// it, so one second of play is 62.5 ticks.
constexpr qint64 kTickMs = 16;

// The window as a new game leaves it on the world map, then the script's extras and its level.
bool commencer(TfMain& f, const Depart& d) {
    f.afficherStage(TStage::menu);
    TGameMenu* m = f.frmGameMenu;
    // The menu's lives and difficulty are written before the clicks that leave the menu, and the
    // clicks follow the screens in the order a player meets them: pseudo, how-to-play, then story.
    m->nbVie = d.vies;
    m->difficulte = TDifficulte(d.difficulte);
    m->ePseudo->setText(QStringLiteral("Tester"));
    f.frmGameMenubtnValiderPseudoClick();
    f.frmGameHowToPlaybtnPlayClick();
    f.frmGameHistorybtnPlayClick();
    f.nbBonus = d.diamants;
    // Swords are cumulative: epee 2 sets the first two flags, 3 sets all three.
    f.aEpee = d.epee >= 1;
    f.aEpee2 = d.epee >= 2;
    f.aEpee3 = d.epee >= 3;
    f.aSuperBottes = d.bottes;
    // As a zone of the map enters its first level.
    f.nomNiveau = d.niveau;
    f.niveau = d.zone;
    // An empty bonus setting falls back to the level name in lower case, so level "Z1L1" gives
    // bonus "z1l1".
    f.nomNiveauBonus = d.bonus.isEmpty() ? d.niveau.toLower() : d.bonus;
    f.tempsEcouleTotal = 0;
    f.saveTime = 0;
    f.oneLife = true;
    f.afficherStage(TStage::jeu);
    // Entry counts as done only if the play area is shown after switching to the game stage; false
    // makes jouer stop with entre false.
    return f.layZoneJeu->isVisible();
}

// How the level was left, if it was: the dissolve to the map or to another level, the game-over
// layer, or a bonus stage's result panel.
QString issue(const TfMain& f) {
    // Game over is tested first, so it wins when several of these layers are visible at once.
    if (f.layGameOver->isVisible())
        return QStringLiteral("gameover");
    // The dissolve's tag decides the word: "map" in any case means the exit to the world map, any
    // other tag means a door.
    if (f.recWaiting->isVisible())
        return f.recInfoSpecial->tagString().toLower() == QLatin1String("map") ? QStringLiteral("exit")
                                                                               : QStringLiteral("door");
    // The result panel counts only while a bonus stage is running.
    if (f.niveauBonus && f.rectangleBonusFin->isVisible())
        return QStringLiteral("exit");
    return QStringLiteral("running");
}

// In a bonus stage the flying hero, in the play area's pixels; elsewhere the hero in the level's.
QPoint position(const TfMain& f) {
    if (f.niveauBonus)
        return f.joueurBonus->position().toPoint();
    return f.getPositionJoueur();
}

// Reads one expectation key from the window, with x and y taken from position. "won" is 1 when any
// of the six bonus flags is set. Any other key falls through to `fin`, the run's current outcome
// word; since parsing admits only the listed keys and "outcome", only outcome reaches it.
QString mesure(const TfMain& f, const QString& cle, const QString& fin) {
    const QPoint p = position(f);
    if (cle == QLatin1String("x"))
        return QString::number(p.x());
    if (cle == QLatin1String("y"))
        return QString::number(p.y());
    if (cle == QLatin1String("lives"))
        return QString::number(f.nbVie);
    if (cle == QLatin1String("diamonds"))
        return QString::number(f.nbBonus);
    if (cle == QLatin1String("points"))
        return QString::number(f.nbPoints);
    if (cle == QLatin1String("console"))
        return QString::number(int(f.consoleAttrapee));
    if (cle == QLatin1String("plane"))
        return QString::number(f.estSurPlan2 ? 2 : 1);
    if (cle == QLatin1String("gold"))
        return QString::number(f.nbBonusOr);
    if (cle == QLatin1String("won")) {
        const bool gagne =
            f.aNesBonus || f.aMSBonus || f.aPCBonus || f.aMDBonus || f.aSNESBonus || f.aSuperBonus;
        return QString::number(int(gagne));
    }
    return fin;
}

// One run's progress: tick_ counts the ticks played so far and fin_ is the outcome read after the
// last of them.
class Course {
public:
    Course(TfMain& f, const Options& o) : f_(f), o_(o) {}

    // Plays up to `tick`, or less when the level is left on the way.
    void jusqua(qint64 tick) {
        // Stops as soon as the outcome is no longer running, so tick_ may stay below the requested
        // tick, and every later call then plays nothing.
        while (fin_ == QLatin1String("running") && tick_ < tick) {
            TJeuHorsEcran::avancer(kTickMs);
            ++tick_;
            fin_ = issue(f_);
            if (o_.trace > 0 && tick_ % o_.trace == 0)
                tracer();
            // A picture is taken on the tick where the whole elapsed second changes. Tick 62 is
            // 992 ms, second 0, while tick 63 is 1008 ms, second 1, so picture "0001" is taken at
            // tick 63.
            if (!o_.dossierPhotos.isEmpty() && (tick_ * kTickMs) / 1000 != ((tick_ - 1) * kTickMs) / 1000)
                photographier(QString::asprintf("%04lld", (tick_ * kTickMs) / 1000));
        }
    }

    void executer(const Evenement& e, QStringList& echecs) {
        // A key event after the level has been left is dropped. An end event does nothing here; it
        // only made jusqua play up to its tick.
        if (e.sorte == Evenement::Sorte::appui || e.sorte == Evenement::Sorte::relache) {
            if (fin_ == QLatin1String("running"))
                toucher(e);
        } else if (e.sorte == Evenement::Sorte::attente) {
            verifier(e, echecs);
        }
    }

    // A picture that cannot be written is said once; the play goes on.
    void photographier(const QString& nom) {
        const QString chemin = o_.dossierPhotos + u'/' + nom + QStringLiteral(".png");
        // photoRatee_ keeps the error to one message per run, while later pictures are still
        // attempted.
        if (!f_.renderToImage(f_.clientSize()).save(chemin) && !photoRatee_) {
            photoRatee_ = true;
            std::fprintf(stderr, "playthrough: cannot write %s\n", qPrintable(chemin));
        }
    }

    QString resume(const QString& niveau) const {
        const QPoint p = position(f_);
        return QStringLiteral("playthrough: level=%1 ticks=%2 x=%3 y=%4 lives=%5 diamonds=%6 points=%7 "
                              "console=%8 outcome=%9")
            .arg(niveau)
            .arg(tick_)
            .arg(p.x())
            .arg(p.y())
            .arg(f_.nbVie)
            .arg(f_.nbBonus)
            .arg(f_.nbPoints)
            .arg(int(f_.consoleAttrapee))
            .arg(fin_);
    }

private:
    // The key name was already checked when the script was read, so t.cle is never 0 here. The
    // event is delivered synchronously to the window.
    void toucher(const Evenement& e) {
        const Touche t = toucheNommee(e.touche);
        const QEvent::Type type = e.sorte == Evenement::Sorte::appui ? QEvent::KeyPress : QEvent::KeyRelease;
        QKeyEvent evenement(type, t.cle, Qt::NoModifier, t.texte);
        QApplication::sendEvent(&f_, &evenement);
    }

    // Each failed expectation adds one line giving the script line, the scheduled tick and the
    // tick actually reached, which is lower when the level was left earlier.
    void verifier(const Evenement& e, QStringList& echecs) const {
        for (const Attente& a : e.attentes) {
            const QString m = mesure(f_, a.cle, fin_);
            if (!satisfait(a, m))
                echecs.append(QStringLiteral("line %1, tick %2: expected %3, found %4=%5 (at tick %6)")
                                  .arg(e.ligne)
                                  .arg(e.tick)
                                  .arg(a.texte, a.cle, m)
                                  .arg(tick_));
        }
    }

    void tracer() const {
        const QPoint p = position(f_);
        std::printf("tick %lld x=%d y=%d plane=%d energy=%d console=%d lives=%d diamonds=%d gold=%d\n", tick_,
                    p.x(), p.y(), f_.estSurPlan2 ? 2 : 1, int(f_.nbEnergie), int(f_.consoleAttrapee),
                    f_.nbVie, f_.nbBonus, f_.nbBonusOr);
        if (f_.niveauBonus)
            tracerVol();
    }

    // What a bonus stage's flight has to reckon with: each gold item and cloud as x,y,width,height.
    void tracerVol() const {
        // Each box is rounded to whole pixels and the boxes are joined with ';'.
        const auto boites = [](const QList<ui::Image*>& images) {
            QStringList r;
            for (const ui::Image* i : images)
                r.append(QStringLiteral("%1,%2,%3,%4")
                             .arg(qRound(i->x()))
                             .arg(qRound(i->y()))
                             .arg(qRound(i->width()))
                             .arg(qRound(i->height())));
            return r.join(u';');
        };
        std::printf("  gold %s\n  clouds %s\n", qPrintable(boites(f_.listeBonusOrBonus)),
                    qPrintable(boites(f_.listeEnnemisBonus)));
    }

    TfMain& f_;
    const Options& o_;
    qint64 tick_ = 0;
    bool photoRatee_ = false;
    QString fin_ = QStringLiteral("running");
};

} // namespace

Resultat jouer(const Script& script, const Options& options) {
    Resultat r;
    // The offscreen environment is built from the script's seed before the window, so it outlives
    // the window within this function.
    const TJeuHorsEcran environnement(script.depart.graine);
    TfMain f;
    r.entre = commencer(f, script.depart);
    if (!r.entre)
        return r;
    // The folder is made before the first tick. A failure here is not checked; it shows up as the
    // single failed-write message.
    if (!options.dossierPhotos.isEmpty())
        QDir().mkpath(options.dossierPhotos);
    Course course(f, options);
    // Each event first advances play to its tick, then acts. Several events on one tick work,
    // because jusqua plays nothing when that tick is already reached.
    for (const Evenement& e : script.evenements) {
        course.jusqua(e.tick);
        course.executer(e, r.echecs);
    }
    // The final picture is taken whenever pictures are asked for, even when the level was left
    // early.
    if (!options.dossierPhotos.isEmpty())
        course.photographier(QStringLiteral("end"));
    r.resume = course.resume(script.depart.niveau);
    return r;
}

} // namespace playthrough
