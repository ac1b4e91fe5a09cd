#pragma once

#include "jeu_fixture.h"

#include "game/urandom.h"
#include "screens/tgamemenu.h"
#include "screens/uutils_brouillage.h"
#include "screens/uutils_fichiers.h"
#include "screens/uutils_sauvegarde.h"

#include <QLocale>

// A main window whose per-user folders live in a temporary HOME, in an English locale (point as
// decimal separator, "/" in dates, ":" in times), with the random generator seeded.
class MenuTest : public JeuTest {
protected:
    void SetUp() override {
        JeuTest::SetUp();
        ancienHome_ = qgetenv("HOME");
        qputenv("HOME", maison.path().toUtf8());
        ancienneLocale_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        urandom::seed(7);
    }
    void TearDown() override {
        JeuTest::TearDown();
        qputenv("HOME", ancienHome_);
        QLocale::setDefault(ancienneLocale_);
    }

    // The main window with the menu shown.
    TfMain& menu() {
        TfMain& f = creer();
        f.afficherStage(TStage::menu);
        return f;
    }
    QString chemin(const QString& relatif) const {
        return maison.path() + QStringLiteral("/Quenlix/Zorvek/") + relatif;
    }
    void ecrire(const QString& relatif, const QString& texte) {
        ASSERT_TRUE(ecrireFichierTexte(chemin(relatif), texte));
    }
    QStringList lignes(const QString& relatif) const {
        return decouperLignes(lireFichierTexte(chemin(relatif)).value_or(QString()));
    }
    // The plain lines of a player's saved game, unscrambled; none when it cannot be read.
    QStringList lignesSauvegarde(const QString& nom) const {
        bool ok = false;
        const auto brouille =
            lireFichierTexte(chemin(QStringLiteral("saves/") + nom + QStringLiteral(".save")));
        const QString texte =
            decoderTexte(brouille.value_or(QString()).trimmed(), kCleSauvegarde1, kCleSauvegarde2, true, &ok);
        return ok ? decouperLignes(texte) : QStringList();
    }
    // A saved game from plain lines, scrambled as the game scrambles them.
    void ecrireSauvegarde(const QString& nom, const QStringList& plain) {
        ecrire(QStringLiteral("saves/") + nom + QStringLiteral(".save"),
               encoderTexte(plain.join(u'\n') + u'\n', kCleSauvegarde1, kCleSauvegarde2, true) + u'\n');
    }

    QTemporaryDir maison;

private:
    QByteArray ancienHome_;
    QLocale ancienneLocale_;
};
