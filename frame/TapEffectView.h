#pragma once

#include <string>
#include <vector>

#include "frame/ViewBase.h"
#include "frame/ViewLabel.h"
#include "platform/ui/Canvas.h"

// Plays a short animation wherever the user touches the screen. The effects
// are a pool without a limit: it starts with the layout's template, grows by
// a copy whenever all are busy, and never shrinks.
class TapEffectView : public ViewBase {
public:
    // The longest an effect waits for its animation to end.
    static constexpr float MaxEffectTime = 3.0f;

    std::string ResourceName() const override { return "UI/TapEffect"; }

    // Plays one effect at a screen position (pixels from the bottom-left).
    void TapEffect(platform::Vector2 pos);
    void LoadEnd() override;
    // Portrait: reference 1080 x 1920 matched on height; landscape:
    // 1920 x 1080 matched on width. No re-selection.
    void OnChangeScreenOrientation(SystemManager::ScreenOrientation screenOrientation, int selectLabel,
                                   int selectIndex) override;

    platform::ui::Canvas* Canvas() { return m_canvas.Get(); }
    platform::ui::CanvasScaler* CanvasScaler() { return m_canvasScaler.Get(); }
    // The effect template.
    platform::Animator* Animation() { return m_animation.Get(); }
    int IdleCount() const { return static_cast<int>(m_effectList.size()); }
    int EffectCount() const { return m_effectCount; }

private:
    std::vector<platform::Ref<platform::Animator>> m_effectList;  // idle effects, a stack
    int m_effectCount = 0;
    CachedControl<platform::ui::Canvas> m_canvas{this, Define::ViewLabel::TapEffect::Canvas};
    CachedControl<platform::ui::CanvasScaler> m_canvasScaler{this, Define::ViewLabel::TapEffect::CanvasScaler};
    CachedControl<platform::Animator> m_animation{this, Define::ViewLabel::TapEffect::Animation};
};
