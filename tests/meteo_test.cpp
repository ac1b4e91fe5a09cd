/*
 * Tests TMeteo, the rain and snow particle field. It checks how many particles are made and with
 * what sizes and speeds from a seeded urandom, and how Update moves and recycles them. It checks
 * that Draw skips particles outside the window and matches drawing each particle by hand. It also
 * checks how TfMain creates, replaces and steers the field for a level. urandom::seed comes before
 * each TMeteo, so the particle layout repeats between runs. Releve records where particles would
 * be painted instead of painting them.
 */
#include "game/umeteo.h"
#include "game/urandom.h"
#include "niveau_fixture.h"
#include "ui/layout.h"

#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <set>

namespace {

// Sets of the distinct sizes and speeds expected for one type. Comparing sets checks that every
// listed value occurs and that no other value does.
struct CasGouttes {
    const char* nom;
    TTypeGoutte type;
    int nombre;
    std::set<float> tailles;
    std::set<float> vitesses;
};

TEST(Meteo, RainAndSnowMakeTheirParticlesAndFallTheirOwnWay) {
    const CasGouttes cas[] = {
        {"rain", TTypeGoutte::pluie, 800, {1, 2, 3}, {1, 2, 3}},
        {"snow", TTypeGoutte::neige, 250, {1, 2}, {0.3f, 0.6f, 0.90000004f}},
    };
    for (const CasGouttes& c : cas) {
        SCOPED_TRACE(c.nom);
        urandom::seed(3);
        TMeteo meteo(640, 360, c.nombre, c.type);
        ASSERT_EQ(meteo.gouttes().size(), std::size_t(c.nombre));
        std::set<float> tailles, vitesses;
        for (const TGoutte& g : meteo.gouttes()) {
            EXPECT_EQ(g.typeGoutte, c.type);
            tailles.insert(g.taille);
            vitesses.insert(g.Speed);
            // A rain drop's speed equals its size.
            if (c.type == TTypeGoutte::pluie) {
                EXPECT_EQ(g.Speed, g.taille);
            }
            // Every particle starts inside the 640x360 area.
            EXPECT_TRUE(QRectF(0, 0, 640, 360).contains(g.Position));
        }
        EXPECT_EQ(tailles, c.tailles);
        EXPECT_EQ(vitesses, c.vitesses);

        const std::vector<TGoutte> avant = meteo.gouttes();
        meteo.Update();
        double derive = 0;
        for (std::size_t i = 0; i < avant.size(); ++i) {
            const QPointF d = meteo.gouttes()[i].Position - avant[i].Position;
            // One Update moves each particle down by its own Speed. Rain keeps its x, and each
            // flake moves either 0 or -1.5. An average near -0.75 over 250 flakes means about half
            // of them drift.
            EXPECT_NEAR(d.y(), avant[i].Speed, 1e-5);
            if (c.type == TTypeGoutte::pluie) {
                EXPECT_EQ(d.x(), 0) << "rain falls straight down";
            } else {
                EXPECT_TRUE(d.x() == 0 || d.x() == -1.5);
            }
            derive += d.x();
        }
        if (c.type == TTypeGoutte::neige) {
            EXPECT_NEAR(derive / c.nombre, -0.75, 0.2) << "snow drifts left";
        }
    }
}

TEST(Meteo, AParticlePastTheBottomComesBackAboveTheTop) {
    urandom::seed(5);
    TMeteo meteo(200, 100, 50, TTypeGoutte::pluie);
    meteo.setSpeedX(1.0f);
    for (int i = 0; i < 200; ++i)
        meteo.Update();
    // After 200 updates no drop is more than 3 below the 100-pixel bottom, 3 being the largest
    // rain speed, because a drop past the bottom is moved back on the next update.
    for (const TGoutte& g : meteo.gouttes())
        EXPECT_LE(g.Position.y(), 100 + 3) << "never more than one fall step past the bottom";
    // Drops that have just come back stand at -5 until the next update.
    bool revenue = false;
    // For up to 50 more updates, any drop found below the bottom before an update must stand at y
    // -5 after it, with x inside the 200-pixel width.
    for (int i = 0; i < 50 && !revenue; ++i) {
        std::vector<bool> enBas;
        for (const TGoutte& g : meteo.gouttes())
            enBas.push_back(g.Position.y() > 100);
        meteo.Update();
        for (std::size_t k = 0; k < enBas.size(); ++k) {
            if (enBas[k]) {
                EXPECT_EQ(meteo.gouttes()[k].Position.y(), -5);
                EXPECT_GE(meteo.gouttes()[k].Position.x(), 0);
                EXPECT_LT(meteo.gouttes()[k].Position.x(), 200);
                revenue = true;
            }
        }
    }
    EXPECT_TRUE(revenue);
}

TEST(Meteo, ChangingTheCountRegeneratesKeepingItChangesNothing) {
    urandom::seed(9);
    TMeteo meteo(300, 200, 20, TTypeGoutte::neige);
    const QPointF premiere = meteo.gouttes().front().Position;
    // Asking for the current count keeps the particles as they are. A new count rebuilds them with
    // the same type.
    meteo.setFloconsCount(20);
    EXPECT_EQ(meteo.gouttes().front().Position, premiere);
    meteo.setFloconsCount(7);
    EXPECT_EQ(meteo.FloconsCount(), 7);
    ASSERT_EQ(meteo.gouttes().size(), 7u);
    EXPECT_EQ(meteo.gouttes().front().typeGoutte, TTypeGoutte::neige);
}

// Where a particle paints, as a rectangle of touched pixels.
QRect peinte(const TGoutte& g) {
    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    g.Draw(&p);
    p.end();
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                r |= QRect(x, y, 1, 1);
    return r;
}

TEST(Meteo, ARaindropIsAVerticalLineAndAFlakeADisc) {
    TGoutte goutte;
    goutte.Position = QPointF(20, 20);
    goutte.taille = 3;
    goutte.typeGoutte = TTypeGoutte::pluie;
    // A raindrop of size 3 at (20, 20) covers one column 6 or 7 pixels tall, about twice its size
    // once anti-aliasing is included. A flake of size 2 covers a square 4 or 5 pixels wide.
    const QRect ligne = peinte(goutte);
    EXPECT_EQ(ligne.width(), 1);
    EXPECT_GE(ligne.height(), 6);
    EXPECT_LE(ligne.height(), 7);
    goutte.taille = 2;
    goutte.Speed = 0.9f;
    goutte.typeGoutte = TTypeGoutte::neige;
    const QRect disque = peinte(goutte);
    EXPECT_GE(disque.width(), 4);
    EXPECT_LE(disque.width(), 5);
    EXPECT_EQ(disque.width(), disque.height());
}

// The pixels a one-pixel pen covers along a vertical line.
QRectF ligne(const QLineF& l) {
    // Widens a vertical line's box by half a pixel on each side. Releve's traces and the expected
    // boxes both use it, so the two are measured the same way.
    return QRectF(l.p1(), l.p2()).normalized().adjusted(-0.5, 0, 0.5, 0);
}

// A device that draws nothing and keeps, in device pixels, where each particle was asked to go.
class Releve : public QPaintDevice, public QPaintEngine {
public:
    // The class is its own paint engine, so a QPainter on it calls these overrides directly.
    explicit Releve(QSize taille) : QPaintEngine(AllFeatures), taille_(taille) {}
    ~Releve() override = default;
    QList<QRectF> traces;

    QPaintEngine* paintEngine() const override { return const_cast<Releve*>(this); }
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    // Keeps the painter's transform whenever it changes, so recorded boxes are in device pixels
    // after p.scale.
    void updateState(const QPaintEngineState& etat) override {
        if (etat.state() & QPaintEngine::DirtyTransform)
            monde_ = etat.transform();
    }
    // Only ellipses and lines are recorded. drawPixmap accepts the call and records nothing.
    void drawEllipse(const QRectF& r) override { traces.append(monde_.mapRect(r)); }
    void drawLines(const QLineF* lignes, int n) override {
        for (int i = 0; i < n; ++i)
            traces.append(ligne(monde_.map(lignes[i])));
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

protected:
    // Reports the given size and a 32-bit depth. Other metrics answer 1, except the colour count,
    // which is 0.
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth:
            return taille_.width();
        case PdmHeight:
            return taille_.height();
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        case PdmDepth:
            return 32;
        default:
            return m == PdmNumColors ? 0 : 1;
        }
    }

private:
    QSize taille_;
    QTransform monde_;
};

// Zoomed twice over, the weather layer is four times the window: a particle outside the window is not
// drawn, one in it is.
TEST(Meteo, OnlyTheParticlesInTheWindowAreDrawn) {
    // A 4x scale on a 480x270 device makes the 480x270 field cover 1920x1080. Fewer than 100 of
    // the 400 particles may land in view, so skipping is really exercised. Every recorded trace
    // must lie within 8 device pixels of the window.
    for (const TTypeGoutte type : {TTypeGoutte::neige, TTypeGoutte::pluie}) {
        urandom::seed(4);
        TMeteo meteo(480, 270, 400, type);
        Releve releve(QSize(480, 270));
        QPainter p(&releve);
        p.scale(4, 4);
        meteo.Draw(&p);
        p.end();
        const QRectF fenetre(0, 0, 480, 270);
        const auto dansLaFenetre = [&](const QRectF& r) { return r.intersects(fenetre); };
        int attendus = 0;
        for (const TGoutte& g : meteo.gouttes()) {
            // Expected shapes in device pixels, with t equal to 4 times taille: for rain, a line
            // from c.y - t to c.y + t; for snow, a square of side 2t around c.
            const QPointF c = 4 * g.Position;
            const double t = 4 * g.taille;
            attendus +=
                dansLaFenetre(type == TTypeGoutte::pluie ? ligne(QLineF(c.x(), c.y() - t, c.x(), c.y() + t))
                                                         : QRectF(c - QPointF(t, t), QSizeF(2 * t, 2 * t)));
        }
        EXPECT_LT(attendus, 100);
        EXPECT_EQ(std::count_if(releve.traces.cbegin(), releve.traces.cend(), dansLaFenetre), attendus);
        for (const QRectF& r : std::as_const(releve.traces))
            EXPECT_TRUE(r.adjusted(-8, -8, 8, 8).intersects(fenetre)) << "drawn far outside the window";
    }
}

// Snowflakes drawn from their pictures are the flakes drawn one by one, to a colour level, as they fall
// and drift at the play area's zoom.
TEST(Meteo, SnowFromPicturesLooksAsEachFlakeDrawn) {
    // Each frame is drawn twice over the same background at scale 4: once through TMeteo::Draw and
    // once particle by particle. Across 300 updates the largest colour difference must be at most
    // 1.
    urandom::seed(11);
    TMeteo meteo(120, 68, 150, TTypeGoutte::neige);
    QImage fond(480, 272, QImage::Format_ARGB32_Premultiplied);
    // The background changes from pixel to pixel, so a flake drawn out of place changes colours
    // that a plain fill would hide.
    for (int y = 0; y < fond.height(); ++y)
        for (int x = 0; x < fond.width(); ++x)
            fond.setPixel(x, y, qRgb((x * 3) % 256, (y * 5) % 256, (x * y) % 256));
    const auto dessiner = [&](auto dessin) {
        QImage image = fond;
        QPainter p(&image);
        p.scale(4, 4);
        dessin(p);
        return image;
    };
    int ecart = 0;
    for (int i = 0; i < 300; ++i) {
        // The drift cycles every 50 updates through 0, 0.5 and -0.5, so flakes are compared while
        // still, drifting right and drifting left.
        meteo.setSpeedX(i % 150 < 50 ? 0.0f : i % 150 < 100 ? 0.5f : -0.5f);
        meteo.Update();
        const QImage images = dessiner([&](QPainter& p) { meteo.Draw(&p); });
        const QImage uneAUne = dessiner([&](QPainter& p) {
            for (const TGoutte& g : meteo.gouttes())
                g.Draw(&p);
        });
        for (int y = 0; y < fond.height(); ++y) {
            const auto* a = reinterpret_cast<const QRgb*>(images.constScanLine(y));
            const auto* b = reinterpret_cast<const QRgb*>(uneAUne.constScanLine(y));
            for (int x = 0; x < fond.width(); ++x)
                ecart =
                    std::max({ecart, std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                              std::abs(qBlue(a[x]) - qBlue(b[x]))});
        }
    }
    EXPECT_LE(ecart, 1);
}

class MeteoNiveau : public NiveauTest {};

// The 'complet' level makes rain with 800 particles. A variant with meteo set to neige replaces
// the object with 250 flakes. 'minimal' hides layMeteo but keeps the object.
TEST_F(MeteoNiveau, ALevelsWeatherIsMadeReplacedKeptAndDriftsWithTheLevel) {
    TfMain& f = *fenetre;
    ASSERT_TRUE(charger(QStringLiteral("complet")).ok); // "Pluie"
    ASSERT_NE(f.flocons, nullptr);
    EXPECT_TRUE(f.layMeteo->isVisible());
    EXPECT_EQ(f.flocons->FloconsCount(), 800);
    const TMeteo* premiere = f.flocons.get();
    ASSERT_TRUE(f.chargerNiveauTexte(variante(QStringLiteral("complet"), {QStringLiteral("meteo")}, false,
                                              QStringLiteral("neige")),
                                     QStringLiteral("complet"))
                    .ok);
    EXPECT_EQ(f.flocons->TypeGoutte(), TTypeGoutte::neige);
    EXPECT_EQ(f.flocons->FloconsCount(), 250);
    EXPECT_NE(f.flocons.get(), premiere);
    ASSERT_TRUE(charger(QStringLiteral("minimal")).ok); // "none"
    EXPECT_FALSE(f.layMeteo->isVisible());
    ASSERT_NE(f.flocons, nullptr) << "kept, unseen";

    struct Cas {
        float vitesseX;
        bool borne;
        float derive;
    } cas[] = {{3.5f, false, 0.5f}, {-3.5f, false, -0.5f}, {0, false, 0}, {3.5f, true, 0}};
    // On the kept snow, a speed of 3.5 gives a drift of 0.5, -3.5 gives -0.5 and 0 gives 0.
    // bornerADroite gives 0 whatever the speed.
    for (const Cas& c : cas) {
        f.vitesseX = c.vitesseX;
        f.bornerADroite = c.borne;
        f.deplacerMeteo();
        EXPECT_EQ(f.flocons->SpeedX(), c.derive);
    }
    // After creerPluie, the same call on rain passes -1 through unchanged.
    f.creerPluie();
    f.vitesseX = -1;
    f.bornerADroite = false;
    f.deplacerMeteo();
    EXPECT_EQ(f.flocons->SpeedX(), -1.0f);
}

// One renderToImage of the window with the play area shown is enough to move the first particle.
TEST_F(MeteoNiveau, ParticlesMoveEachTimeTheWeatherLayerPaints) {
    TfMain& f = *fenetre;
    ASSERT_TRUE(charger(QStringLiteral("complet")).ok);
    f.layZoneJeu->setVisible(true);
    const QPointF avant = f.flocons->gouttes().front().Position;
    f.renderToImage(QSize(334, 184));
    EXPECT_NE(f.flocons->gouttes().front().Position, avant);
}

} // namespace
