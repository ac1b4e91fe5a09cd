/*
 * Each of these drawing functions ignores its Picture and returns a null QImage.
 */
#include "draw.h"
QImage drawDecor(const Picture&) {
    return {};
}
QImage drawEnemy(const Picture&) {
    return {};
}
QImage drawItem(const Picture&) {
    return {};
}
QImage drawBonusStage(const Picture&) {
    return {};
}
QImage drawHud(const Picture&) {
    return {};
}
QImage drawScreen(const Picture&) {
    return {};
}
