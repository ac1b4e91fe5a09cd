#pragma once

#include "game/jeuhorsecran.h"
#include "game/tfmain.h"
#include "ui/scheduler.h"

#include <QApplication>
#include <QDir>
#include <QFocusEvent>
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
    // The player switches to another window: the game's window loses the keyboard focus.
    void perdreFocus() {
        QFocusEvent e(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(fenetre.get(), &e);
    }

    std::optional<TJeuHorsEcran> horsEcran;
    QDir dossier; // the run's HOME and application folder
    std::unique_ptr<TfMain> fenetre;
};
