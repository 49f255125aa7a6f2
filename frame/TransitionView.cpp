#include "frame/TransitionView.h"

void TransitionView::Play(bool black)
{
    m_playAnim = true;
    PlayAnimator_SetBool(GetComponents(m_anim.Label(), -1), "Black", black, [this] { m_playAnim = false; });
}

void TransitionView::SetIcon(int icon)
{
    for (auto o : {SystemManager::ScreenOrientation::Landscape, SystemManager::ScreenOrientation::Portrait})
        if (SpriteList* list = GetIconImage(o)) list->SetSprite(icon);  // it ignores numbers it lacks
}
