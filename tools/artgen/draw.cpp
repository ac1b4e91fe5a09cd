/*
 * Sends a manifest picture to the drawer for its kind. Several kinds share one drawer (hero and
 * dust, the three item kinds, the four screen kinds), and kind strings must match exactly.
 */
#include "draw.h"

QImage drawPicture(const Picture& p) {
    const QString& k = p.kind;
    if (k == "hero" || k == "dust")
        return drawHero(p);
    if (k == "tiles")
        return drawTiles(p);
    if (k == "background")
        return drawBackground(p);
    if (k == "decor")
        return drawDecor(p);
    if (k == "enemy")
        return drawEnemy(p);
    if (k == "bonus" || k == "console" || k == "special")
        return drawItem(p);
    if (k == "bonusstage")
        return drawBonusStage(p);
    if (k == "hud")
        return drawHud(p);
    if (k == "screen" || k == "map" || k == "story" || k == "shop")
        return drawScreen(p);
    // Any other kind gives a null QImage.
    return {};
}
