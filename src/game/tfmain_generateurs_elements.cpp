// Bonuses and platforms of a plane: flat, sloped, falling and rotating platforms with their movement.
#include "game/tfmain.h"

#include "game/elementimage.h"
#include "game/movementtext.h"
#include "game/placement.h"
#include "game/uutils.h"
#include "ui/floatanimation.h"
#include "ui/image.h"
#include "ui/layout.h"
#include "ui/rectangle.h"

#include <QHash>
#include <QPainter>

// Each bonus gets a looping animated picture; its tag keeps the points and its tag string the
// bonus type. Type 1 raises nbBonusMax, which this method never resets, so both planes add to one
// count.
void TfMain::genererBonus(const QString& bonus, bool niveau2) {
    for (const TPlacement& p : lirePlacements(bonus)) {
        if (p.index < 0 || std::size_t(p.index) >= listeBonus.size())
            continue;
        const TBonus b = listeBonus[std::size_t(p.index)];
        ui::Image* image = creerImageElement(niveau2 ? recBonus2 : recBonus,
                                             QStringLiteral("bonus") + QString::number(p.position));
        image->setTag(b.point);
        image->setTagString(QString::number(b.typeBonus));
        creerAnimationImages(image, b.image, b.count, 1, b.duration, ui::Interpolation::Sinusoidal, true);
        ajusterALaBitmap(image);
        placerElement(image, placementX(p, TileSize), placementLigneY(p, TileSize));
        image->setVisible(true);
        if (b.typeBonus == 1)
            ++nbBonusMax;
    }
}

namespace {

// A platform's picture: the listed tiles side by side, `largeur` pixels wide and one tile high;
// positions without a tile stay transparent. Tiles are cut once per generator call.
QPixmap composerTuiles(const QString& liste, int largeur, int tileSize, int parLigne, const QPixmap& planche,
                       QHash<int, QPixmap>& tuiles) {
    // An empty list, or a width or tile size of zero or less, gives a null picture.
    if (liste.isEmpty() || largeur <= 0 || tileSize <= 0)
        return QPixmap();
    QPixmap compose(largeur, tileSize);
    compose.fill(Qt::transparent);
    QPainter peintre(&compose);
    // Tile numbers are split on colons and slot j is drawn at x = j × tileSize: "4:5:6" with
    // 32-pixel tiles lands at 0, 32 and 64, and slots past `largeur` fall outside the picture.
    const QStringList numeros = liste.split(u':');
    for (qsizetype j = 0; j < numeros.size(); ++j) {
        const int n = entierSouple(numeros.at(j));
        // A tile is cut on first use and kept in the hash, even when it comes out null; null tiles
        // are skipped and leave their slot transparent.
        auto it = tuiles.find(n);
        if (it == tuiles.end())
            it = tuiles.insert(n, extraireTuile(n, tileSize, parLigne, planche));
        if (!it->isNull())
            peintre.drawPixmap(int(j) * tileSize, 0, *it);
    }
    return compose;
}

} // namespace

void TfMain::genererPlateformes(const QString& plateforme, bool niveau2) {
    // Both caches live for this call only: cut tiles by number, and composed pictures by tile list
    // and width.
    QHash<int, QPixmap> tuiles;
    QHash<QString, QPixmap> images;
    const QPixmap& planche = niveau2 ? tileSet2 : tileSet;
    for (const TPlacement& p : lirePlacements(plateforme)) {
        if (p.index < 0 || std::size_t(p.index) >= listePlateformes.size())
            continue;
        const TPlateforme& t = *listePlateformes[std::size_t(p.index)];
        const bool tourne = t.style == TPlateformeStyle::tourne;
        // Rotating platforms go to one layer whatever the plane; the others to the plane's own
        // layer.
        ui::Control* conteneur = tourne ? recPlateformeTournante : (niveau2 ? recPlateforme2 : recPlateforme);
        ui::Image* image =
            creerImageElement(conteneur, QStringLiteral("plateforme") + QString::number(p.position));
        if (!t.image.isEmpty()) {
            // Width is part of the key because one list composed at two widths gives two pictures:
            // "1:2" at 64 pixels is stored under "1:2/64".
            const QString cle = t.image + QLatin1Char('/') + QString::number(t.width);
            auto it = images.find(cle);
            if (it == images.end())
                it = images.insert(
                    cle, composerTuiles(t.image, t.width, TileSize, nbTilePerLine, planche, tuiles));
            image->setBitmap(*it);
        }
        // The image takes the platform's own width and height, not the size of the composed
        // picture.
        image->setSize(QSizeF(t.width, t.height));
        placerElement(image, placementX(p, TileSize), placementLigneY(p, TileSize));
        // The tag keeps the style as a number.
        image->setTag(int(t.style));
        if (tourne)
            creerAnimationPlateformeTournante(t.animation, image);
        else
            CreerAnimation(t.animation, image, false, false);
    }
}

void TfMain::creerAnimationPlateformeTournante(const QString& animation, ui::Image* image) {
    const TRotation r = lireRotation(animation);
    // An inactive rotation or a null image leaves the platform where it was placed, with no
    // animation.
    if (!r.active || !image)
        return;
    // The pivot turns about its origin (a layout of no size), the platform inside it turns the other
    // way about its own centre and so stays level while it circles.
    auto* pivot = new ui::Layout(image->parentControl());
    pivot->setSize(QSizeF(0, 0));
    pivot->setPosition(image->position());
    pivot->addChild(image);
    // The platform moves into the pivot and is offset from it by the scaled decalage: with SCALE
    // at 2, a decalage of (10, 0) puts it 20 pixels right of the pivot.
    image->setPosition(QPointF(r.decalageX * SCALE, r.decalageY * SCALE));
    // Captures r by reference, which holds because both calls come before the method returns.
    auto regler = [&r](ui::FloatAnimation* a, double depart, double fin) {
        a->setLoop(r.boucle);
        a->setAutoReverse(r.autoReverse);
        a->setInterpolation(getInterpolation(r.interpolation));
        a->setAnimationType(getAnimationType(r.typeAnimation));
        a->setDuration(r.duree);
        a->setPropertyName(QStringLiteral("RotationAngle"));
        a->setStartValue(depart);
        a->setStopValue(fin);
    };
    auto* tour = new ui::FloatAnimation(pivot);
    regler(tour, r.angleDebut, r.angleFin);
    auto* redresse = new ui::FloatAnimation(image);
    // The same settings with negated angles: the pivot turning 0 to 360 while the platform turns 0
    // to -360 keeps the two in step, and their angles cancel.
    regler(redresse, -r.angleDebut, -r.angleFin);
    tour->start();
    redresse->start();
}
