#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "frame/DialogViewBase.h"
#include "frame/GameScreenBase.h"

// What the three dialog screens (modal dialog, scrolling text dialog,
// pick-one list) share: they bind their one view, wait before they start
// while another dialog holds that shared view, play "DialogIn", take input,
// close after the chosen control's animation, play "DialogOut" on the way
// out, and let the view go at their release. A dialog killed without its end
// phase also takes its listeners off the view and leaves it not interactable
// there, so the view never reports to a screen that is gone.
//
// A dialog whose layout did not load cannot be shown nor answered by the
// user: it says so on stderr and closes at once with the answer the caller
// can least misread (AnswerWithoutLayout: the back or negative answer where
// the dialog has one, else its only answer), so it never holds the shared
// view and the dialogs after it come up as usual.
class DialogScreenBase : public GameScreenBase {
protected:
    explicit DialogScreenBase(ViewType viewType) : m_viewType(viewType) {}

    std::vector<ViewType> GetBindViewList() override { return {m_viewType}; }
    bool LoadWait() override;
    bool StartWait() override;
    void End() override;
    bool EndWait() override;
    void Release() override;

    // Takes the bound view for this dialog (the start step calls it and
    // stops when it gives none). A view without its layout gives none: the
    // dialog has then answered (AnswerWithoutLayout) and is closing.
    DialogViewBase* TakeView();
    // Sets the answer of a dialog whose layout is missing.
    virtual void AnswerWithoutLayout() {}
    DialogViewBase* TakenView() const { return m_view.get(); }
    // Release work while the view is still this dialog's (before it is hidden).
    virtual void ReleaseView() {}
    // An end callback that closes this screen, when it still exists.
    std::function<void()> CloseCallback();

private:
    ViewType m_viewType;
    std::shared_ptr<DialogViewBase> m_view;
};
