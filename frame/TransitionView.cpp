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
    using O = SystemManager::ScreenOrientation;
    if (orientation == O::Landscape) {
        if (!m_iconL) m_iconL = GetComponent<SpriteList>(kIcon, LayoutOrientation::Landscape);
        return m_iconL.Get();
    }
    if (orientation == O::Portrait) {
        if (!m_iconP) m_iconP = GetComponent<SpriteList>(kIcon, LayoutOrientation::Portrait);
        return m_iconP.Get();
    }
    return nullptr;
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
    using O = SystemManager::ScreenOrientation;
    if (orientation == O::Landscape) {
        if (!m_animL) m_animL = GetComponent<platform::Animator>(kAnim, LayoutOrientation::Landscape);
        return m_animL.Get();
    }
    if (orientation == O::Portrait) {
        if (!m_animP) m_animP = GetComponent<platform::Animator>(kAnim, LayoutOrientation::Portrait);
        return m_animP.Get();
    }
    return nullptr;
}

const std::vector<platform::Animator*>& TransitionView::Anim()
{
    if (!m_lookedAnims && Collection()) {
        m_anim = GetComponents<platform::Animator>(kAnim);
        m_lookedAnims = true;
    }
    return m_anim;
}
