#pragma once

#include "ui/clock.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>

// The game run without a screen's user behind it: no sound, HOME and the application folder in a
// temporary folder (so settings, saves and high scores are the run's own), the scheduler on a virtual
// clock that only advance() moves, the random generator seeded. All undone on destruction.
// For tools and benchmarks that drive a TfMain; make it before the window and drop it after.
class TJeuHorsEcran {
public:
    explicit TJeuHorsEcran(std::uint64_t graine = 1);
    ~TJeuHorsEcran();
    TJeuHorsEcran(const TJeuHorsEcran&) = delete;
    TJeuHorsEcran& operator=(const TJeuHorsEcran&) = delete;

    // For a tool's main, before the application object: the offscreen platform unless one is named,
    // no sound, and dossierRuntime as the runtime folder Qt asks for unless one is set, so that
    // standard error holds only the tool's own lines.
    static void preparerProcessus(const QString& dossierRuntime);

    QString dossier() const { return dossier_.path(); }
    // Moves virtual time on by ms, firing every timer and animation frame due on the way.
    static void avancer(qint64 ms);

private:
    QTemporaryDir dossier_;
    ui::VirtualClock horloge_;
    QByteArray ancienHome_;
};
