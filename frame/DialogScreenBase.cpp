/*
 * Runs the common life cycle of the dialog screens: LoadWait claims the view, TakeView keeps it
 * once its layout is there, StartWait and EndWait follow its clips, and Release hides it and gives
 * up the claim.
 */
#include "frame/DialogScreenBase.h"

#include <cstdio>

bool DialogScreenBase::LoadWait()
{
    auto view = std::dynamic_pointer_cast<DialogViewBase>(GetView(m_viewType));
    // A missing view does not hold the screen here; TakeView then answers and closes it.
    return view && !view->Claim(*this);
}

DialogViewBase* DialogScreenBase::TakeView()
{
    auto view = std::dynamic_pointer_cast<DialogViewBase>(GetView(m_viewType));
    if (!view || !view->Collection()) {
        std::fprintf(stderr, "error: the dialog layout \"%s\" is not loaded: the dialog closes at once\n",
                     view ? view->ResourceName().c_str() : "?");
        AnswerWithoutLayout();
        CloseScreen();
        return nullptr;
    }
    m_view = std::move(view);
    return m_view.get();
}

bool DialogScreenBase::StartWait() { return m_view && m_view->IsPlayAnim(); }

void DialogScreenBase::End()
{
    if (!m_view) return;
    m_view->RemoveAllListeners();
    m_view->SetInteractable(false);
    m_view->PlayOutAnim();
}

bool DialogScreenBase::EndWait() { return m_view && m_view->IsPlayAnim(); }

void DialogScreenBase::Release()
{
    auto bound = std::dynamic_pointer_cast<DialogViewBase>(GetView(m_viewType));
    if (!bound) return;
    // A dialog whose layout was missing may hold the claim without having taken the view; it skips
    // the hiding but still gives up the claim.
    if (m_view && bound->IsClaimedBy(*this)) {
        ReleaseView();
        m_view->RemoveAllListeners();
        m_view->SetInteractable(false);
        m_view->SetActive(false);
    }
    bound->Unclaim(*this);
}

std::function<void()> DialogScreenBase::CloseCallback()
{
    std::weak_ptr<GameScreenBase*> self = Token();
    return [self] {
        if (auto s = self.lock(); s && *s) (*s)->CloseScreen();
    };
}
