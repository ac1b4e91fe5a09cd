#pragma once

#include "game/urandom.h"
#include "jeu_fixture.h"
#include "ui/control.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

// A main window on a virtual clock that loads the fixture level texts of tests/fixtures/levels.
class NiveauTest : public JeuTest {
protected:
    void SetUp() override {
        JeuTest::SetUp();
        urandom::seed(7);
        creer();
    }

    static QByteArray fixture(const QString& nom) {
        QFile f(QStringLiteral(ZORVEK_TEST_FIXTURES "/levels/") + nom + QStringLiteral(".json"));
        if (!f.open(QIODevice::ReadOnly))
            ADD_FAILURE() << "missing fixture " << nom.toStdString();
        return f.readAll();
    }

    // The fixture with the value at a path of keys and array positions replaced, or removed.
    static QByteArray variante(const QString& nom, const QJsonArray& chemin, bool retirer,
                               const QJsonValue& valeur) {
        const QJsonValue v =
            changer(QJsonDocument::fromJson(fixture(nom)).object(), chemin, 0, retirer, valeur);
        return QJsonDocument(v.toObject()).toJson();
    }

    TChargementNiveau charger(const QString& nom, TDifficulte d = TDifficulte::difficile) {
        fenetre->difficulte = d;
        return fenetre->chargerNiveauTexte(fixture(nom), nom);
    }

    // Every container's children by name, in child order: what a level built. A control without a
    // name (a decor picture, a rotating platform's pivot) shows its children's names in brackets.
    QStringList contenu() const {
        QStringList lignes;
        for (const ui::Control* c : fenetre->conteneursNiveau())
            lignes.append(c->name() + QStringLiteral(": ") + noms(c).join(u' '));
        return lignes;
    }
    static QStringList noms(const ui::Control* c) {
        QStringList r;
        for (const ui::Control* e : c->childControls())
            r.append(e->name().isEmpty() ? QLatin1Char('[') + noms(e).join(u' ') + QLatin1Char(']')
                                         : e->name());
        return r;
    }

private:
    static QJsonValue changer(const QJsonValue& v, const QJsonArray& chemin, qsizetype i, bool retirer,
                              const QJsonValue& valeur) {
        const bool dernier = i + 1 == chemin.size();
        if (v.isArray()) {
            QJsonArray a = v.toArray();
            const int k = chemin.at(i).toInt();
            if (dernier && retirer)
                a.removeAt(k);
            else
                a[k] = dernier ? valeur : changer(a.at(k), chemin, i + 1, retirer, valeur);
            return a;
        }
        QJsonObject o = v.toObject();
        const QString k = chemin.at(i).toString();
        if (dernier && retirer)
            o.remove(k);
        else
            o[k] = dernier ? valeur : changer(o.value(k), chemin, i + 1, retirer, valeur);
        return o;
    }
};
