#pragma once

// Touches on the headless back end at screen points (pixels from the
// bottom-left corner, as the screen counts them). Each step is followed by
// frames that the fixture runs its own way (`frames(n)`: asserting each one,
// or stopping once the run has ended).
#include <functional>
#include <utility>

#include <gtest/gtest.h>

#include "platform/HeadlessBackend.h"
#include "platform/ui/RectTransform.h"

// The centre of a control on the screen.
inline platform::Vector2 CentreOf(const platform::Component* control)
{
    const platform::Rect r = platform::ui::RectOf(control)->WorldRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
}

class Fingers {
public:
    using RunFrames = std::function<void(int)>;

    Fingers(platform::HeadlessBackend& backend, RunFrames frames) : m_backend(backend), m_frames(std::move(frames)) {}

    // A finger put down, moved or lifted, then one frame.
    void Down(int finger, platform::Vector2 p)
    {
        m_backend.TouchDown(finger, p.x, p.y);
        m_frames(1);
    }
    void Move(int finger, platform::Vector2 p)
    {
        m_backend.TouchMove(finger, p.x, p.y);
        m_frames(1);
    }
    void Up(int finger, platform::Vector2 p)
    {
        m_backend.TouchUp(finger, p.x, p.y);
        m_frames(1);
    }
    // Down for `hold` frames, then up for one.
    void Tap(platform::Vector2 p, int finger = 0, int hold = 1)
    {
        m_backend.TouchDown(finger, p.x, p.y);
        m_frames(hold);
        m_backend.TouchUp(finger, p.x, p.y);
        m_frames(1);
    }
    // A tap at the centre of a control.
    void Tap(const platform::Component* control, int finger = 0, int hold = 1)
    {
        ASSERT_NE(control, nullptr);
        Tap(CentreOf(control), finger, hold);
    }
    // Down at `from`, moved to `to` in `steps` moves (one a frame), lifted there.
    void Drag(platform::Vector2 from, platform::Vector2 to, int steps = 1, int finger = 0)
    {
        m_backend.TouchDown(finger, from.x, from.y);
        m_frames(1);
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            m_backend.TouchMove(finger, from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
            m_frames(1);
        }
        m_backend.TouchUp(finger, to.x, to.y);
        m_frames(1);
    }

private:
    platform::HeadlessBackend& m_backend;
    RunFrames m_frames;
};
