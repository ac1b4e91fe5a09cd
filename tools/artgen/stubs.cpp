#include "draw.h"
QImage drawBonusStage(const Picture&) {
    return {};
}
QImage drawHud(const Picture&) {
    return {};
}
QImage drawScreen(const Picture&) {
    return {};
}
