/*
 * Fades the view's image to a target colour and calls back at the end. FadeIn and FadeOut pick the
 * target alpha, Fade ends a running fade and registers an update step, and FadeUpdate moves the
 * colour until the time is up. m_generation ties each step to its fade, so an old step cannot
 * drive a newer one.
 */
#include "frame/FadeView.h"

#include <algorithm>

#include "platform/Time.h"

platform::Color FadeView::CurrentColor()
{
    platform::ui::Image* image = FadeImage();
    return image ? image->color : m_fadeColor;
}

void FadeView::SetColor(platform::Color color)
{
    if (platform::ui::Image* image = FadeImage()) image->color = color;
}

void FadeView::FadeIn(float fadeTime, FadeEndCallback fadeEndCallback)
{
    platform::Color c = CurrentColor();
    c.a = 0;
    Fade(c, fadeTime, std::move(fadeEndCallback));
}

void FadeView::FadeOut(float fadeTime, FadeEndCallback fadeEndCallback)
{
    platform::Color c = CurrentColor();
    c.a = 1;
    Fade(c, fadeTime, std::move(fadeEndCallback));
}

void FadeView::EndAndCallBack()
{
    // The list is emptied and m_fading cleared before the calls, because a callback may start a
    // fade that sets both again.
    std::vector<FadeEndCallback> callbacks = std::move(m_fadeEndCallback);
    m_fadeEndCallback.clear();
    m_fading = false;
    for (auto& cb : callbacks)
        if (cb) cb();
}

void FadeView::Fade(platform::Color color, float fadeTime, FadeEndCallback fadeEndCallback)
{
    // A running fade ends where it is (also one its own callback started).
    while (m_fading) {
        ++m_generation;  // its step finishes on its next run without touching the image
        EndAndCallBack();
    }
    m_fadeColor = color;
    if (fadeEndCallback) m_fadeEndCallback.push_back(std::move(fadeEndCallback));
    if (fadeTime > 0) {
        m_fading = true;
        m_fadeTime = fadeTime;
        m_fadeStartColor = CurrentColor();
        m_timer = 0;
        const int generation = ++m_generation;
        AddUpdateFunc([this, generation] { return generation != m_generation || FadeUpdate(); });
        return;
    }
    // A zero or negative time jumps to the target and calls back before Fade returns.
    SetColor(m_fadeColor);
    m_timer = 0;
    m_fadeTime = 0;
    EndAndCallBack();
}

// Ends the fade early: the image keeps its current colour instead of jumping to the target.
void FadeView::FadeEnd()
{
    if (m_fadeEndCallback.empty() && !m_fading) return;
    EndAndCallBack();
}

bool FadeView::FadeUpdate()
{
    if (!m_fading) return true;
    m_timer += platform::Time::DeltaTime();
    if (m_timer < m_fadeTime) {
        const float t = std::clamp(m_timer / m_fadeTime, 0.0f, 1.0f);
        // Eases in and out: 0.5 s into a 2 s fade gives t = 0.25 and s = 0.15625, so an alpha
        // going from 0 to 1 stands near 0.16.
        const float s = t * t * (3 - 2 * t);
        auto mix = [s](float a, float b) { return a * (1 - s) + b * s; };
        SetColor({mix(m_fadeStartColor.r, m_fadeColor.r), mix(m_fadeStartColor.g, m_fadeColor.g),
                  mix(m_fadeStartColor.b, m_fadeColor.b), mix(m_fadeStartColor.a, m_fadeColor.a)});
        return false;
    }
    SetColor(m_fadeColor);
    EndAndCallBack();  // a fade the callback starts adds a step of its own
    return true;
}
