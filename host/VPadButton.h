#pragma once

#include <memory>

#include "host/VPadButtonBits.h"
#include "platform/Serialization.h"
#include "platform/Texture.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

// A button of the virtual pad with a released and a pressed picture: a
// pointer going down on it presses its touch bit; the pointer leaving it,
// the pointer's release or the button being disabled lets go. A second press
// while held, or a release while not held, changes nothing. The image on its
// object shows the picture of the held state.
class VPadButton : public platform::SerializedComponent,
                   public platform::ui::IPointerDownHandler,
                   public platform::ui::IPointerUpHandler,
                   public platform::ui::IPointerExitHandler {
public:
    using eButtonType = VPadButtonType;

    eButtonType m_buttonType = eButtonType::Button_A;
    std::shared_ptr<platform::Sprite> m_upSprite;
    std::shared_ptr<platform::Sprite> m_downSprite;

    void OnPointerDown(platform::ui::PointerEventData&) override { UpdateButton(true); }
    void OnPointerUp(platform::ui::PointerEventData&) override { UpdateButton(false); }
    void OnPointerExit(platform::ui::PointerEventData&) override { UpdateButton(false); }

    // Presses or lets go, when that changes the held state; then the picture.
    void UpdateButton(bool isPress);
    // The pressed picture while held, else the released one.
    void UpdateImage();
    bool IsPress() const { return m_isPress; }
    int ButtonBit() const { return m_buttonBit; }
    platform::ui::Image* Image() const { return m_image.Get(); }

    void Serialize(platform::Archive& archive) override;

protected:
    void Awake() override;
    void OnDisable() override { UpdateButton(false); }

private:
    int m_buttonBit = 0;
    platform::Ref<platform::ui::Image> m_image;
    bool m_isPress = false;
};
