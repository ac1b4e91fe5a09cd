// Joypad: the first connected controller drives the hero through the same key events as the
// keyboard, one press or release per change, so every move behaves as with the keys.
#include "game/tfmain.h"

#include "screens/tgamemenu.h"
#include "ui/combobox.h"
#include "ui/gamepad.h"
#include "ui/layout.h"

namespace {

enum Commande : size_t { droite, gauche, bas, haut, saut, action, pause, nbCommandes };

// The key each command stands for. A bonus stage's flight reads only the arrows on a key down;
// the pause is Escape's.
struct Touche {
    int TfMain::*code;
    int fleche;
};

const Touche kTouches[nbCommandes] = {
    {&TfMain::codeToucheDroite, Qt::Key_Right},
    {&TfMain::codeToucheGauche, Qt::Key_Left},
    {&TfMain::codeToucheBas, Qt::Key_Down},
    {&TfMain::codeToucheHaut, Qt::Key_Up},
    {&TfMain::codeToucheSaut, 0},
    {&TfMain::codeToucheAction, 0},
    {nullptr, Qt::Key_Escape},
};

// A button chosen in the options ("Button 1" is index 0); no choice holds nothing.
bool bouton(const ui::GamepadState& e, const ui::ComboBox* choix) {
    const int i = choix->itemIndex();
    return i >= 0 && i < ui::kGamepadButtons && e.buttons[size_t(i)];
}

ui::Gamepad& ouvrir(std::unique_ptr<ui::Gamepad>& manette) {
    if (!manette)
        manette = std::make_unique<ui::Gamepad>();
    return *manette;
}

} // namespace

void TfMain::tJoypadTimer() {
    lireJoypad();
}

void TfMain::lireJoypad() {
    const ui::GamepadState e = ouvrir(manette).read();
    // Off the play area nothing is sent, and whatever is held then counts as a press once play shows.
    std::array<bool, nbCommandes> tenu{};
    if (layZoneJeu->isVisible())
        tenu = {e.right,
                e.left,
                e.down,
                e.up,
                bouton(e, frmGameMenu->cbJoypadBtnJump),
                bouton(e, frmGameMenu->cbJoypadBtnAction),
                bouton(e, frmGameMenu->cbJoypadBtnPause)};
    const std::array<bool, nbCommandes> avant = joypadTenu;
    joypadTenu = tenu;
    if (!layZoneJeu->isVisible())
        return;
    // Releases first: a d-pad rocked from left to right in one reading must end on right.
    for (size_t c = 0; c < nbCommandes; ++c)
        if (avant[c] && !tenu[c])
            relacherJoypad(c);
    for (size_t c = 0; c < nbCommandes; ++c)
        if (!avant[c] && tenu[c])
            presserJoypad(c);
}

void TfMain::presserJoypad(size_t commande) {
    const Touche& t = kTouches[commande];
    int Key =
        t.code == nullptr || (niveauBonus && t.fleche != 0) ? codeToucheVirtuel(t.fleche) : this->*t.code;
    QChar KeyChar;
    FormKeyDown(Key, KeyChar, Qt::NoModifier);
}

void TfMain::relacherJoypad(size_t commande) {
    const Touche& t = kTouches[commande];
    if (t.code == nullptr)
        return;
    QChar KeyChar;
    // In a bonus stage the press was the arrow's: let it go too, or a resumption would press it again.
    if (niveauBonus && t.fleche != 0) {
        int fleche = codeToucheVirtuel(t.fleche);
        FormKeyUp(fleche, KeyChar, Qt::NoModifier);
    }
    int Key = this->*t.code;
    FormKeyUp(Key, KeyChar, Qt::NoModifier);
}

void TfMain::lacherJoypad() {
    for (size_t c = 0; c < nbCommandes; ++c)
        if (joypadTenu[c])
            relacherJoypad(c);
    joypadTenu = {};
}

void TfMain::signalerJoypadAbsent() {
    if (!useJoypad)
        return;
    if (!ouvrir(manette).read().connected)
        afficherMessage(QStringLiteral("No joypad connected: play with the keyboard"));
}
