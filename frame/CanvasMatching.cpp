/*
 * Fits layouts to the screen's shape and switches pictures by number. The scaler is looked up once
 * in Start, while the image is looked up on first use.
 */
#include "frame/CanvasMatching.h"

#include <algorithm>

#include "frame/SystemManager.h"

void AutoMatchWidthOrHeight::Start()
{
    m_canvasScaler = GetGameObject()->GetComponent<platform::ui::CanvasScaler>();
    UpdateScreen();
}

float AutoMatchWidthOrHeight::MatchFor(float a) const
{
    float m;
    // Landscape 16:9 (1.778) gives 0.444 / 1.002433, about 0.44. Portrait 9:16 (0.5625) gives 1 -
    // 0.1875 / 0.321875, about 0.42. Portrait reaches 1 at 3:4 or wider and falls to 0 as the
    // screen gets taller.
    if (m_mode == eMode::Landscape)
        m = std::clamp((a - 1.3333334f) / 1.002433f, 0.0f, 1.0f);
    else
        m = 1.0f - std::clamp((a - 0.75f) / -0.321875f, 0.0f, 1.0f);
    if (m_enableSwitchPortrait) m = 1.0f - m;
    return m;
}

void AutoMatchWidthOrHeight::UpdateScreen()
{
    const int w = SystemManager::GetScreenWidth(), h = SystemManager::GetScreenHeight();
    // A screen without area (a minimised window) has no aspect ratio.
    if (w <= 0 || h <= 0) return;
    platform::ui::CanvasScaler* scaler = m_canvasScaler.Get();
    if (!scaler) return;
    scaler->matchWidthOrHeight = MatchFor(static_cast<float>(w) / static_cast<float>(h));
}

void AutoMatchWidthOrHeight::Serialize(platform::Archive& ar)
{
    ar.Field("m_mode", m_mode);
    ar.Field("m_enableSwitchPortrait", m_enableSwitchPortrait);
}

platform::ui::Image* SpriteList::Image()
{
    // An empty cache is looked up again on the next call, so an image added later is still found.
    if (!m_looked || !m_imageCache) {
        m_imageCache = GetGameObject()->GetComponent<platform::ui::Image>();
        m_looked = true;
    }
    return m_imageCache.Get();
}

void SpriteList::SetSprite(int index)
{
    if (index < 0 || index >= SpriteCount()) return;
    if (platform::ui::Image* image = Image()) image->sprite = m_sprites[static_cast<std::size_t>(index)];
}

void SpriteList::Serialize(platform::Archive& ar) { ar.Field("m_sprites", m_sprites); }
