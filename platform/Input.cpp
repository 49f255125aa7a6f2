/*
 * Turns a stream of host events into per-frame input state: held keys, down and up edges, touches
 * with phases, scroll, axes and typed text. BeginFrame must run before a frame's new events,
 * because it clears the edges and replays events held back earlier. Apply holds an event back when
 * taking it now would hide a press or release that the frame has yet to show. The Input functions
 * read the current engine's state and return neutral values when there is none.
 */
#include "platform/Input.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Utf8.h"

namespace platform {

void InputDevices::BeginFrame()
{
    m_keysDown.reset();
    m_keysUp.reset();
    m_scroll = {};
    m_inputString.clear();
    m_touchesBegan.clear();
    // An ended touch stays listed for the frame in which it ended, so that readers see the Ended
    // phase, and goes at the start of the next.
    std::erase_if(m_touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : m_touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    std::vector<HostEvent> held;
    // Apply may hold some of these back again, so they are replayed from a separate list while
    // m_heldBack refills.
    held.swap(m_heldBack);
    for (const HostEvent& e : held) Apply(e);
}

namespace {
// Events of one key, one mouse button or one touch keep their order.
int Channel(const HostEvent& e)
{
    using T = HostEvent::Type;
    // The ranges keep the kinds apart: keys count up from 1, mouse buttons 0 to 2 give -1 to -3,
    // and touch ids from 0 go down from -1000. Channel 0 is for events that never wait.
    switch (e.type) {
    case T::KeyDown:
    case T::KeyUp: return 1 + e.code;
    case T::MouseDown:
    case T::MouseUp: return -1 - e.code;
    case T::TouchDown:
    case T::TouchMove:
    case T::TouchUp: return -1000 - e.code;
    default: return 0;
    }
}
}  // namespace

void InputDevices::Apply(const HostEvent& event)
{
    // Once one event of a key, button or touch waits for the next frame, the
    // later ones of the same key, button or touch wait too.
    const int channel = Channel(event);
    const bool behind = channel != 0 && std::any_of(m_heldBack.begin(), m_heldBack.end(),
                                                    [&](const HostEvent& e) { return Channel(e) == channel; });
    // Example: down, up, down of one key arrive in one frame. The first down applies, the up is
    // refused because the down edge is set, and the second down queues behind it. The next frame
    // shows the up, the one after it the second down, so no press is lost.
    if (behind || !ApplyNow(event)) m_heldBack.push_back(event);
}

Touch* InputDevices::FindTouch(int id)
{
    for (Touch& t : m_touches)
        if (t.fingerId == id) return &t;
    return nullptr;
}

bool InputDevices::ApplyNow(const HostEvent& e)
{
    using T = HostEvent::Type;
    const Vector2 pos{e.x, e.y};
    const auto beganNow = [&](int id) {
        return std::find(m_touchesBegan.begin(), m_touchesBegan.end(), id) != m_touchesBegan.end();
    };
    switch (e.type) {
    case T::TouchDown: {
        Touch* t = FindTouch(e.code);
        // The id is being reused while its old touch is still reported as ended, so the new touch
        // waits until BeginFrame has removed the old one.
        if (t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled)) return false;
        // A second down for a touch that is still live counts as movement and does not begin a new
        // touch.
        if (t) {
            t->deltaPosition = {t->deltaPosition.x + pos.x - t->position.x, t->deltaPosition.y + pos.y - t->position.y};
            t->position = pos;
            return true;
        }
        m_touches.push_back(Touch{e.code, pos, {}, TouchPhase::Began});
        m_touchesBegan.push_back(e.code);
        return true;
    }
    case T::TouchMove: {
        Touch* t = FindTouch(e.code);
        // A move or release for an unknown touch is dropped; true means it is dealt with and must
        // not be held back.
        if (!t) return true;
        if (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return false;
        // Several moves in a frame add up: from x 10 to 13 and then 18 the delta is 3, then 8.
        t->deltaPosition = {t->deltaPosition.x + pos.x - t->position.x, t->deltaPosition.y + pos.y - t->position.y};
        t->position = pos;
        // A touch that began this frame keeps Began even when it moves, so its start is not
        // hidden.
        if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
        return true;
    }
    case T::TouchUp: {
        Touch* t = FindTouch(e.code);
        if (!t) return true;
        // A quick tap thus shows Began in one frame and Ended in the next.
        if (beganNow(e.code)) return false;
        t->deltaPosition = {t->deltaPosition.x + pos.x - t->position.x, t->deltaPosition.y + pos.y - t->position.y};
        t->position = pos;
        t->phase = TouchPhase::Ended;
        return true;
    }
    case T::MouseDown:
    case T::MouseUp: {
        const int key = static_cast<int>(KeyCode::Mouse0) + e.code;
        // Other buttons have no slot here; the event is dropped before the key tables are indexed.
        if (e.code < 0 || e.code > 2) return true;
        m_mousePosition = pos;
        if (e.type == T::MouseDown) {
            if (m_keysUp[key]) return false;
            // Repeated downs of a held button set no new edge; the keys below follow the same
            // rule.
            if (!m_keys[key]) m_keysDown[key] = true;
            m_keys[key] = true;
        } else {
            if (m_keysDown[key]) return false;
            if (m_keys[key]) m_keysUp[key] = true;
            m_keys[key] = false;
        }
        return true;
    }
    case T::MouseMove:
        m_mousePosition = pos;
        return true;
    case T::Scroll:
        // Scroll events within a frame are summed, and BeginFrame resets the total.
        m_scroll = {m_scroll.x + e.x, m_scroll.y + e.y};
        return true;
    case T::KeyDown:
        if (!ValidKey(e.code)) return true;
        if (m_keysUp[e.code]) return false;
        if (!m_keys[e.code]) m_keysDown[e.code] = true;
        m_keys[e.code] = true;
        return true;
    case T::KeyUp:
        if (!ValidKey(e.code)) return true;
        if (m_keysDown[e.code]) return false;
        // A release without a preceding press gives no up edge.
        if (m_keys[e.code]) m_keysUp[e.code] = true;
        m_keys[e.code] = false;
        return true;
    case T::Axis:
        // Axis values are not cleared by BeginFrame; they hold until the next event for that axis.
        m_axes["Axis" + std::to_string(e.code)] = e.x;
        return true;
    case T::Text: {
        if (e.code > 0) AppendUtf8(m_inputString, static_cast<char32_t>(e.code));
        return true;
    }
    // Resize, pause, resume and quit change no input state and count as handled, so they are never
    // queued here.
    default:
        return true;
    }
}

bool InputDevices::GetMouseButton(int button) const
{
    // The range check comes first and short-circuits, so an invalid button never reaches the
    // table.
    return button >= 0 && button <= 2 && m_keys[static_cast<int>(KeyCode::Mouse0) + button];
}
bool InputDevices::GetMouseButtonDown(int button) const
{
    return button >= 0 && button <= 2 && m_keysDown[static_cast<int>(KeyCode::Mouse0) + button];
}
bool InputDevices::GetMouseButtonUp(int button) const
{
    return button >= 0 && button <= 2 && m_keysUp[static_cast<int>(KeyCode::Mouse0) + button];
}
bool InputDevices::GetKey(KeyCode key) const
{
    const int k = static_cast<int>(key);
    return ValidKey(k) && m_keys[k];
}
bool InputDevices::GetKeyDown(KeyCode key) const
{
    const int k = static_cast<int>(key);
    return ValidKey(k) && m_keysDown[k];
}
bool InputDevices::GetKeyUp(KeyCode key) const
{
    const int k = static_cast<int>(key);
    return ValidKey(k) && m_keysUp[k];
}
float InputDevices::GetAxisRaw(std::string_view name) const
{
    auto it = m_axes.find(name);
    // An axis that has not reported yet reads as centred.
    return it == m_axes.end() ? 0.0f : it->second;
}

namespace Input {
namespace {
const InputDevices* Devices()
{
    Engine* e = Engine::Current();
    return e ? &e->GetInput() : nullptr;
}
}  // namespace

int TouchCount() { return Devices() ? Devices()->TouchCount() : 0; }
Touch GetTouch(int index) { return Devices() ? Devices()->GetTouch(index) : Touch{}; }
bool GetMouseButton(int button) { return Devices() && Devices()->GetMouseButton(button); }
bool GetMouseButtonDown(int button) { return Devices() && Devices()->GetMouseButtonDown(button); }
bool GetMouseButtonUp(int button) { return Devices() && Devices()->GetMouseButtonUp(button); }
Vector2 MousePosition() { return Devices() ? Devices()->MousePosition() : Vector2{}; }
Vector2 MouseScrollDelta() { return Devices() ? Devices()->MouseScrollDelta() : Vector2{}; }
bool GetKey(KeyCode key) { return Devices() && Devices()->GetKey(key); }
bool GetKeyDown(KeyCode key) { return Devices() && Devices()->GetKeyDown(key); }
bool GetKeyUp(KeyCode key) { return Devices() && Devices()->GetKeyUp(key); }
bool AnyKey() { return Devices() && Devices()->AnyKey(); }
bool AnyKeyDown() { return Devices() && Devices()->AnyKeyDown(); }
std::string InputString() { return Devices() ? Devices()->InputString() : std::string(); }
float GetAxisRaw(std::string_view name) { return Devices() ? Devices()->GetAxisRaw(name) : 0.0f; }
}  // namespace Input

}  // namespace platform
