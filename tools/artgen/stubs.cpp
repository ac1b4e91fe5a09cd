#include "draw.h"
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
