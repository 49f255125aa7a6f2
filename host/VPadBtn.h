#pragma once

#include "host/VPadButtonBits.h"
#include "platform/Serialization.h"
#include "platform/ui/EventSystem.h"

// A button of the virtual pad with one picture: a pointer going down on it
// presses its touch bit, the pointer's release (wherever it is then) or the
// button being disabled lets go of it. A pointer leaving the button keeps it
// held.
class VPadBtn : public platform::SerializedComponent,
                public platform::ui::IPointerDownHandler,
                public platform::ui::IPointerUpHandler {
public:
    using eButtonType = VPadButtonType;

    eButtonType m_buttonType = eButtonType::Button_A;

    void OnPointerDown(platform::ui::PointerEventData& eventData) override;
    void OnPointerUp(platform::ui::PointerEventData& eventData) override;
    // The touch bit (0 until the button wakes, and for a type outside the four).
    int ButtonBit() const { return m_buttonBit; }

    void Serialize(platform::Archive& archive) override;

protected:
    void Awake() override { m_buttonBit = VPadTouchBit(m_buttonType); }
    void OnDisable() override;

private:
    int m_buttonBit = 0;
};
