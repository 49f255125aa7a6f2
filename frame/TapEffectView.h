#pragma once

#include <string>
#include <vector>

#include "frame/ViewBase.h"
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

    platform::ui::Canvas* Canvas();
    platform::ui::CanvasScaler* CanvasScaler();
    platform::Animator* Animation();
    int IdleCount() const { return static_cast<int>(m_effectList.size()); }
    int EffectCount() const { return m_effectCount; }

private:
    std::vector<platform::Ref<platform::Animator>> m_effectList;  // idle effects, a stack
    int m_effectCount = 0;
    platform::Ref<platform::ui::Canvas> m_canvas;
    platform::Ref<platform::ui::CanvasScaler> m_scaler;
    platform::Ref<platform::Animator> m_animation;
};
