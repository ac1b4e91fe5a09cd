#pragma once

#include <QString>
#include <QStringList>

// Key names shown in the menu and the key codes the main window compares with pressed keys.
// The named keys use their virtual key codes (38 up, 40 down, 37 left, 39 right, 32 space,
// 17 CTRL, 16 SHIFT, 13 ENTER); letters use the character code of the lower-case letter (97 to 122).

// The 34 names every key list offers, in order: the arrows, "Space", "CTRL", "SHIFT", "ENTER", "a" to "z".
QStringList nomsTouches();

// The code of a key name, in any letter case; a name outside the table gives the code of its first
// character in lower case ("Tab" gives 116). An empty name gives 0.
int getCodeTouche(const QString& nom);

// The name shown for a code; a code outside the table gives the one-character text of that code.
QString getNomTouche(int code);
