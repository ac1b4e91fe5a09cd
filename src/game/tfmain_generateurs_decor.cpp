// Decor of a plane: sprites (still, animated, blocking, in front), invisible tile areas and the plane's
// decor picture.
#include "game/tfmain.h"

#include "game/elementimage.h"
#include "game/placement.h"
#include "game/uutils.h"
#include "ui/image.h"
#include "ui/layout.h"
#include "ui/rectangle.h"

namespace {

// True only for an index inside the catalogue: for a list of 5 entries, 0 to 4 pass while -1 and 5
// fail, so a placement naming no entry is skipped instead of read out of range.
template <class Liste> bool dansCatalogue(const Liste& liste, int index) {
    return index >= 0 && std::size_t(index) < liste.size();
}

} // namespace

// Each placement of the decor text becomes one image, and the first matching rule picks its
// container: blocking, then animated, then in front (first plane only), else plain decor, with
// niveau2 choosing the second plane's layers.
void TfMain::genererDecor(const QString& decor, bool niveau2) {
    for (const TPlacement& p : lirePlacements(decor)) {
        if (!dansCatalogue(listeDecor, p.index))
            continue;
        const TDecor d = listeDecor[std::size_t(p.index)];
        // Two frames or more make an animated sprite; the test at 271 (count > 1) means the same
        // for whole numbers.
        const bool anime = d.count >= 2;
        ui::Control* conteneur = nullptr;
        if (d.bloquer)
            conteneur = niveau2 ? recDecorBloquant2 : recDecorBloquant;
        else if (anime)
            conteneur = niveau2 ? recDecorAnime2 : recDecorAnime;
        else if (d.devant && !niveau2)
            conteneur = recDecorDevant;
        else
            conteneur = niveau2 ? recDecor2 : recDecor;
        // Overwritten by every animated, non-blocking sprite, so the last one in the text decides
        // this flag for its plane.
        if (anime && !d.bloquer)
            (niveau2 ? decorAnime2DevantDecor2 : decorAnimeDevantDecor) = d.devant;

        ui::Image* image =
            creerImageElement(conteneur, QStringLiteral("decor") + QString::number(p.position));
        if (d.count > 1) {
            creerAnimationImages(image, d.image, d.count, d.rowcount, d.duration, ui::Interpolation::Linear,
                                 false);
        } else {
            // A picture that fails to load leaves the image with no bitmap, yet it is still sized,
            // placed and shown.
            QPixmap b;
            if (chargerImage(b, d.image))
                image->setBitmap(b);
        }
        ajusterALaBitmap(image);
        image->setOpacity(d.opacity);
        placerElement(image, placementX(p, TileSize), placementLigneY(p, TileSize));
        image->setVisible(true);
    }
}

// Tile areas get a size and a place but no picture and no call to show them: one tile thick and
// d.width long, so width 96 with a 32-pixel tile is 96×32, or 32×96 when vertical.
void TfMain::genererDecorFromTileSet(const QString& decor, bool niveau2) {
    for (const TPlacement& p : lirePlacements(decor)) {
        if (!dansCatalogue(listeDecorsTileset, p.index))
            continue;
        const TDecorFromTile& d = *listeDecorsTileset[std::size_t(p.index)];
        ui::Control* conteneur = nullptr;
        if (d.bloquer)
            conteneur = niveau2 ? recDecorBloquant2 : recDecorBloquant;
        else if (d.devant && !niveau2)
            conteneur = recDecorDevant;
        else
            conteneur = niveau2 ? recDecor2 : recDecor;
        ui::Image* image =
            creerImageElement(conteneur, QStringLiteral("decorFromTileSet") + QString::number(p.position));
        image->setSize(d.vertical ? QSizeF(TileSize, d.width) : QSizeF(d.width, TileSize));
        placerElement(image, placementX(p, TileSize), placementLigneY(p, TileSize));
    }
}

// An empty name adds nothing; otherwise the picture is read from the application's images folder.
void TfMain::genererDecorImage(const QString& decor, bool niveau2) {
    if (decor.isEmpty())
        return;
    auto* image = new ui::Image(niveau2 ? recDecor2 : recDecor);
    QPixmap b;
    const bool charge = chargerImage(b, getCheminApplication() + QStringLiteral("/images/") + decor);
    if (charge)
        image->setBitmap(b);
    ajusterALaBitmap(image);
    // A picture that does not load leaves the level layer as the loader sized it from the tiles.
    if (charge)
        layNiveau->setSize(image->size());
}
