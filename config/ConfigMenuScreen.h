#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "frame/DescriptionView.h"
#include "frame/DialogScreen.h"
#include "frame/FadeView.h"
#include "frame/GameScreenBase.h"
#include "frame/MessageManager.h"
#include "frame/TextObject.h"

// Base of the configuration screens that are full-screen menus over a view
// of their own: bound with the shared fade view, they fade in at start and
// out at the end (0.4 s each) and wait on both fades; between the two the
// view is interactable and hands its clicks to the screen. `Screen` is the
// screen itself (its `View()` and `OnClick(label, index)`), `View` its view.
template <class Screen, class View>
class ConfigMenuScreen : public GameScreenBase {
protected:
    static constexpr float kFadeTime = 0.4f;

    std::vector<ViewType> GetBindViewList() override { return {ViewTypeOf<FadeView>(), ViewTypeOf<View>()}; }
    bool StartWait() override { return IsFading(); }
    void UpdateFirst() override
    {
        const std::shared_ptr<View>& view = Self().View();
        if (!view) return;
        view->SetInteractable(true);
        view->AddListener([this](typename View::Label label, int index) { Self().OnClick(label, index); });
    }
    void End() override
    {
        if (const std::shared_ptr<View>& view = Self().View()) {
            view->RemoveAllListeners();
            view->SetInteractable(false);
        }
        if (m_fadeView) m_fadeView->FadeOut(kFadeTime);
    }
    bool EndWait() override { return IsFading(); }
    void Release() override {}

    // The first steps of Start: opens the help line (`help` its first text),
    // takes the fade view and `view` from the screen's views and hands the
    // help line to the view. When the view's layout did not load nothing
    // could be shown or answered: a line on stderr names `what` and
    // `layout`, the screen closes and the answer is false.
    bool OpenView(std::shared_ptr<View>& view, std::shared_ptr<TextObject> help, const char* what, const char* layout)
    {
        m_descriptionWork = ViewBase::OpenDescription(this, std::move(help));
        m_fadeView = GetView<FadeView>();
        view = GetView<View>();
        if (!view || !view->Collection()) {
            std::fprintf(stderr, "error: %s closes: its layout \"%s\" is not loaded\n", what, layout);
            CloseScreen();
            return false;
        }
        view->SetDescriptionWork(m_descriptionWork);
        return true;
    }
    void FadeIn()
    {
        if (m_fadeView) m_fadeView->FadeIn(kFadeTime);
    }

    // A callback that runs `f` only while this screen exists.
    template <class F>
    std::function<void()> Alive(F f) const
    {
        return [token = Token(), f = std::move(f)]() mutable {
            if (!token.expired()) f();
        };
    }
    // A yes/no dialog over this screen with the text of `text` and no title;
    // `answered` gets whether the answer was yes, while this screen exists.
    void AskYesNo(MenuMessage::Label text, std::function<void(bool yes)> answered)
    {
        DialogScreen::CreateDialog(this, "", MessageManager::GetText(text), DialogButtonSet::YesNo,
                                   [token = Token(), answered = std::move(answered)](DialogButtonId answer) {
                                       if (!token.expired()) answered(answer == DialogButtonId::Positive);
                                   });
    }

    std::shared_ptr<FadeView> m_fadeView;
    std::shared_ptr<DescriptionSetTextWork> m_descriptionWork;

private:
    Screen& Self() { return static_cast<Screen&>(*this); }
    bool IsFading() const { return m_fadeView && m_fadeView->IsFading(); }
};
