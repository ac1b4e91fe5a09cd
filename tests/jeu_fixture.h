#pragma once

#include "game/jeuhorsecran.h"
#include "game/tfmain.h"
#include "ui/scheduler.h"

#include <QDir>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

// A main window in a temporary application folder, on a virtual clock, without sound: the game's own
// headless set-up, made for each test and undone after it.
class JeuTest : public ::testing::Test {
protected:
    void SetUp() override {
        horsEcran.emplace();
        dossier = QDir(horsEcran->dossier());
    }
    void TearDown() override {
        fenetre.reset();
        horsEcran.reset();
    }
    TfMain& creer() {
        fenetre = std::make_unique<TfMain>();
        return *fenetre;
    }
    void avancer(qint64 ms) { TJeuHorsEcran::avancer(ms); }

    std::optional<TJeuHorsEcran> horsEcran;
    QDir dossier; // the run's HOME and application folder
    std::unique_ptr<TfMain> fenetre;
};
