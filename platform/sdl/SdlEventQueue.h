#pragma once

#include <cstdint>

namespace platform::sdl_events {

// Puts events on SDL's own event queue, as the operating system would, for
// the window back end's tests and developer tools: the back end reads them
// in its next events phase exactly as it reads real ones. Each answers
// whether SDL took the event.

enum class FingerKind { Down, Motion, Up };
// A finger at (x, y), 0..1 from the window's top-left corner. `madeFromMouse`
// marks the finger events SDL makes from the mouse (its mouse touch id).
bool PushFinger(FingerKind kind, std::int64_t finger, float x, float y, bool madeFromMouse = false);
// A left mouse button at (x, y) in window pixels from the top-left corner.
// `madeFromTouch` marks the mouse events SDL makes from fingers.
bool PushMouseButton(bool down, int x, int y, bool madeFromTouch = false);
// The window was uncovered: its picture has to be drawn again.
bool PushWindowExposed();

// A game controller that exists only in SDL, attached while the object lives
// (SDL announces it, and its removal, as it would a real one). Its buttons
// and axes are numbered as SDL's game-controller buttons and axes.
class VirtualController {
public:
    enum class Button {
        A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
        DpadUp, DpadDown, DpadLeft, DpadRight,
    };
    enum class Axis { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight };

    VirtualController();
    ~VirtualController();
    VirtualController(const VirtualController&) = delete;
    VirtualController& operator=(const VirtualController&) = delete;

    // False when SDL refused to attach it (no controller subsystem).
    bool Attached() const { return m_joystick != nullptr; }
    void SetButton(Button button, bool down);
    // -32768 .. 32767; the stick's y grows downwards, the triggers from 0.
    void SetAxis(Axis axis, int value);

private:
    void* m_joystick = nullptr;  // SDL_Joystick
    int m_index = -1;
};

}  // namespace platform::sdl_events
