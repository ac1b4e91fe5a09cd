// The route check: every shipped level can be played through with the hero's real moves, from its start
// and from every door into it, and no place he reaches alive leaves him stuck.
#include "game/leveltext.h"
#include "game/mouvementjoueur.h"
#include "game/ugame.h"
#include "partie_fixture.h"
#include "route/parcours.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <random>

void zorvekInitEmbeddedResources();

namespace {

using namespace route;

QList<Niveau> niveauxLivres() {
    zorvekInitEmbeddedResources();
    const Tailles tailles =
        lireTailles(QStringLiteral(ZORVEK_TEST_FIXTURES "/../../assets/art/manifest.json"));
    QList<Niveau> out;
    for (const QString& f : QDir(QStringLiteral(":/levels")).entryList({QStringLiteral("*.json")})) {
        QFile texte(QStringLiteral(":/levels/") + f);
        if (!texte.open(QIODevice::ReadOnly))
            continue;
        const TLectureNiveau r = lireNiveauTexte(texte.readAll(), f.chopped(5));
        if (r.ok() && !r.niveau->niveauBonus())
            out.append(construireNiveau(*r.niveau, tailles));
    }
    return out;
}

const QList<Niveau>& monde() {
    static const QList<Niveau> m = niveauxLivres();
    return m;
}

// A hand-made plane: one-tile ground runs "x:y:w" (pixels) and walls "x:y:h".
Niveau niveauDeTest(std::initializer_list<QRect> sols, std::initializer_list<QRect> murs,
                    std::initializer_list<Cible> cibles) {
    Niveau n;
    n.nom = QStringLiteral("test");
    n.largeur = 40 * 32;
    n.hauteur = 30 * 32;
    n.hitBox = QRect(37, 1, 25, 49);
    for (const QRect& s : sols)
        n.plans[0].plateformes.push_back(Plateforme{s, TPlateformeStyle::horizontal, -1});
    for (const QRect& m : murs)
        n.plans[0].murs.push_back(m);
    for (Plan& p : n.plans) {
        for (int i = 0; i < int(p.plateformes.size()); ++i)
            for (int c = -1; c < 25; ++c)
                p.parColonne[c].push_back(i);
        for (int i = 0; i < int(p.murs.size()); ++i)
            for (int c = -1; c < 25; ++c)
                p.mursParColonne[c].push_back(i);
    }
    n.cibles = cibles;
    n.departX = 2 * 32;
    n.departY = 14 * 32;
    return n;
}

Etat debout(const Niveau& n) {
    Etat e;
    e.x = 200;
    e.y = 16 * 32 - 60;
    for (int t = 0; t < 60 && !e.surPlateforme; ++t)
        tick(n, e, Touches{});
    return e;
}

} // namespace

// The heights and lengths level design counts on: a plain jump clears three tiles up (98 px), a
// walking one carries 112 px; both come out of the game's own constants and tick.
TEST(Route, TheHeroJumpsAsPlayMovesHim) {
    const Niveau n = niveauDeTest({QRect(0, 16 * 32, 40 * 32, 32)}, {}, {});
    Etat e = debout(n);
    ASSERT_TRUE(e.surPlateforme);
    const double sol = e.y, x0 = e.x;
    double haut = sol;
    int ticks = 0;
    Touches t;
    t.saut = t.droite = true;
    do {
        tick(n, e, t);
        t.saut = false;
        haut = std::min(haut, e.y);
        ++ticks;
    } while (!e.surPlateforme && ticks < 200);
    EXPECT_NEAR(sol - haut, 98, 2);
    EXPECT_NEAR(e.x - x0, 112, 4);
    EXPECT_EQ(e.y, sol);
    EXPECT_FLOAT_EQ(mouvementJoueur::saut, -13.0f);
}

// A wall holds him from the side he meets it; he walks away from it freely.
TEST(Route, AWallHoldsTheHeroFromItsSide) {
    const Niveau n =
        niveauDeTest({QRect(0, 16 * 32, 40 * 32, 32)}, {QRect(320, 12 * 32, 32, 4 * 32 - 16)}, {});
    Etat e = debout(n);
    Touches droite;
    droite.droite = true;
    for (int i = 0; i < 60; ++i)
        tick(n, e, droite);
    EXPECT_LT(e.x + 37 + 25, 320 + 8);
    const double bloque = e.x;
    Touches gauche;
    gauche.gauche = true;
    for (int i = 0; i < 10; ++i)
        tick(n, e, gauche);
    EXPECT_LT(e.x, bloque - 30);
}

// The faults the check exists for, each named with its level, target and place: a console above any
// jump, a pit a hero survives but cannot leave, a level with no way back.
TEST(Route, NamesTheTargetAndWhereTheRouteBreaks) {
    // Ground, a deep pit walled on both sides, ground again with the map exit.
    const QRect sol(0, 16 * 32, 16 * 32, 32), fosse(16 * 32, 22 * 32, 3 * 32, 32),
        apres(19 * 32, 16 * 32, 21 * 32, 32);
    const QRect murs[] = {QRect(15 * 32, 16 * 32 + 16, 32, 6 * 32), QRect(19 * 32, 16 * 32 + 16, 32, 6 * 32)};
    const Cible sortie{Sorte::sortieCarte, 0, QRect(36 * 32, 15 * 32, 32, 32), {}, -1, -1, 0};
    const Cible hautePerchee{Sorte::console, 0, QRect(5 * 32, 9 * 32, 32, 32), {}, -1, -1, 0};
    const Niveau n = niveauDeTest({sol, fosse, apres}, {murs[0], murs[1]}, {sortie, hautePerchee});
    const Parcours p(n, {Entree{}});
    const QString fautes = p.fautes().join(QLatin1Char('\n'));
    EXPECT_TRUE(
        fautes.contains(QLatin1String("test from the start: the console at column 5, row 9, plane 1 "
                                      "cannot be reached; the route breaks at column 5, row 15, plane 1")))
        << fautes.toStdString();
    EXPECT_TRUE(fautes.contains(QLatin1String("test: a trap: no way on or back from")))
        << fautes.toStdString();
    EXPECT_TRUE(fautes.contains(QLatin1String("row 21, plane 1"))) << fautes.toStdString();
    EXPECT_TRUE(p.atteint(0, Sorte::sortieCarte));
    EXPECT_FALSE(p.atteint(0, Sorte::console));

    const Niveau ferme = niveauDeTest({QRect(0, 16 * 32, 40 * 32, 32)}, {}, {});
    EXPECT_TRUE(
        Parcours(ferme, {Entree{}})
            .fautes()
            .contains(QStringLiteral("test from the start: no way back: neither a map exit nor a door to a "
                                     "level that leads here")));
}

namespace {

class RouteDesNiveaux : public testing::TestWithParam<QString> {};

// Named from the level sources, so that the list needs nothing of the game at start-up. Bonus stages
// fly: no platforms to walk.
std::vector<QString> nomsDesNiveaux() {
    std::vector<QString> noms;
    const QDir dossier(QStringLiteral(ZORVEK_TEST_FIXTURES "/../../assets/levels"));
    const QRegularExpression titreBonus(QStringLiteral("^title *=.*bonus"),
                                        QRegularExpression::MultilineOption |
                                            QRegularExpression::CaseInsensitiveOption);
    for (const QString& f : dossier.entryList({QStringLiteral("*.level")})) {
        QFile source(dossier.filePath(f));
        if (source.open(QIODevice::ReadOnly) &&
            !titreBonus.match(QString::fromUtf8(source.readAll())).hasMatch())
            noms.push_back(f.chopped(6).toLower());
    }
    return noms;
}

} // namespace

TEST_P(RouteDesNiveaux, EveryTargetIsReachableAndNoPlaceIsATrap) {
    const QHash<QString, QList<Entree>> entrees = entreesDuMonde(monde());
    for (const Niveau& n : monde()) {
        if (n.nom != GetParam())
            continue;
        const Parcours p(n, entrees.value(n.nom));
        EXPECT_GT(p.noeuds(), 0);
        const QStringList fautes = p.fautes();
        EXPECT_TRUE(fautes.isEmpty()) << fautes.join(QLatin1Char('\n')).toStdString();
        return;
    }
    FAIL() << "no shipped level " << GetParam().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Livres, RouteDesNiveaux, testing::ValuesIn(nomsDesNiveaux()),
                         [](const testing::TestParamInfo<QString>& i) { return i.param.toStdString(); });

namespace {

// The game and the check side by side: the check's model of the level text the game entered, the
// hero's state taken from the game, the keys as the game holds them after the events.
class ContreLeJeu : public PartieTest {
protected:
    Niveau modele(const QJsonObject& n, const QString& nom) {
        const TLectureNiveau texte = lireNiveauTexte(QJsonDocument(n).toJson(), nom);
        EXPECT_TRUE(texte.ok()) << texte.erreur.toStdString();
        return texte.ok() ? construireNiveau(*texte.niveau, {}) : Niveau{};
    }
    Etat etatDuJeu() {
        Etat e;
        e.x = f().joueur->x();
        e.y = f().joueur->y();
        e.vy = f().vitesseY;
        e.surPlateforme = f().enCollisionAvecPlateforme;
        return e;
    }
    // A released key may clear another (see stopperMouvement): the flags, not the keys, move him.
    Touches touchesDuJeu() {
        Touches k;
        k.droite = f().toucheDroite;
        k.gauche = f().toucheGauche && !k.droite;
        k.saut = f().toucheSauter;
        k.haut = f().toucheHaut;
        return k;
    }
    // One tick of both; the same place and plane (or his fall out of the level), or what differs.
    testing::AssertionResult unTick(const Niveau& n, Etat& e, int t) {
        const Touches k = touchesDuJeu();
        ticks(1);
        tick(n, e, k);
        const TfMain& j = f();
        if (mort(n, e)) // the game starts him again: nothing more to compare
            return testing::AssertionSuccess();
        if (std::abs(e.x - j.joueur->x()) < 1e-3 && std::abs(e.y - j.joueur->y()) < 1e-3 &&
            (e.plan == 1) == j.estSurPlan2)
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << QStringLiteral(
                      "tick %1: check at %2,%3 plane %4 vy %5 on %6 wall %7; game at %8,%9 plane %10 "
                      "vy %11 on %12 wall [%13]")
                      .arg(t)
                      .arg(e.x)
                      .arg(e.y)
                      .arg(e.plan + 1)
                      .arg(e.vy)
                      .arg(e.surPlateforme)
                      .arg(e.murTouche)
                      .arg(j.joueur->x())
                      .arg(j.joueur->y())
                      .arg(j.estSurPlan2 ? 2 : 1)
                      .arg(j.vitesseY)
                      .arg(j.enCollisionAvecPlateforme)
                      .arg(j.nomDecorTouche)
                      .toStdString();
    }
    void cle(int code, bool appui) {
        const QString texte = code == Qt::Key_Space ? QStringLiteral(" ") : QString();
        appui ? appuyer(code, texte) : relacher(code, texte);
    }
};

class RouteContreLeJeu : public ContreLeJeu, public testing::WithParamInterface<QString> {};

// A shipped level without its enemies and with its platforms kept still, so that nothing but the
// hero's own moves counts.
QJsonObject niveauImmobile(const QString& nom) {
    zorvekInitEmbeddedResources();
    QFile fichier(QStringLiteral(":/levels/%1.json").arg(nom));
    EXPECT_TRUE(fichier.open(QIODevice::ReadOnly)) << nom.toStdString();
    QJsonObject n = QJsonDocument::fromJson(fichier.readAll()).object();
    QJsonArray plateformes = n[QStringLiteral("plateformElement")].toArray();
    for (QJsonValueRef p : plateformes) {
        QJsonObject o = p.toObject();
        o[QStringLiteral("animation")] = QStringLiteral("none");
        if (o[QStringLiteral("style")].toInt() == int(TPlateformeStyle::tombe))
            o[QStringLiteral("style")] = int(TPlateformeStyle::horizontal);
        p = o;
    }
    n[QStringLiteral("plateformElement")] = plateformes;
    for (const char* plan : {"niveau", "niveau2"}) {
        QJsonObject o = n[QLatin1String(plan)].toObject();
        for (const char* liste : {"ennemis", "ennemisNormal", "ennemisDifficile"})
            o[QLatin1String(liste)] = QString();
        n[QLatin1String(plan)] = o;
    }
    return n;
}

} // namespace

// The check's tick against the game's own, key for key, on ground, a slope, a platform on top of it, a
// floating platform, a wall and the back plane: the same place on every tick.
TEST_F(ContreLeJeu, TheRouteCheckMovesTheHeroAsTheGameDoes) {
    QJsonObject n = piste();
    ajouter(n, "plateformElement", plateforme(96, 96, 2));
    ajouter(n, "plateformElement", plateforme(128, 32, 0));
    ajouter(n, "plateformElement", plateforme(96, 32, 0));
    ajouter(n, "decorElementFromTileSet", mur(96, true));
    placer(n, 1, "plateformes", QStringLiteral("1:14:12;0:15:0;2:12:15;3:9:20"));
    placer(n, 1, "decorFromTileSet", QStringLiteral("0:14:27"));
    placer(n, 2, "plateformes", QStringLiteral("0:15:0"));
    entrer(n);
    ticks(2);
    const Niveau niveau = modele(n, QStringLiteral("piste"));
    Etat e = etatDuJeu();
    // Right up the slope, jumps onto the floating platform and off it, into the wall, back left with a
    // jump, then to the back plane and home again.
    struct Geste {
        int tick, cle;
        bool appui;
    } const gestes[] = {{0, Qt::Key_Right, true},    {75, Qt::Key_Space, true},   {76, Qt::Key_Space, false},
                        {110, Qt::Key_Space, true},  {111, Qt::Key_Space, false}, {150, Qt::Key_Space, true},
                        {151, Qt::Key_Space, false}, {230, Qt::Key_Right, false}, {240, Qt::Key_Left, true},
                        {275, Qt::Key_Space, true},  {276, Qt::Key_Space, false}, {300, Qt::Key_Left, false},
                        {320, Qt::Key_Up, true},     {320, Qt::Key_Space, true},  {321, Qt::Key_Up, false},
                        {321, Qt::Key_Space, false}, {370, Qt::Key_Up, true},     {370, Qt::Key_Space, true},
                        {371, Qt::Key_Up, false},    {371, Qt::Key_Space, false}, {372, Qt::Key_Right, true}};
    bool tenu = false, plan2 = false;
    for (int t = 0; t < 420; ++t) {
        for (const Geste& g : gestes) {
            if (g.tick == t)
                cle(g.cle, g.appui);
        }
        ASSERT_TRUE(unTick(niveau, e, t));
        tenu = tenu || e.murTouche >= 0;
        plan2 = plan2 || e.plan == 1;
    }
    EXPECT_GT(e.x, 12 * 32) << "the walk went somewhere";
    EXPECT_TRUE(tenu) << "the wall held him";
    EXPECT_TRUE(plan2) << "he went to the back plane";
    EXPECT_EQ(e.plan, 0) << "and came back";
}

// The same on every shipped level under random keys: their slopes, steps, walls, bridges and planes.
TEST_P(RouteContreLeJeu, RandomKeysMoveTheHeroAlike) {
    const QJsonObject n = niveauImmobile(GetParam());
    entrer(n);
    ticks(2);
    const Niveau niveau = modele(n, GetParam());
    Etat e = etatDuJeu();
    std::mt19937 hasard(11);
    const int touches[] = {Qt::Key_Right, Qt::Key_Left, Qt::Key_Space, Qt::Key_Up};
    bool tenues[4] = {};
    const double depart = e.x;
    double plusLoin = e.x;
    for (int t = 0; t < 1500 && !mort(niveau, e); ++t) {
        if (t % 8 == 0) {
            // Mostly right, now and then a jump, a turn or the other plane. A held key is pressed
            // again, as a keyboard repeats it.
            const bool voulues[4] = {hasard() % 4 != 0, hasard() % 8 == 0, hasard() % 2 == 0,
                                     hasard() % 10 == 0};
            for (int i = 0; i < 4; ++i) {
                if (voulues[i] || tenues[i])
                    cle(touches[i], voulues[i]);
                tenues[i] = voulues[i];
            }
        }
        ASSERT_TRUE(unTick(niveau, e, t));
        plusLoin = std::max(plusLoin, e.x);
    }
    EXPECT_GT(plusLoin - depart, 8 * 32) << "the keys took him somewhere";
}
INSTANTIATE_TEST_SUITE_P(Livres, RouteContreLeJeu, testing::ValuesIn(nomsDesNiveaux()),
                         [](const testing::TestParamInfo<QString>& i) { return i.param.toStdString(); });
