#include "draw.h"
QImage drawHud(const Picture&) {
    return {};
}
QImage drawScreen(const Picture&) {
    return {};
}
