#pragma once

#include <bitset>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/HostEvent.h"
#include "platform/KeyCode.h"

namespace platform {

// A position in screen pixels; the origin is the bottom-left corner, y grows
// upwards.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;
    friend bool operator==(const Vector2&, const Vector2&) = default;
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

// The engine's input devices, rebuilt from the host's events at the start of
// every frame. A press and release that arrive within one frame are seen as a
// press in that frame and a release in the next, so no edge is lost.
class InputDevices {
public:
    // Starts a frame: clears the edges of the previous frame, drops ended
    // touches, then applies the events held back from the previous frame.
    void BeginFrame();
    // Applies one input event of this frame (other event types are ignored).
    void Apply(const HostEvent& event);

    int TouchCount() const { return static_cast<int>(m_touches.size()); }
    const Touch& GetTouch(int index) const { return m_touches.at(static_cast<std::size_t>(index)); }

    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vector2 MousePosition() const { return m_mousePosition; }
    Vector2 MouseScrollDelta() const { return m_scroll; }

    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    bool AnyKey() const { return m_keys.any(); }
    bool AnyKeyDown() const { return m_keysDown.any(); }
    // The characters typed this frame, UTF-8.
    const std::string& InputString() const { return m_inputString; }

    // The raw value of a named axis ("Axis1" .. "Axis28"), 0 for any axis the
    // host does not report.
    float GetAxisRaw(std::string_view name) const;

private:
    static bool ValidKey(int code) { return code > 0 && code < kKeyCodeLimit; }
    bool ApplyNow(const HostEvent& event);  // false: hold back to the next frame
    Touch* FindTouch(int id);

    std::bitset<kKeyCodeLimit> m_keys, m_keysDown, m_keysUp;
    std::vector<Touch> m_touches;
    std::vector<int> m_touchesBegan;  // ids that began this frame
    Vector2 m_mousePosition, m_scroll;
    std::map<std::string, float, std::less<>> m_axes;
    std::vector<HostEvent> m_heldBack;
    std::string m_inputString;
};

// Input queries of the running engine (neutral answers without one).
namespace Input {
int TouchCount();
Touch GetTouch(int index);
bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);
Vector2 MousePosition();
Vector2 MouseScrollDelta();
bool GetKey(KeyCode key);
bool GetKeyDown(KeyCode key);
bool GetKeyUp(KeyCode key);
bool AnyKey();
bool AnyKeyDown();
std::string InputString();
float GetAxisRaw(std::string_view name);
}  // namespace Input

}  // namespace platform
