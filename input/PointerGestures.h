#pragma once

#include <cstdint>
#include <deque>

#include "platform/Input.h"
#include "platform/Serialization.h"
#include "platform/ui/EventSystem.h"

// Gesture detectors that views poll. Each sits on one control of a layout and
// hears that control's pointer events from the UI toolkit. Positions are
// screen pixels with y growing upwards.

// Tells whether the current drag is a flick and in which direction. Being a
// drag handler, its object takes the drags of the controls below it.
class JudgeFlick : public platform::SerializedComponent,
                   public platform::ui::IBeginDragHandler,
                   public platform::ui::IDragHandler,
                   public platform::ui::IEndDragHandler {
public:
    enum class eFlickDir : std::int32_t { None = 0, Up = 1, Down = 2, Left = 3, Right = 4, _Count = 5 };

    static constexpr std::int32_t ro_posMax = 10;        // positions kept
    static constexpr std::int32_t ro_checkFrame = 4;     // samples back the flick vector reaches
    static constexpr float ro_distanceRate = 0.001f;     // least length, per screen diagonal

    void OnBeginDrag(platform::ui::PointerEventData& eventData) override { OnBeginDrag(eventData.position); }
    void OnDrag(platform::ui::PointerEventData& eventData) override { OnDrag(eventData.position); }
    void OnEndDrag(platform::ui::PointerEventData&) override { OnEndDrag(); }
    // The same steps for a position alone.
    void OnBeginDrag(platform::Vector2 position);
    void OnDrag(platform::Vector2 position);
    void OnEndDrag() { m_posList.clear(); }

    // The direction of the vector from the newest position back to the one
    // `ro_checkFrame` samples earlier (so it points against the finger's
    // movement), or None with too few positions or too short a vector; on
    // the screen of the running engine.
    eFlickDir IsFlick() const;
    eFlickDir IsFlick(float screenWidth, float screenHeight) const;
    // The larger component decides; a tie counts as horizontal.
    static eFlickDir GetFlickDir(platform::Vector2 dir);

    const std::deque<platform::Vector2>& Positions() const { return m_posList; }

protected:
    void OnDestroy() override { m_posList.clear(); }

private:
    std::deque<platform::Vector2> m_posList;
};

// Tells whether the control has been held down long enough for a long press.
class CheckPressTime : public platform::SerializedComponent,
                       public platform::ui::IPointerDownHandler,
                       public platform::ui::IPointerUpHandler,
                       public platform::ui::IPointerExitHandler {
public:
    float m_longClickTime = 0.5f;  // layouts may set another

    void OnPointerDown(platform::ui::PointerEventData&) override { OnPointerDown(); }
    void OnPointerUp(platform::ui::PointerEventData&) override { OnPointerUp(); }
    void OnPointerExit(platform::ui::PointerEventData&) override { OnPointerExit(); }
    // A press; a second pointer on the control while one is down cancels it.
    void OnPointerDown();
    void OnPointerUp() { m_bPress = false; }
    void OnPointerExit() { m_bPress = false; }
    // One frame of `deltaTime` (scaled) seconds; the engine's frame step
    // calls it with the frame's delta time.
    void Update(float deltaTime);

    // Stays set after the release, until the next pointer-down.
    bool IsLongClick() const { return m_bLongClick; }

    void Serialize(platform::Archive& archive) override;

protected:
    void Update() override;

private:
    float m_time = 0.0f;
    bool m_bPress = false;
    bool m_bLongClick = false;
};

// Tells whether the pointer is over the control (or over one below it).
class OnMouseOver : public platform::SerializedComponent,
                    public platform::ui::IPointerEnterHandler,
                    public platform::ui::IPointerExitHandler {
public:
    void OnPointerEnter(platform::ui::PointerEventData&) override { OnPointerEnter(); }
    void OnPointerExit(platform::ui::PointerEventData&) override { OnPointerExit(); }
    void OnPointerEnter() { isover = true; }
    void OnPointerExit() { isover = false; }
    bool IsMouseOver() const { return isover; }

private:
    bool isover = false;
};
