#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frame/ViewBase.h"
#include "frame/ViewLabel.h"
#include "platform/ui/Graphic.h"

// The shared full-screen fade: one image whose colour it animates (smooth
// step). Screens fade in when they start and out when they end, and wait
// while IsFading().
class FadeView : public ViewBase {
public:
    // What to call when a fade ends or is cancelled: every function added,
    // in the order they were added.
    using FadeEndCallback = std::function<void()>;

    std::string ResourceName() const override { return "UI/Fade"; }

    bool IsFading() const { return m_fading; }
    // To the image's colour with alpha 0: the screen shows through.
    void FadeIn(float fadeTime, FadeEndCallback fadeEndCallback = {});
    // To the image's colour with alpha 1: the screen is covered.
    void FadeOut(float fadeTime, FadeEndCallback fadeEndCallback = {});
    // A fade to `color` over `fadeTime` seconds; a running fade ends first
    // (its callback is called) and the new one starts from the colour it
    // reached. A time of 0 or less sets the colour and calls back at once.
    void Fade(platform::Color color, float fadeTime, FadeEndCallback fadeEndCallback = {});
    // Ends the running fade where it is: calls the pending callback.
    void FadeEnd();
    platform::ui::Image* FadeImage() { return m_fadeImage.Get(); }

private:
    bool FadeUpdate();
    platform::Color CurrentColor();
    void SetColor(platform::Color color);
    // Takes the pending callbacks out and marks the fade not running before
    // calling them, so a callback may start the next fade.
    void EndAndCallBack();

    bool m_fading = false;
    float m_timer = 0;
    float m_fadeTime = 0;
    platform::Color m_fadeStartColor{0, 0, 0, 1};
    platform::Color m_fadeColor{0, 0, 0, 1};
    std::vector<FadeEndCallback> m_fadeEndCallback;
    int m_generation = 0;  // of the step that runs the fade; older steps finish
    CachedControl<platform::ui::Image> m_fadeImage{this, Define::ViewLabel::Fade::FadeImage};
};
