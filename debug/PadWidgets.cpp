/*
 * Turns pointer events on the debug pad into key-down and key-up calls to the emulator host. The
 * widgets remember what they hold and send changes rather than the whole state: a cross arm keeps
 * m_isButtonDown, the stick keeps m_pad. For the cross, PadCrossGrp tells the arms whether a
 * pointer is down, each arm learns by itself whether one is over it, and UpdatePad combines the
 * two.
 */
#include "debug/PadWidgets.h"

#include <algorithm>
#include <cmath>

#include "host/GbEmulator.h"

// ---- PadBtn -----------------------------------------------------------------

void PadBtn::ButtonDown() { GbEmulator::KeyDownTouchPad(m_buttonBit); }
void PadBtn::ButtonUp() { GbEmulator::KeyUpTouchPad(m_buttonBit); }

void PadBtn::Serialize(platform::Archive& ar) { ar.Field("m_buttonType", m_buttonType); }

// ---- PadCrossBtn ------------------------------------------------------------

int PadCrossBtn::Bit(KIND kind)
{
    switch (kind) {
    case KIND::PAD_U: return GbEmulator::PadBit_Up;
    case KIND::PAD_D: return GbEmulator::PadBit_Down;
    case KIND::PAD_R: return GbEmulator::PadBit_Right;
    case KIND::PAD_L: return GbEmulator::PadBit_Left;
    }
    // A value outside the four kinds gives no bit.
    return 0;
}

void PadCrossBtn::Start()
{
    if (platform::GameObject* o = GetGameObject()) m_img = o->GetComponent<platform::ui::Image>();
}

// Called after every change of either flag, in whatever order the pointer events arrive.
// m_isButtonDown makes it safe to repeat: the event and the key go out once per change, while the
// colour is simply set again. The image may be missing; the key still works.
void PadCrossBtn::UpdatePad()
{
    platform::ui::Image* image = m_img.Get();
    if (m_isPointerDown && m_isPointerIn) {
        if (image) image->color = platform::Color{0.5f, 0.5f, 0.5f, 1.0f};
        if (!m_isButtonDown) {
            onButtonDown.Invoke();
            m_isButtonDown = true;
            GbEmulator::KeyDownTouchPad(Bit(m_kind));
        }
        return;
    }
    if (m_isButtonDown) {
        onButtonUp.Invoke();
        m_isButtonDown = false;
        GbEmulator::KeyUpTouchPad(Bit(m_kind));
    }
    if (image) image->color = platform::Color{1.0f, 1.0f, 1.0f, 1.0f};
}

void PadCrossBtn::OnGrpPointerDown()
{
    m_isPointerDown = true;
    UpdatePad();
}

void PadCrossBtn::OnGrpPointerUp()
{
    m_isPointerDown = false;
    UpdatePad();
}

void PadCrossBtn::OnPointerEnter(platform::ui::PointerEventData&)
{
    m_isPointerIn = true;
    UpdatePad();
}

void PadCrossBtn::OnPointerExit(platform::ui::PointerEventData&)
{
    m_isPointerIn = false;
    UpdatePad();
}

void PadCrossBtn::Serialize(platform::Archive& ar) { ar.Field("m_kind", m_kind); }

// ---- PadCrossGrp ------------------------------------------------------------

void PadCrossGrp::IterateAllChildren(platform::GameObject* object, const std::function<void(platform::GameObject*)>& action)
{
    if (!object) return;
    std::vector<platform::GameObject*> stack{object};
    while (!stack.empty()) {
        platform::GameObject* o = stack.back();
        stack.pop_back();
        action(o);
        // Pushed last to first, so the first child is on top of the stack and is visited next.
        for (std::size_t i = o->GetChildCount(); i-- > 0;) stack.push_back(o->GetChild(i));
    }
}

void PadCrossGrp::OnPointerDown(platform::ui::PointerEventData& eventData)
{
    // A second finger arms the arms again, which changes nothing for those already armed; its id
    // is what matters, since OnPointerUp disarms them when the list is empty.
    bindList.push_back(eventData.pointerId);
    IterateAllChildren(GetGameObject(), [](platform::GameObject* o) {
        if (auto* arm = o->GetComponent<PadCrossBtn>()) arm->OnGrpPointerDown();
    });
}

void PadCrossGrp::OnPointerUp(platform::ui::PointerEventData& eventData)
{
    if (auto it = std::find(bindList.begin(), bindList.end(), eventData.pointerId); it != bindList.end()) bindList.erase(it);
    if (!bindList.empty()) return;
    IterateAllChildren(GetGameObject(), [](platform::GameObject* o) {
        if (auto* arm = o->GetComponent<PadCrossBtn>()) arm->OnGrpPointerUp();
    });
}

// ---- PadJoyStick ------------------------------------------------------------

void PadJoyStick::MoveTo(platform::ui::RectTransform* rect, platform::Vector2 screenPosition)
{
    if (!rect) return;
    platform::ui::RectTransform* parent = rect->Parent();
    // The local position is relative to the parent, so the screen point is converted into its
    // space; without a parent it is used as it is.
    rect->SetLocalPosition(parent ? parent->InverseTransformPoint(screenPosition) : screenPosition);
}

void PadJoyStick::OnPointerDown(platform::ui::PointerEventData& eventData)
{
    m_basePos = eventData.position;
    MoveTo(m_pointerBase.Get(), m_basePos);
    MoveTo(m_pointerTgt.Get(), m_basePos);
}

void PadJoyStick::OnDrag(platform::ui::PointerEventData& eventData)
{
    const platform::Vector2 pointer = eventData.position;
    MoveTo(m_pointerTgt.Get(), pointer);
    const platform::Vector2 d{pointer.x - m_basePos.x, pointer.y - m_basePos.y};
    int pad = 0;
    // Both axes are tested separately, so diagonals hold two directions: an offset of (30, 25)
    // gives Right | Up = 10. Exactly 20 does not count.
    if (d.x < -Threshold) pad |= Left;
    if (d.x > Threshold) pad |= Right;
    if (d.y < -Threshold) pad |= Down;
    if (d.y > Threshold) pad |= Up;
    // In the order Left, Right, Down, Up, each with its pad bit.
    const struct {
        int direction;
        int bit;
    } directions[] = {{Left, GbEmulator::PadBit_Left},
                      {Right, GbEmulator::PadBit_Right},
                      {Down, GbEmulator::PadBit_Down},
                      {Up, GbEmulator::PadBit_Up}};
    for (const auto& dir : directions) {
        const bool now = (pad & dir.direction) != 0;
        // Directions that did not change are skipped. Going from Right (2) to Right | Up (10)
        // sends one key-down for Up and nothing for Right.
        if (now == ((m_pad & dir.direction) != 0)) continue;
        if (now)
            GbEmulator::KeyDownTouchPad(dir.bit);
        else
            GbEmulator::KeyUpTouchPad(dir.bit);
    }
    m_pad = pad;
    // The centre is dragged along to stay within the radius.
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length > Radius) {
        // With the centre at x 100 and the pointer at x 160 on the same height, the length is 60
        // and the centre moves to 160 - 40 = 120. A reversal thus takes effect after a short way
        // back instead of the whole distance. The length is above Radius here, so the division
        // cannot be by zero.
        m_basePos = platform::Vector2{pointer.x - Radius * d.x / length, pointer.y - Radius * d.y / length};
        MoveTo(m_pointerBase.Get(), m_basePos);
    }
}

void PadJoyStick::OnPointerUp(platform::ui::PointerEventData&)
{
    // The knob returns to the centre as last dragged, not to where the touch began.
    MoveTo(m_pointerTgt.Get(), m_basePos);
    GbEmulator::KeyUpTouchPad(GbEmulator::PadBit_UDRL);
    // Must be cleared with the keys: OnDrag compares against it and would otherwise skip the
    // key-down of a direction held before the release.
    m_pad = 0;
}

void PadJoyStick::Serialize(platform::Archive& ar)
{
    ar.Field("m_pointerBase", m_pointerBase);
    ar.Field("m_pointerTgt", m_pointerTgt);
}
