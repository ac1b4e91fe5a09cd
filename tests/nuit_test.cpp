#include "game/tnuit.h"
#include "game/tplaque.h"
#include "game/trectanglebandes.h"
#include "ui/layout.h"
#include "ui/window.h"
#include "zone_fixture.h"

#include <QImage>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace {

// Clear in the middle, dark towards the edges, as the hero's light.
QPixmap projecteur(QSize taille) {
    QImage image(taille, QImage::Format_ARGB32);
    const double w = taille.width(), h = taille.height();
    for (int y = 0; y < taille.height(); ++y)
        for (int x = 0; x < taille.width(); ++x) {
            const double d = std::hypot((x + 0.5 - w / 2) / (w / 2), (y + 0.5 - h / 2) / (h / 2));
            const double t = std::clamp((d - 0.5) / 0.48, 0.0, 1.0);
            image.setPixel(x, y, qRgba(0, 0, 8, int(255 * t * t * (3 - 2 * t))));
        }
    return QPixmap::fromImage(image);
}

// A zoomed play area filling a window, over a repeated opaque picture.
ui::Layout* zoneSurFond(ui::Window& w, QSize client, double zoom) {
    ui::Layout* zone = zoneJeu(w, client, zoom);
    auto* fond = new ui::Rectangle(zone);
    fond->setFillBitmap(fondOpaque());
    fond->setSize(zone->size());
    return zone;
}

enum class Remplissage { Motif, Couleur, Image, Plaque };

struct CasBande {
    const char* nom;
    Remplissage remplissage;
    QPointF position;
    double zoom;
    double opacite;
};

template <class R> R* rectangle(ui::Control* parent, const CasBande& c) {
    auto* r = new R(parent);
    r->setPosition(c.position);
    r->setSize(QSizeF(170, 95));
    r->setOpacity(c.opacite);
    switch (c.remplissage) {
    case Remplissage::Motif:
        r->setFillBitmap(fondOpaque());
        r->setBitmapFill(ui::BitmapFill::Tile);
        // A parallax layer's: a clear stroke, its strip filled by the picture.
        r->setStrokeKind(ui::StrokeKind::Solid);
        r->setStrokeColor(QColor(0, 0, 0, 0));
        r->setFillsToEdges(true);
        break;
    case Remplissage::Couleur:
        r->setFillColor(Qt::black);
        break;
    case Remplissage::Image:
        r->setFillBitmap(projecteur(QSize(170, 95)));
        r->setBitmapFill(ui::BitmapFill::Stretch);
        break;
    case Remplissage::Plaque:
        // The HUD's: see-through, with rounded corners smoothed into the picture under them.
        r->setFillColor(QColor(8, 16, 32, 150));
        r->setCornerRadius(8);
        break;
    }
    return r;
}

template <class R> QImage dessiner(const CasBande& c, int fois) {
    ui::Window w;
    rectangle<R>(zoneSurFond(w, QSize(300, 230), c.zoom), c);
    QImage image;
    for (int i = 0; i < fois; ++i)
        image = w.renderToImage(w.clientSize());
    return image;
}

// A rectangle drawn a band of rows at a time paints the pixels of a plain one, whatever it is filled with,
// wherever it lies on the pixel grid, faded or not, at a whole zoom or not; the night's pieces too, before
// and after their faded copy is made.
TEST(DessinEnBandes, PaintsThePixelsOfAPlainRectangle) {
    const CasBande cas[] = {
        {"parallax", Remplissage::Motif, QPointF(-7, 3), 2, 1},
        {"parallaxOffGrid", Remplissage::Motif, QPointF(-7.25, 2.5), 2, 1},
        {"parallaxZoom1.5", Remplissage::Motif, QPointF(-7, 3), 1.5, 1},
        {"darkMask", Remplissage::Couleur, QPointF(-3.3, 7.7), 2, 0.95},
        {"darkMaskZoom1", Remplissage::Couleur, QPointF(-3.3, 7.7), 1, 0.95},
        {"spotlight", Remplissage::Image, QPointF(-3, 4), 2, 0.95},
        {"spotlightOffGrid", Remplissage::Image, QPointF(-3.25, 4.75), 2, 0.95},
        {"spotlightInAPlaneFade", Remplissage::Image, QPointF(-3.25, 4.75), 2, 0.38},
        {"spotlightZoom1", Remplissage::Image, QPointF(-3.25, 4.75), 1, 0.95},
        {"spotlightOpaque", Remplissage::Image, QPointF(-3, 4), 2, 1},
        {"hudPlate", Remplissage::Plaque, QPointF(3.5, 7.25), 2, 1},
        {"hudPlateZoom1.5", Remplissage::Plaque, QPointF(3, 7), 1.5, 1},
    };
    for (const CasBande& c : cas) {
        for (const int fois : {1, 4}) {
            const QImage simple = dessiner<ui::Rectangle>(c, fois);
            EXPECT_TRUE(dessiner<TRectangleEnBandes>(c, fois) == simple) << c.nom << " " << fois;
            EXPECT_TRUE(dessiner<TRectangleNuit>(c, fois) == simple) << c.nom << " night " << fois;
            EXPECT_TRUE(dessiner<TPlaque>(c, fois) == simple) << c.nom << " plate " << fois;
        }
    }
}

// The night as the level start lays it out: the spotlight and its four masks, moving with the hero and
// fading with the front plane, look frame after frame as the plain rectangles would.
TEST(DessinEnBandes, TheNightLooksTheSameFrameAfterFrame) {
    struct Nuit {
        ui::Window fenetre;
        ui::Rectangle* spot = nullptr;
        ui::Layout* zone = nullptr;
    };
    const auto monter = [](Nuit& n, auto fabrique) {
        n.zone = zoneSurFond(n.fenetre, QSize(400, 260), 2);
        n.spot = fabrique(n.zone);
        n.spot->setSize(QSizeF(112, 84));
        n.spot->setFillBitmap(projecteur(QSize(112, 84)));
        n.spot->setBitmapFill(ui::BitmapFill::Stretch);
        n.spot->setOpacity(0.95);
        const double W = 400, H = 260;
        const QRectF masques[] = {
            {-W, -H, 2 * W, H}, {-W, 84, 2 * W, H}, {-W / 2, 0, W / 2, 84}, {112, 0, W / 2, 84}};
        for (const QRectF& m : masques) {
            ui::Rectangle* r = fabrique(n.spot);
            r->setFillColor(Qt::black);
            r->setPosition(m.topLeft());
            r->setSize(m.size());
        }
    };
    Nuit simple, bandes;
    monter(simple, [](ui::Control* p) { return new ui::Rectangle(p); });
    monter(bandes, [](ui::Control* p) -> ui::Rectangle* { return new TRectangleNuit(p); });
    for (int image = 0; image < 12; ++image) {
        // Walking on, then a plane switch fading the front plane, the night with it.
        const QPointF heros(30 + image * 1.75, 40 + (image % 3) * 0.5);
        const double plan = image < 6 ? 1.0 : std::max(0.4, 1.0 - (image - 6) * 0.2);
        for (Nuit* n : {&simple, &bandes}) {
            n->spot->setPosition(heros);
            n->zone->setOpacity(plan);
        }
        EXPECT_TRUE(bandes.fenetre.renderToImage(bandes.fenetre.clientSize()) ==
                    simple.fenetre.renderToImage(simple.fenetre.clientSize()))
            << "frame " << image;
    }
}

// A HUD plate drawn from its copy looks as the plain rectangle does, frame after frame, while it moves by
// whole or part pixels and its colour changes: each change makes its copy again.
TEST(DessinEnBandes, APlateLooksTheSameWhereverItMoves) {
    struct Plaques {
        ui::Window fenetre;
        ui::Rectangle* plaque = nullptr;
    };
    const auto monter = [](Plaques& p, ui::Rectangle* r) {
        p.plaque = r;
        r->setSize(QSizeF(66, 54));
        r->setCornerRadius(8);
    };
    Plaques simple, copie;
    monter(simple, new ui::Rectangle(zoneSurFond(simple.fenetre, QSize(300, 230), 1.5)));
    monter(copie, new TPlaque(zoneSurFond(copie.fenetre, QSize(300, 230), 1.5)));
    for (int image = 0; image < 8; ++image) {
        const QPointF place(10 + (image / 2) * 7.5, 20 + (image / 4) * 0.25);
        const QColor couleur = image < 6 ? QColor(8, 16, 32, 150) : QColor(255, 255, 255);
        for (Plaques* p : {&simple, &copie}) {
            p->plaque->setPosition(place);
            p->plaque->setFillColor(couleur);
        }
        EXPECT_TRUE(copie.fenetre.renderToImage(copie.fenetre.clientSize()) ==
                    simple.fenetre.renderToImage(simple.fenetre.clientSize()))
            << "frame " << image;
    }
}

} // namespace
