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
        ui::Scheduler::instance().reset();
        ui::Scheduler::instance().setClock(&horloge);
        remplacerCheminApplication(dossier.path());
    }
    void TearDown() override {
        fenetre.reset();
        remplacerCheminApplication(QString());
        ui::Scheduler::instance().reset();
        ui::Scheduler::instance().setClock(nullptr);
    }
    TfMain& creer() {
        fenetre = std::make_unique<TfMain>();
        return *fenetre;
    }
    void avancer(qint64 ms) { ui::Scheduler::instance().advance(ms); }

    ui::VirtualClock horloge;
    QTemporaryDir dossier;
    std::unique_ptr<TfMain> fenetre;
};
