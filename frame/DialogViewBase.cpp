/*
 * Plays the dialog clips and keeps the claim that lets one screen at a time use the shared view.
 * Clips start on every component, but only the current orientation's tells whether they still
 * play.
 */
#include "frame/DialogViewBase.h"

#include "frame/GameScreenBase.h"

void DialogViewBase::ResetAnim()
{
    for (platform::Animation* a : GetAnimation()) a->Sample(InClip, 0);
}

void DialogViewBase::PlayInAnim()
{
    for (platform::Animation* a : GetAnimation()) a->Play(InClip);
}

void DialogViewBase::PlayOutAnim()
{
    for (platform::Animation* a : GetAnimation()) a->Play(OutClip);
}

bool DialogViewBase::IsPlayAnim()
{
    platform::Animation* a = GetNowAnimation();
    return a && a->IsPlaying();
}

bool DialogViewBase::IsClaimedBy(const GameScreenBase& screen) const
{
    auto holder = m_holder.lock();
    return holder && *holder == &screen;
}

bool DialogViewBase::Claim(const GameScreenBase& screen)
{
    auto holder = m_holder.lock();
    // Repeated calls by the holder stay true, so LoadWait can ask again; a holder that is gone no
    // longer blocks.
    if (holder && *holder) return *holder == &screen;
    m_holder = screen.Token();
    return true;
}

void DialogViewBase::Unclaim(const GameScreenBase& screen)
{
    if (IsClaimedBy(screen)) m_holder.reset();
}
