#pragma once

#include "palette.h"

#include <QImage>

// Decor sprites of buildings and furniture. Each draws one frame of w x h; `frame` picks the
// animation step of the animated ones.
namespace built {
QImage house(int w, int h, int frame, const ZonePalette& z);
QImage well(int w, int h, int frame, const ZonePalette& z);
QImage fence(int w, int h, int frame, const ZonePalette& z);
QImage barrel(int w, int h, int frame, const ZonePalette& z);
QImage lamp(int w, int h, int frame, const ZonePalette& z);
QImage smoke(int w, int h, int frame, const ZonePalette& z);
QImage armor(int w, int h, int frame, const ZonePalette& z);
QImage castleWindow(int w, int h, int frame, const ZonePalette& z);
QImage chains(int w, int h, int frame, const ZonePalette& z);
QImage throne(int w, int h, int frame, const ZonePalette& z);
QImage banner(int w, int h, int frame, const ZonePalette& z);
QImage bed(int w, int h, int frame, const ZonePalette& z);
QImage table(int w, int h, int frame, const ZonePalette& z);
QImage shelf(int w, int h, int frame, const ZonePalette& z);
QImage chair(int w, int h, int frame, const ZonePalette& z);
QImage fireplace(int w, int h, int frame, const ZonePalette& z);
QImage bar(int w, int h, int frame, const ZonePalette& z);
QImage stool(int w, int h, int frame, const ZonePalette& z);
QImage candle(int w, int h, int frame, const ZonePalette& z);
} // namespace built
