#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "host/VPadButtonBits.h"
#include "platform/Serialization.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEvent.h"

// The touch pad widgets of the debug host's scene "Emu". Each sends Game Boy
// pad bits to the emulator host as touch bits (GbEmulator::KeyDownTouchPad /
// KeyUpTouchPad), which pass the virtual pad's key map on their way to the
// core.

// A pad button: the scene binds ButtonDown and ButtonUp to the pointer-down
// and pointer-up events of its control. A press and its release send the
// same bit.
class PadBtn : public platform::SerializedComponent {
public:
    using eButtonType = VPadButtonType;

    eButtonType m_buttonType = eButtonType::Button_A;
    // A 16, B 32, Start 128, Select 64; set when the scene starts (0 before,
    // and for a type outside the four).
    int m_buttonBit = 0;

    void ButtonDown();
    void ButtonUp();

    void Serialize(platform::Archive& archive) override;

protected:
    void Start() override { m_buttonBit = VPadTouchBit(m_buttonType); }
};

// One arm of the cross (a child of PadCrossGrp). It is pressed while a
// pointer is down on the cross and over this arm: its image turns grey and
// its bit is held.
class PadCrossBtn : public platform::SerializedComponent,
                    public platform::ui::IPointerEnterHandler,
                    public platform::ui::IPointerExitHandler {
public:
    enum class KIND : std::int32_t { PAD_U = 0, PAD_D = 1, PAD_R = 2, PAD_L = 3 };
    // Up 4, Down 8, Right 1, Left 2.
    static int Bit(KIND kind);

    KIND m_kind = KIND::PAD_U;
    // The arm's image, taken from its own object when the scene starts.
    platform::Ref<platform::ui::Image> m_img;
    bool m_isPointerDown = false;  // a pointer is down on the cross
    bool m_isPointerIn = false;    // a pointer is over this arm
    bool m_isButtonDown = false;   // the arm's bit is held
    platform::ui::UiEvent<> onButtonDown;
    platform::ui::UiEvent<> onButtonUp;

    void UpdatePad();
    void OnGrpPointerDown();
    void OnGrpPointerUp();

    void OnPointerEnter(platform::ui::PointerEventData& eventData) override;
    void OnPointerExit(platform::ui::PointerEventData& eventData) override;

    void Serialize(platform::Archive& archive) override;

protected:
    void Start() override;
};

// The cross: the parent of its four arms. It keeps the ids of the pointers
// down on it; the first one arms every arm and the last one to go up
// disarms them, so a finger sliding from arm to arm presses the arm under it
// and lifting one of two fingers keeps the other's arm.
class PadCrossGrp : public platform::SerializedComponent,
                    public platform::ui::IPointerDownHandler,
                    public platform::ui::IPointerUpHandler {
public:
    std::vector<int> bindList;

    // `action` on the object and everything below it, depth first (an
    // object before its children, children in order).
    static void IterateAllChildren(platform::GameObject* object, const std::function<void(platform::GameObject*)>& action);

    void OnPointerDown(platform::ui::PointerEventData& eventData) override;
    void OnPointerUp(platform::ui::PointerEventData& eventData) override;

    void Serialize(platform::Archive&) override {}
};

// The floating stick: a pointer going down sets its centre there, dragging
// presses the directions more than 20 pixels away from the centre (which
// follows to stay within 40 pixels of the pointer), and the release lets go
// of all four. Positions are screen pixels (y grows upwards).
class PadJoyStick : public platform::SerializedComponent,
                    public platform::ui::IPointerDownHandler,
                    public platform::ui::IDragHandler,
                    public platform::ui::IPointerUpHandler {
public:
    // The directions in m_pad.
    static constexpr int Left = 1, Right = 2, Down = 4, Up = 8;
    static constexpr float Threshold = 20.0f;
    static constexpr float Radius = 40.0f;

    platform::Ref<platform::ui::RectTransform> m_pointerBase;  // the base graphic
    platform::Ref<platform::ui::RectTransform> m_pointerTgt;   // the knob
    platform::Vector2 m_basePos;
    int m_pad = 0;

    void OnPointerDown(platform::ui::PointerEventData& eventData) override;
    void OnDrag(platform::ui::PointerEventData& eventData) override;
    void OnPointerUp(platform::ui::PointerEventData& eventData) override;

    void Serialize(platform::Archive& archive) override;

private:
    static void MoveTo(platform::ui::RectTransform* rect, platform::Vector2 screenPosition);
};

GB_ENUM_NAMES(PadCrossBtn::KIND, {"PAD_U", PadCrossBtn::KIND::PAD_U}, {"PAD_D", PadCrossBtn::KIND::PAD_D},
              {"PAD_R", PadCrossBtn::KIND::PAD_R}, {"PAD_L", PadCrossBtn::KIND::PAD_L});
