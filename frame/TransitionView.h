#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame/CanvasMatching.h"
#include "frame/ViewBase.h"
#include "frame/ViewLabel.h"

// The black cover between the title selection and the game screen, with the
// icon of the chosen title. Its animators (one per arrangement) have a bool
// "Black": true covers the screen, false uncovers it.
class TransitionView : public ViewBase {
public:
    // The sprite number of each title's icon in the icon lists.
    enum class Icon : std::int32_t { Zolt1 = 0, Zolt2 = 1, Zolt3 = 2, _Count = 3 };

    std::string ResourceName() const override { return "UI/Transition"; }

    void PlayOutAnimation() { Play(true); }
    void PlayInAnimation() { Play(false); }
    // From a cover or uncover until its animation has played through (at
    // most 3 seconds).
    bool IsPlayAnimation() const { return m_playAnim; }
    // Shows icon `icon` on both icon lists; a number a list lacks leaves it.
    void SetIcon(int icon);

    SpriteList* GetIconImage(SystemManager::ScreenOrientation orientation) { return m_iconImage.Get(orientation); }
    SpriteList* GetIconImage() { return m_iconImage.Get(); }
    const std::vector<SpriteList*>& IconImage() { return m_iconImage.All(); }
    platform::Animator* GetAnim(SystemManager::ScreenOrientation orientation) { return m_anim.Get(orientation); }
    platform::Animator* GetAnim() { return m_anim.Get(); }
    const std::vector<platform::Animator*>& Anim() { return m_anim.All(); }

private:
    void Play(bool black);

    bool m_playAnim = false;
    CachedControl<SpriteList> m_iconImage{this, Define::ViewLabel::Transition::IconImage};
    CachedControl<platform::Animator> m_anim{this, Define::ViewLabel::Transition::Anim};
};
