#pragma once

#include <QString>

#include <functional>

class TfMain;

// What the player sees, one screen after another, as a new player meets them: `suivant` drives the
// window (clicks, keys, time) into each screen and calls `photographier` with the screen's name.
// Time is the scheduler's virtual clock; the window's settings name the resolution beforehand.
void parcourirEcrans(TfMain& f, const std::function<void(const QString& nom)>& photographier);
