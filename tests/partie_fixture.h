#pragma once

#include "game/tfmain.h"
#include "game/urandom.h"
#include "jeu_fixture.h"
#include "ui/control.h"

#include <QDir>
#include <QFile>

// A game under way: the main window on a virtual clock has entered the shipped "foretOuest" from
// the world map, with the arrow keys, Space to jump and A for action. Empty sound files stand in
// for the music, so that its players report playing and stopping.
class PartieTest : public JeuTest {
protected:
    static constexpr int kAction = Qt::Key_A;

    void SetUp() override {
        JeuTest::SetUp();
        urandom::seed(11);
        QDir(dossier.path()).mkpath(QStringLiteral("sons"));
        for (const char* nom : {"ForestTheme", "BossTheme", "Flowing-Rocks"})
            QFile(dossier.path() + QStringLiteral("/sons/") + QLatin1String(nom) + QStringLiteral(".mp3"))
                .open(QIODevice::WriteOnly);
        TfMain& f = creer();
        f.codeToucheDroite = 39, f.codeToucheGauche = 37, f.codeToucheHaut = 38, f.codeToucheBas = 40;
        f.codeToucheSaut = 32, f.codeToucheAction = kAction;
        f.nbVie = 3;
        f.nomNiveau = QStringLiteral("foretOuest");
        f.niveau = QStringLiteral("foret");
        f.nomNiveauBonus = QStringLiteral("bonusnes");
        f.afficherStage(TStage::jeu);
    }
    TfMain& f() { return *fenetre; }

    void appuyer(int touche) { emit fenetre->keyDown(touche, QChar(), Qt::NoModifier); }
    void relacher(int touche) { emit fenetre->keyUp(touche, QChar(), Qt::NoModifier); }
    void taper(int touche) {
        appuyer(touche);
        relacher(touche);
    }
    // Ticks of 16 ms.
    void jouer(int ticks) {
        for (int i = 0; i < ticks; ++i)
            avancer(16);
    }
};
