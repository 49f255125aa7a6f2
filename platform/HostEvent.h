#pragma once

namespace platform {

// One event the back end reports to the engine at the start of a frame.
// `code` is the touch id, the mouse button, the key number (KeyCode) or the
// axis number; x and y are screen pixels from the bottom-left corner (for
// Resize: the new width and height; for Axis: x is the value).
struct HostEvent {
    enum class Type {
        TouchDown, TouchMove, TouchUp,
        MouseDown, MouseUp, MouseMove, Scroll,
        KeyDown, KeyUp,
        Axis,
        Resize,
        Pause, Resume,
        Quit,
        Text,  // one typed character: `code` is its Unicode code point
    };
    Type type = Type::Quit;
    int code = 0;
    float x = 0.0f;
    float y = 0.0f;
};

}  // namespace platform
