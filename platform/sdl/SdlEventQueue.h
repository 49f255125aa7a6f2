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

}  // namespace platform::sdl_events
