#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Serialization.h"
#include "platform/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

// Sets, every frame, how far the canvas scaler on its object follows the
// screen's width or its height, from the screen's aspect ratio, so that one
// layout fits screens from 4:3 to very tall ones.
class AutoMatchWidthOrHeight : public platform::SerializedComponent {
public:
    enum class eMode : std::int32_t { Portrait = 0, Landscape = 1 };

    eMode m_mode = eMode::Portrait;
    bool m_enableSwitchPortrait = false;

    // Landscape: (a - 4:3) / 1.002433 clamped to 0..1; portrait: 1 - the
    // clamp of (a - 3:4) / -0.321875; inverted when m_enableSwitchPortrait.
    // A screen without height (or width) leaves the match as it is.
    void UpdateScreen();
    void EnableSwitchPortrait() { m_enableSwitchPortrait = true; }
    // The match for an aspect ratio (width / height), as UpdateScreen sets it.
    float MatchFor(float aspect) const;
    platform::ui::CanvasScaler* CanvasScaler() const { return m_canvasScaler.Get(); }

    void Serialize(platform::Archive& archive) override;

protected:
    void Start() override;
    void Update() override { UpdateScreen(); }

private:
    platform::Ref<platform::ui::CanvasScaler> m_canvasScaler;
};

// A fixed list of pictures next to an image, of which views show one by number.
class SpriteList : public platform::SerializedComponent {
public:
    std::vector<std::shared_ptr<platform::Sprite>> m_sprites;

    const std::vector<std::shared_ptr<platform::Sprite>>& Sprites() const { return m_sprites; }
    int SpriteCount() const { return static_cast<int>(m_sprites.size()); }
    platform::ui::Image* Image();
    // Shows picture `index` when 0 <= index < SpriteCount and there is an
    // image; otherwise nothing changes.
    void SetSprite(int index);

    void Serialize(platform::Archive& archive) override;

private:
    platform::Ref<platform::ui::Image> m_imageCache;
    bool m_looked = false;
};

GB_ENUM_NAMES(AutoMatchWidthOrHeight::eMode, {"Portrait", AutoMatchWidthOrHeight::eMode::Portrait},
              {"Landscape", AutoMatchWidthOrHeight::eMode::Landscape});
