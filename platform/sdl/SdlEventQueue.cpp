#include "platform/sdl/SdlEventQueue.h"

#include <SDL.h>

namespace platform::sdl_events {

namespace {
// The touch device the pushed fingers come from.
constexpr SDL_TouchID kTouchDevice = 7;
}  // namespace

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

}  // namespace platform::sdl_events
