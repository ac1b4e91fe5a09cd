#include "ui/gamepad.h"

#include <QtGlobal>

#define SDL_MAIN_HANDLED
#include <SDL.h>

namespace ui {

namespace {

constexpr SDL_GameControllerButton kButtons[kGamepadButtons] = {
    SDL_CONTROLLER_BUTTON_A,
    SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
};

SDL_GameController* controllerOf(int instance) {
    return instance < 0 ? nullptr : SDL_GameControllerFromInstanceID(instance);
}

} // namespace

Gamepad::Gamepad() {
    // Qt owns the process: SDL must leave its signals alone, and with no SDL window there is no
    // focus for SDL to wait for.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    m_started = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!m_started)
        qWarning("No joypad support: %s", SDL_GetError());
}

Gamepad::~Gamepad() {
    if (SDL_GameController* c = controllerOf(m_instance))
        SDL_GameControllerClose(c);
    if (m_started)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

GamepadState Gamepad::read() {
    GamepadState s;
    if (!m_started)
        return s;
    SDL_GameControllerUpdate();
    // Nobody reads SDL's event queue: keep it from filling up.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    pickController();
    SDL_GameController* c = controllerOf(m_instance);
    if (c == nullptr)
        return s;
    auto held = [c](SDL_GameControllerButton b) { return SDL_GameControllerGetButton(c, b) != 0; };
    const int x = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX);
    const int y = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY);
    s.connected = true;
    s.left = held(SDL_CONTROLLER_BUTTON_DPAD_LEFT) || x < -kDeadZone;
    s.right = held(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) || x > kDeadZone;
    s.up = held(SDL_CONTROLLER_BUTTON_DPAD_UP) || y < -kDeadZone;
    s.down = held(SDL_CONTROLLER_BUTTON_DPAD_DOWN) || y > kDeadZone;
    for (int i = 0; i < kGamepadButtons; ++i)
        s.buttons[size_t(i)] = held(kButtons[i]);
    return s;
}

// Keeps the controller in use while it is attached; otherwise opens the first one connected.
void Gamepad::pickController() {
    if (SDL_GameController* c = controllerOf(m_instance)) {
        if (SDL_GameControllerGetAttached(c))
            return;
        SDL_GameControllerClose(c);
    }
    m_instance = -1;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i))
            continue;
        if (SDL_GameController* c = SDL_GameControllerOpen(i)) {
            m_instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
            return;
        }
    }
}

} // namespace ui
