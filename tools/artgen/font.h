#pragma once

#include <QImage>
#include <QString>

// The game's own 5 x 7 capital font. Lower-case letters are drawn as capitals; characters it lacks
// are left blank. Each font pixel is `scale` by `scale` image pixels.
int textWidth(const QString& text, int scale = 1);
constexpr int kTextHeight = 7;
// Fills the pixels of the text with `colour`; (x, y) is the top-left corner.
void drawText(QImage& img, int x, int y, const QString& text, QRgb colour, int scale = 1);
