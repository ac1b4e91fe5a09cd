#pragma once

#include <array>

namespace ui {

// Buttons a player can bind, numbered 0 to 5 in this fixed order: the four face buttons
// (bottom A, right B, left X, top Y), then the left and the right shoulder.
inline constexpr int kGamepadButtons = 6;

// What the controller in use holds down at one reading. Directions come from the d-pad or from the
// left stick pushed past the dead zone; nothing is held while no controller is connected.
struct GamepadState {
    bool connected = false;
    bool left = false;
    bool right = false;
    bool up = false;
    bool down = false;
    std::array<bool, kGamepadButtons> buttons{};

    bool operator==(const GamepadState&) const = default;
};

// The first connected game controller, read on demand (no window, no video, no signal handlers).
// Controllers plugged in or pulled out are noticed at the next read; when the one in use goes, the
// next connected one takes over. If the controller subsystem cannot start, nothing is ever connected.
class Gamepad {
public:
    Gamepad();
    ~Gamepad();
    Gamepad(const Gamepad&) = delete;
    Gamepad& operator=(const Gamepad&) = delete;

    GamepadState read();

    // How far the stick must lean before it counts, in axis units (the axis spans -32768 to 32767).
    static constexpr int kDeadZone = 12000;

private:
    void pickController();

    bool m_started = false;
    int m_instance = -1; // joystick instance id of the controller in use, -1 for none
};

} // namespace ui
