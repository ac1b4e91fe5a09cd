#pragma once

#include "game/tfmain.h"
#include "game/uutils.h"
#include "ui/clock.h"
#include "ui/scheduler.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

// A main window in a temporary application folder, on a virtual clock, without sound.
class JeuTest : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("ZORVEK_AUDIO", "off");
        // The menu reads and writes the player's settings under HOME: keep the real ones out.
        ancienHome = qgetenv("HOME");
        qputenv("HOME", dossier.path().toUtf8());
        ui::Scheduler::instance().reset();
        ui::Scheduler::instance().setClock(&horloge);
        remplacerCheminApplication(dossier.path());
    }
    void TearDown() override {
        fenetre.reset();
        remplacerCheminApplication(QString());
        qputenv("HOME", ancienHome);
        ui::Scheduler::instance().reset();
        ui::Scheduler::instance().setClock(nullptr);
    }
    TfMain& creer() {
        fenetre = std::make_unique<TfMain>();
        return *fenetre;
    }
    void avancer(qint64 ms) { ui::Scheduler::instance().advance(ms); }

    ui::VirtualClock horloge;
    QByteArray ancienHome;
    QTemporaryDir dossier;
    std::unique_ptr<TfMain> fenetre;
};
