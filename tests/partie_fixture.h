#pragma once

#include "game/urandom.h"
#include "jeu_fixture.h"
#include "ui/image.h"
#include "ui/layout.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>

// A game on the play screen: the main window with the arrow keys, Space to jump and "a" for the action
// (as a new game binds them), entering a level built in the test from the minimal fixture level.
// Keys go through the window's own key events; ticks are 16 ms of virtual time.
class PartieTest : public JeuTest {
protected:
    void SetUp() override {
        JeuTest::SetUp();
        urandom::seed(7);
        TfMain& f = creer();
        f.codeToucheHaut = 38;
        f.codeToucheBas = 40;
        f.codeToucheGauche = 37;
        f.codeToucheDroite = 39;
        f.codeToucheSaut = 32;
        f.codeToucheAction = 97;
        f.nbVie = 3;
        f.playerName = QStringLiteral("Ada");
    }

    TfMain& f() { return *fenetre; }

    // 60 x 15 tiles of 32 pixels; ground (platform 0, 1920 wide) along the last row, its top at
    // y = 448; the hero starts at column 5, row 13 and stands at y = 399 from the first tick on.
    static QJsonObject piste() {
        QFile fichier(QStringLiteral(ZORVEK_TEST_FIXTURES "/levels/minimal.json"));
        if (!fichier.open(QIODevice::ReadOnly))
            ADD_FAILURE() << "missing fixture minimal";
        QJsonObject n = QJsonDocument::fromJson(fichier.readAll()).object();
        n[QStringLiteral("width")] = 60;
        n[QStringLiteral("height")] = 15;
        n[QStringLiteral("playerStartPosX")] = 5;
        n[QStringLiteral("playerStartPosY")] = 13;
        n[QStringLiteral("maxTimeEasy")] = 3;
        n[QStringLiteral("maxTimeNormal")] = 2;
        n[QStringLiteral("maxTimeDifficult")] = 1;
        ajouter(n, "plateformElement", plateforme(1920, 32, 0));
        placer(n, 1, "plateformes", QStringLiteral("0:15:0"));
        return n;
    }

    static QJsonObject plateforme(int largeur, int hauteur, int style, const char* mouvement = "none") {
        return QJsonObject{{"name", "p"},    {"indice", 0}, {"width", largeur},      {"height", hauteur},
                           {"style", style}, {"image", ""}, {"animation", mouvement}};
    }
    static QJsonObject bonus(int sorte, int points = 1) {
        return QJsonObject{{"image", "diamond.png"},
                           {"count", 8},
                           {"duration", 0.8},
                           {"point", points},
                           {"typeBonus", sorte}};
    }
    static QJsonObject mur(int longueur, bool vertical) {
        return QJsonObject{{"name", "mur"},        {"indice", 0},     {"width", longueur},
                           {"vertical", vertical}, {"bloquer", true}, {"devant", false}};
    }
    static QJsonObject special(const char* action, const char* message, bool fin = false,
                               bool musique = false, bool masque = false) {
        return QJsonObject{{"image", "door.png"},
                           {"count", 1},
                           {"rowcount", 1},
                           {"duration", 0},
                           {"opacity", 1},
                           {"deplacement", "none"},
                           {"finNiveau", fin},
                           {"musique", musique},
                           {"niveauSuivant", action},
                           {"message", message},
                           {"masquerPremierPlan", masque}};
    }
    static void ajouter(QJsonObject& n, const char* catalogue, const QJsonObject& element) {
        QJsonArray a = n[QLatin1String(catalogue)].toArray();
        a.append(element);
        n[QLatin1String(catalogue)] = a;
    }
    static void placer(QJsonObject& n, int plan, const char* cle, const QString& placement) {
        const QString nomPlan = plan == 1 ? QStringLiteral("niveau") : QStringLiteral("niveau2");
        QJsonObject p = n[nomPlan].toObject();
        p[QLatin1String(cle)] = placement;
        n[nomPlan] = p;
    }

    // The play screen as the screen switch prepares it, then the level entered as allerAuNiveau
    // enters an embedded one.
    void entrer(const QJsonObject& n, int colonne = -1, int ligne = -1, int plan = 1) {
        TfMain& w = f();
        w.layZoneJeu->setVisible(true);
        w.layNiveau->setPosition(QPointF(0, 0));
        w.calculerDemiZoneJeu();
        w.initialiserFrame();
        const TChargementNiveau r =
            w.chargerNiveauTexte(QJsonDocument(n).toJson(), n[QStringLiteral("nom")].toString());
        ASSERT_TRUE(r.ok) << r.erreur.toStdString();
        const TDateTime limites[] = {w.MaxTimeEasy, w.MaxTimeNormal, w.MaxTimeDifficult};
        w.maxTime = limites[int(w.difficulte)];
        if (!w.niveauBonus && w.saveTime != 0)
            w.maxTime = w.saveTime;
        w.initialiserNiveau(true, colonne, ligne, plan);
    }
    // The shipped level as the world map enters it.
    void entrerNiveau(const QString& nom) {
        f().nomNiveau = nom;
        f().afficherStage(TStage::jeu);
    }

    void ticks(int n = 1) { avancer(16 * qint64(n)); }

    void cle(QEvent::Type type, int cleQt, const QString& texte = QString()) {
        QKeyEvent e(type, cleQt, Qt::NoModifier, texte);
        QApplication::sendEvent(fenetre.get(), &e);
    }
    void appuyer(int cleQt, const QString& texte = QString()) { cle(QEvent::KeyPress, cleQt, texte); }
    void relacher(int cleQt, const QString& texte = QString()) { cle(QEvent::KeyRelease, cleQt, texte); }
    void taper(int cleQt) {
        appuyer(cleQt);
        relacher(cleQt);
    }
    // A press the keyboard repeats while the key is held.
    void repeter(int cleQt) {
        QKeyEvent e(QEvent::KeyPress, cleQt, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(fenetre.get(), &e);
    }

    // The hero set on platforms whose top is at y 300, at x, and the collision test run: where it
    // leaves him across (he must stand on a platform).
    double xSurPlateformes(double xHeros) {
        f().joueur->setPosition(QPointF(xHeros, 302 - f().joueur->height()));
        f().vitesseY = 0;
        f().testerCollisions();
        EXPECT_TRUE(f().enCollisionAvecPlateforme);
        return f().joueur->x();
    }

    // Where the hero is drawn on the play area: his place in the level plus the level's offset.
    QPointF surEcran() const {
        const TfMain& w = *fenetre;
        const ui::Control* plan = w.estSurPlan2 ? w.layNiveau2 : w.layNiveau;
        return w.joueur->position() + plan->position();
    }
};
