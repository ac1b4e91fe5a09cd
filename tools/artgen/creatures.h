#pragma once

#include <QImage>

// Enemies with a build of their own, drawn facing right; each gives frame f of an n-frame sheet of
// w x h. They are bold enough to read at play size against their zone's ground and weather.
namespace creature {
QImage yeti(int w, int h, int f, int n);
QImage skeleton(int w, int h, int f, int n);
QImage snake(int w, int h, int f, int n);
QImage slime(int w, int h, int f, int n);
QImage crow(int w, int h, int f, int n);
QImage bat(int w, int h, int f, int n);
} // namespace creature
