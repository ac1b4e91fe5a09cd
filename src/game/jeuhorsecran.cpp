/*
 * Sets up and tears down a screenless run. The constructor points HOME and the application path at
 * a temporary folder, resets the scheduler onto the virtual clock and seeds the generator. The
 * destructor resets the scheduler before detaching the clock, then restores HOME.
 */
#include "game/jeuhorsecran.h"

#include "game/urandom.h"
#include "game/uutils.h"
#include "ui/scheduler.h"

#include <QDir>
#include <QFile>

TJeuHorsEcran::TJeuHorsEcran(std::uint64_t graine) {
    qputenv("ZORVEK_AUDIO", "off");
    // The previous HOME is kept so the destructor can put it back.
    ancienHome_ = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(dossier_.path()));
    // The high-score table is kept in "db" beside the executable.
    QDir(dossier_.path()).mkpath(QStringLiteral("db"));
    remplacerCheminApplication(dossier_.path());
    // Reset before the clock is swapped, so no timer from an earlier run fires on the virtual
    // clock.
    ui::Scheduler::instance().reset();
    ui::Scheduler::instance().setClock(&horloge_);
    urandom::seed(graine);
}

TJeuHorsEcran::~TJeuHorsEcran() {
    ui::Scheduler::instance().reset();
    ui::Scheduler::instance().setClock(nullptr);
    remplacerCheminApplication(QString());
    qputenv("HOME", ancienHome_);
}

void TJeuHorsEcran::preparerProcessus(const QString& dossierRuntime) {
    // Filled in only when unset, so a platform or runtime folder named by the caller wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("ZORVEK_AUDIO", "off");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dossierRuntime));
}

void TJeuHorsEcran::avancer(qint64 ms) {
    ui::Scheduler::instance().advance(ms);
}
