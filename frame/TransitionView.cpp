#include "frame/TransitionView.h"

#include <algorithm>

void TransitionView::Play(bool black)
{
    // A cover that is already as asked (the screen was never covered, say,
    // when a game is opened without the title selection) has nothing to
    // play, and nothing to wait for.
    const std::vector<platform::Animator*>& anims = m_anim.All();
    if (!anims.empty() &&
        std::all_of(anims.begin(), anims.end(), [black](platform::Animator* a) { return a && a->GetBool("Black") == black; })) {
        m_playAnim = false;
        return;
    }
    m_playAnim = true;
    PlayAnimator_SetBool(GetComponents(m_anim.Label(), -1), "Black", black, [this] { m_playAnim = false; });
}

void TransitionView::SetIcon(int icon)
{
    for (auto o : {SystemManager::ScreenOrientation::Landscape, SystemManager::ScreenOrientation::Portrait})
        if (SpriteList* list = GetIconImage(o)) list->SetSprite(icon);  // it ignores numbers it lacks
}
