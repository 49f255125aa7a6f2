/*
 * Turns raw pointer events into flicks and long presses that views can poll. JudgeFlick keeps a
 * short trail of drag positions and judges its newest part on request, so it must be asked before
 * the end of the drag empties the trail. CheckPressTime adds up frame times while a press lasts.
 */
#include "input/PointerGestures.h"

#include <cmath>

#include "platform/Screen.h"
#include "platform/Time.h"

void JudgeFlick::OnBeginDrag(platform::Vector2 position)
{
    m_posList.clear();
    m_posList.push_back(position);
}

void JudgeFlick::OnDrag(platform::Vector2 position)
{
    m_posList.push_back(position);
    if (m_posList.size() > static_cast<std::size_t>(ro_posMax))
        m_posList.pop_front();
}

JudgeFlick::eFlickDir JudgeFlick::IsFlick() const
{
    return IsFlick(static_cast<float>(platform::Screen::Width()), static_cast<float>(platform::Screen::Height()));
}

JudgeFlick::eFlickDir JudgeFlick::IsFlick(float screenWidth, float screenHeight) const
{
    const std::size_t n = m_posList.size();
    // Five positions are needed, because the vector spans four steps; with ten stored it runs from
    // index 9 back to index 5.
    if (n <= static_cast<std::size_t>(ro_checkFrame))
        return eFlickDir::None;
    const float diag = std::hypot(screenWidth, screenHeight);
    const platform::Vector2 older = m_posList[n - 1 - ro_checkFrame];
    const platform::Vector2 newest = m_posList[n - 1];
    // Older minus newest: a finger moving from x 100 to x 140 gives -40, reported as Left.
    const platform::Vector2 v{older.x - newest.x, older.y - newest.y};
    const float length = std::hypot(v.x, v.y);
    if (length <= 0.0f)
        return eFlickDir::None;
    // A screen without size sets no least length.
    if (diag > 0.0f && length / diag < ro_distanceRate)
        return eFlickDir::None;
    return GetFlickDir(v);
}

JudgeFlick::eFlickDir JudgeFlick::GetFlickDir(platform::Vector2 dir)
{
    if (std::hypot(dir.x, dir.y) == 0.0f)
        return eFlickDir::None;
    if (std::fabs(dir.x) >= std::fabs(dir.y))
        return dir.x >= 0.0f ? eFlickDir::Right : eFlickDir::Left;
    return dir.y >= 0.0f ? eFlickDir::Up : eFlickDir::Down;
}

void CheckPressTime::OnPointerDown()
{
    if (m_bPress) {
        // A second pointer cancels the press.
        m_bPress = false;
        return;
    }
    m_bPress = true;
    m_bLongClick = false;
    m_time = 0.0f;
}

void CheckPressTime::Update(float deltaTime)
{
    // Time stops counting once the long press is reached, and the flag survives release until a
    // new press starts.
    if (!m_bPress || m_bLongClick)
        return;
    m_time += deltaTime;
    if (m_longClickTime <= m_time)
        m_bLongClick = true;
}

void CheckPressTime::Update() { Update(platform::Time::DeltaTime()); }

void CheckPressTime::Serialize(platform::Archive& ar) { ar.Field("m_longClickTime", m_longClickTime); }
