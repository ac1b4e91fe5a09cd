#pragma once

#include "manifest.h"

#include <QImage>

// Each drawer returns the picture at the manifest's size, or a null image for a name it does not know.
QImage drawHero(const Picture& p);       // hero sheets and dust
QImage drawTiles(const Picture& p);      // front and back tile sheets
QImage drawBackground(const Picture& p); // parallax layers
QImage drawDecor(const Picture& p);      // zone decor sprites
QImage drawEnemy(const Picture& p);      // enemies, both facings
QImage drawItem(const Picture& p);       // bonuses, consoles, special objects
QImage drawBonusStage(const Picture& p); // gold, clouds, flying hero, won consoles
QImage drawHud(const Picture& p);        // HUD icons and play overlays
QImage drawScreen(const Picture& p);     // title, logo, map, story, medals, shop, how-to-play

// Picks the drawer by the picture's kind.
QImage drawPicture(const Picture& p);
