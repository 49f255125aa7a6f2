#pragma once

#include <cstdint>
#include <deque>

#include "platform/Input.h"

// Gesture detectors that views poll. Each is attached to one control and is fed
// that control's pointer events by the UI toolkit. Positions are screen pixels
// with y growing upwards.

// Tells whether the current drag is a flick and in which direction.
class JudgeFlick {
public:
    enum class eFlickDir : std::int32_t { None = 0, Up = 1, Down = 2, Left = 3, Right = 4, _Count = 5 };

    static constexpr std::int32_t ro_posMax = 10;        // positions kept
    static constexpr std::int32_t ro_checkFrame = 4;     // samples back the flick vector reaches
    static constexpr float ro_distanceRate = 0.001f;     // least length, per screen diagonal

    void OnBeginDrag(platform::Vector2 position);
    void OnDrag(platform::Vector2 position);
    void OnEndDrag() { m_posList.clear(); }
    ~JudgeFlick() { m_posList.clear(); }

    // The direction of the vector from the newest position back to the one
    // `ro_checkFrame` samples earlier (so it points against the finger's
    // movement), or None with too few positions or too short a vector.
    eFlickDir IsFlick(float screenWidth, float screenHeight) const;
    // The larger component decides; a tie counts as horizontal.
    static eFlickDir GetFlickDir(platform::Vector2 dir);

    const std::deque<platform::Vector2>& Positions() const { return m_posList; }

private:
    std::deque<platform::Vector2> m_posList;
};

// Tells whether the control has been held down long enough for a long press.
class CheckPressTime {
public:
    float m_longClickTime = 0.5f;

    void OnPointerDown();
    void OnPointerUp() { m_bPress = false; }
    void OnPointerExit() { m_bPress = false; }
    // Every frame, with the frame's scaled elapsed time.
    void Update(float deltaTime);

    // Stays set after the release, until the next pointer-down.
    bool IsLongClick() const { return m_bLongClick; }

private:
    float m_time = 0.0f;
    bool m_bPress = false;
    bool m_bLongClick = false;
};

// Tells whether the pointer is over the control.
class OnMouseOver {
public:
    void OnPointerEnter() { isover = true; }
    void OnPointerExit() { isover = false; }
    bool IsMouseOver() const { return isover; }

private:
    bool isover = false;
};
