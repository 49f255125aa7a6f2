/*
 * Feeds made-up input into SDL as if a finger, mouse, window or game controller had caused it. The
 * push functions fill a zeroed SDL_Event and put it in SDL's own queue, where the code polling SDL
 * meets it like a real one. VirtualController instead attaches a virtual joystick and sets its
 * state, leaving SDL to make the events.
 */
#include "platform/sdl/SdlEventQueue.h"

#include <SDL.h>

namespace platform::sdl_events {

namespace {
// The touch device the pushed fingers come from.
constexpr SDL_TouchID kTouchDevice = 7;
}  // namespace

// False covers both an SDL error and an event dropped by a filter, as SDL_PushEvent returns 1 only
// for a queued event.
bool PushFinger(FingerKind kind, std::int64_t finger, float x, float y, bool madeFromMouse)
{
    SDL_Event e{};
    e.type = kind == FingerKind::Down ? SDL_FINGERDOWN : kind == FingerKind::Up ? SDL_FINGERUP : SDL_FINGERMOTION;
    e.tfinger.touchId = madeFromMouse ? SDL_MOUSE_TOUCHID : kTouchDevice;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.pressure = 1;
    return SDL_PushEvent(&e) == 1;
}

bool PushMouseButton(bool down, int x, int y, bool madeFromTouch)
{
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.which = madeFromTouch ? SDL_TOUCH_MOUSEID : 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    return SDL_PushEvent(&e) == 1;
}

bool PushWindowExposed()
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_EXPOSED;
    return SDL_PushEvent(&e) == 1;
}

using VB = VirtualController::Button;
using VA = VirtualController::Axis;
// The setters cast these enums straight to SDL's numbers, so a shifted member would move the wrong
// control; a few members are checked as samples.
static_assert(static_cast<int>(VB::A) == SDL_CONTROLLER_BUTTON_A && static_cast<int>(VB::Back) == SDL_CONTROLLER_BUTTON_BACK &&
              static_cast<int>(VB::LeftShoulder) == SDL_CONTROLLER_BUTTON_LEFTSHOULDER &&
              static_cast<int>(VB::DpadRight) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
static_assert(static_cast<int>(VA::LeftY) == SDL_CONTROLLER_AXIS_LEFTY &&
              static_cast<int>(VA::TriggerRight) == SDL_CONTROLLER_AXIS_TRIGGERRIGHT);

VirtualController::VirtualController()
{
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
    m_index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                        SDL_CONTROLLER_BUTTON_MAX, 0);
    if (m_index < 0) return;
    // State can only be set through an opened joystick, so attaching alone is not enough.
    m_joystick = SDL_JoystickOpen(m_index);
}

VirtualController::~VirtualController()
{
    // The joystick is closed before its device is detached.
    if (m_joystick) SDL_JoystickClose(static_cast<SDL_Joystick*>(m_joystick));
    if (m_index >= 0) SDL_JoystickDetachVirtual(m_index);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void VirtualController::SetButton(Button button, bool down)
{
    if (m_joystick) SDL_JoystickSetVirtualButton(static_cast<SDL_Joystick*>(m_joystick), static_cast<int>(button), down ? 1 : 0);
}

void VirtualController::SetAxis(Axis axis, int value)
{
    // The value must fit 16 bits, -32768 to 32767; SDL applies it at its next joystick update.
    if (m_joystick)
        SDL_JoystickSetVirtualAxis(static_cast<SDL_Joystick*>(m_joystick), static_cast<int>(axis), static_cast<Sint16>(value));
}

}  // namespace platform::sdl_events
