#include "frame/TransitionView.h"

namespace {
constexpr int kAnim = static_cast<int>(Define::ViewLabel::Transition::Anim);
constexpr int kIcon = static_cast<int>(Define::ViewLabel::Transition::IconImage);
}  // namespace

void TransitionView::Play(bool black)
{
    m_playAnim = true;
    PlayAnimator_SetBool(GetComponents(kAnim, -1), "Black", black, [this] { m_playAnim = false; });
}

void TransitionView::SetIcon(int icon)
{
    for (auto o : {SystemManager::ScreenOrientation::Landscape, SystemManager::ScreenOrientation::Portrait})
        if (SpriteList* list = GetIconImage(o)) list->SetSprite(icon);  // it ignores numbers it lacks
}

SpriteList* TransitionView::GetIconImage(SystemManager::ScreenOrientation orientation)
{
    return CachedControl(kIcon, orientation, m_iconL, m_iconP);
}

const std::vector<SpriteList*>& TransitionView::IconImage()
{
    if (!m_lookedIcons && Collection()) {
        m_iconImage = GetComponents<SpriteList>(kIcon);
        m_lookedIcons = true;
    }
    return m_iconImage;
}

platform::Animator* TransitionView::GetAnim(SystemManager::ScreenOrientation orientation)
{
    return CachedControl(kAnim, orientation, m_animL, m_animP);
}

const std::vector<platform::Animator*>& TransitionView::Anim()
{
    if (!m_lookedAnims && Collection()) {
        m_anim = GetComponents<platform::Animator>(kAnim);
        m_lookedAnims = true;
    }
    return m_anim;
}
