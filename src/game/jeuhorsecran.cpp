#include "game/jeuhorsecran.h"

#include "game/urandom.h"
#include "game/uutils.h"
#include "ui/scheduler.h"

#include <QDir>
#include <QFile>

TJeuHorsEcran::TJeuHorsEcran(std::uint64_t graine) {
    qputenv("ZORVEK_AUDIO", "off");
    ancienHome_ = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(dossier_.path()));
    // The high-score table is kept in "db" beside the executable.
    QDir(dossier_.path()).mkpath(QStringLiteral("db"));
    remplacerCheminApplication(dossier_.path());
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

void TJeuHorsEcran::avancer(qint64 ms) {
    ui::Scheduler::instance().advance(ms);
}
