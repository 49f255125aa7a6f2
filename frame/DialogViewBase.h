#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "frame/ViewBase.h"
#include "frame/ViewLabel.h"
#include "platform/anim/Animation.h"

class GameScreenBase;

// The animated base of the dialog views (modal dialog, scrolling text dialog,
// pick-one list): the view enters with its clip "DialogIn" and leaves with
// "DialogOut", played on every in/out animation component (both
// orientations); the one of the current orientation tells whether it plays.
//
// The views are shared (one per type), so one dialog at a time may use one:
// a dialog screen claims its view before it starts and lets it go at its
// release; a second dialog waits for the claim before it starts.
class DialogViewBase : public ViewBase {
public:
    static constexpr const char* InClip = "DialogIn";
    static constexpr const char* OutClip = "DialogOut";

    // Every in/out animation component of the view (by default every copy of
    // the layout's InOutAnimation label).
    virtual std::vector<platform::Animation*> GetAnimation() { return m_inOutAnimation.All(); }
    // The one of the current orientation.
    virtual platform::Animation* GetNowAnimation() { return m_inOutAnimation.Get(); }
    // Shows the first frame of the in-animation.
    virtual void ResetAnim();
    virtual void PlayInAnim();
    virtual void PlayOutAnim();
    virtual bool IsPlayAnim();
    // Takes every listener off the view (the touches find none either).
    virtual void RemoveAllListeners() = 0;

    // True when `screen` holds the view now: it was free (or its holder is
    // gone) and is taken, or `screen` held it already.
    bool Claim(const GameScreenBase& screen);
    // Lets the view go when `screen` holds it.
    void Unclaim(const GameScreenBase& screen);
    bool IsClaimedBy(const GameScreenBase& screen) const;

protected:
    // The in/out animation components (the label has one number in every
    // dialog layout).
    CachedControl<platform::Animation> m_inOutAnimation{this, Define::ViewLabel::Dialog::InOutAnimation};

private:
    std::weak_ptr<GameScreenBase*> m_holder;
};

// The click listeners of a dialog view: functions of (label, index), each
// called in the order added.
template <class TLabel>
class DialogListeners {
public:
    using Listener = std::function<void(TLabel label, int index)>;
    // True for the first one (the view then hooks its buttons to the list).
    bool Add(Listener listener)
    {
        m_listeners.push_back(std::move(listener));
        return m_listeners.size() == 1;
    }
    void Clear() { m_listeners.clear(); }
    bool Empty() const { return m_listeners.empty(); }
    void Invoke(TLabel label, int index) const
    {
        const auto listeners = m_listeners;  // a listener may clear the list
        for (const auto& l : listeners)
            if (l) l(label, index);
    }

private:
    std::vector<Listener> m_listeners;
};
