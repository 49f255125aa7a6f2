#pragma once

#include "platform/Serialization.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

// The direction cross of the virtual pad. A pointer that goes down on it or
// drags over it presses the directions of its angle from the cross's centre
// (measured from straight up, towards the right; 45 degrees either side of a
// diagonal press both of its directions, 24 pixels around the centre press
// none); the pointer's release, or the cross being disabled, lets go of all
// four. The directions go to the emulator host as touch bits (Right 1,
// Left 2, Up 4, Down 8), and each held direction shows its highlight image.
class VPadUDRLGrp : public platform::SerializedComponent,
                    public platform::ui::IPointerDownHandler,
                    public platform::ui::IDragHandler,
                    public platform::ui::IPointerUpHandler {
public:
    static constexpr float DeadZone = 24.0f;  // pixels from the centre that press nothing
    static constexpr int AllDirections = 15;

    platform::Ref<platform::ui::Image> m_upImg;
    platform::Ref<platform::ui::Image> m_downImg;
    platform::Ref<platform::ui::Image> m_rightImg;
    platform::Ref<platform::ui::Image> m_leftImg;

    void OnPointerDown(platform::ui::PointerEventData& eventData) override { SetPadKey(eventData.position); }
    void OnDrag(platform::ui::PointerEventData& eventData) override { SetPadKey(eventData.position); }
    void OnPointerUp(platform::ui::PointerEventData&) override { Release(); }

    // The directions of a pointer at `position` (screen pixels): the held
    // directions are replaced by them.
    void SetPadKey(platform::Vector2 position);
    // Shows each highlight exactly when its direction bit is set.
    void UpdatePadImage(int padData);
    // Shows or hides one image, only when that changes anything.
    static void UpdateImage(platform::ui::Image* image, bool flag);

    platform::ui::RectTransform* RectTransform() const { return m_rectTransform.Get(); }

    void Serialize(platform::Archive& archive) override;

protected:
    void Awake() override { m_rectTransform = platform::ui::RectOf(this); }
    void OnDisable() override { Release(); }

private:
    // Lets go of all four directions and hides their highlights.
    void Release();

    platform::Ref<platform::ui::RectTransform> m_rectTransform;
};
