/*
 * Turns a pointer position into direction bits by its angle and distance from the pad's centre,
 * shows the matching arrow images and hands the bits to the emulator host; Release undoes both.
 */
#include "host/VPadUDRLGrp.h"

#include <cmath>

#include "host/GbEmulator.h"

namespace {

constexpr int Right = 1, Left = 2, Up = 4, Down = 8;

}  // namespace

void VPadUDRLGrp::SetPadKey(platform::Vector2 position)
{
    platform::ui::RectTransform* rect = m_rectTransform.Get();
    const platform::Vector2 centre = rect ? rect->TransformPoint({0, 0}) : platform::Vector2{};
    const float dx = position.x - centre.x, dy = position.y - centre.y;
    // From straight up, positive towards the right (screen y grows upwards).
    const float angle = std::atan2(dx, dy) * 180.0f / 3.1415927f;
    int bits = 0;
    // Inside the dead zone no bit is set, so the calls below let go of every direction.
    if (std::sqrt(dx * dx + dy * dy) > DeadZone) {
        // Neighbouring sectors overlap by 20 degrees: 45 gives Up and Right, 20 only Up. Straight
        // down may come out as 180 or -180, and both branches answer Down.
        if (angle >= 0) {
            if (angle < 55) bits |= Up;
            if (angle > 35 && angle < 145) bits |= Right;
            if (angle > 125) bits |= Down;
        } else {
            if (angle > -55) bits |= Up;
            if (angle > -145 && angle < -35) bits |= Left;
            if (angle < -125) bits |= Down;
        }
    }
    UpdatePadImage(bits);
    // Clearing first drops the previous direction; otherwise sliding from Up to Right would keep
    // Up held.
    GbEmulator::KeyUpTouchPad(AllDirections);
    GbEmulator::KeyDownTouchPad(bits);
}

void VPadUDRLGrp::UpdatePadImage(int padData)
{
    UpdateImage(m_upImg.Get(), (padData & Up) != 0);
    UpdateImage(m_downImg.Get(), (padData & Down) != 0);
    UpdateImage(m_rightImg.Get(), (padData & Right) != 0);
    UpdateImage(m_leftImg.Get(), (padData & Left) != 0);
}

void VPadUDRLGrp::UpdateImage(platform::ui::Image* image, bool flag)
{
    if (image && image->IsEnabled() != flag) image->SetEnabled(flag);
}

void VPadUDRLGrp::Release()
{
    GbEmulator::KeyUpTouchPad(AllDirections);
    UpdatePadImage(0);
}

void VPadUDRLGrp::Serialize(platform::Archive& ar)
{
    ar.Field("m_upImg", m_upImg);
    ar.Field("m_downImg", m_downImg);
    ar.Field("m_rightImg", m_rightImg);
    ar.Field("m_leftImg", m_leftImg);
}
