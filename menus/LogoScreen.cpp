/*
 * Steps the boot pictures as a state machine driven from Update. In a typical stage the In state
 * waits for the fade-in and loads the timer, the middle state counts it down and starts the
 * fade-out, and the Out state waits for black before it puts up the next picture. Clicks and keys
 * come through the view's listener and just set the skip flag, which a later Update acts on.
 */
#include "menus/LogoScreen.h"

#include "frame/ConstParams.h"
#include "menus/MainTitleScreen.h"
#include "platform/Time.h"

namespace Logo = ConstParams::Logo;
using Image = LogoView::ImageType;

void LogoScreen::Start()
{
    m_fadeView = GetView<FadeView>();
    m_logoView = GetView<LogoView>();
    if (m_fadeView) m_fadeView->SetActive(true);
    if (m_logoView) m_logoView->SetActive(true);
    if (m_fadeView) m_fadeView->Fade({0, 0, 0, 1}, 0);
    if (m_logoView) m_logoView->SetImage(Image::LogoTarm);
    m_state = State::LogoTarmIn;
    FadeIn();
}

void LogoScreen::UpdateFirst()
{
    if (!m_logoView) return;
    m_logoView->SetInteractable(true);
    m_logoView->AddListener([this](LogoView::Label label, int index) { OnClick(label, index); });
}

void LogoScreen::OnClick(LogoView::Label label, int)
{
    if (label == LogoView::Label::SkipButton) m_skip = true;
}

// Without a fade view a fade counts as done, so the stages still advance instead of waiting for
// good.
bool LogoScreen::IsFadeDone() const { return !m_fadeView || !m_fadeView->IsFading(); }

void LogoScreen::FadeIn()
{
    if (m_fadeView) m_fadeView->FadeIn(Logo::FadeTime);
}

void LogoScreen::FadeOut()
{
    if (m_fadeView) m_fadeView->FadeOut(m_skip ? Logo::SkipFadeTime : Logo::FadeTime);
}

bool LogoScreen::CountDown()
{
    m_timer -= platform::Time::DeltaTime();
    return m_timer <= 0 || m_skip;
}

void LogoScreen::NextStage(Image type, State state)
{
    if (m_logoView) m_logoView->SetImage(type);
    FadeIn();
    m_state = state;
}

void LogoScreen::Update()
{
    // A stage that fades in forgets a skip when its fade-in ends.
    auto shown = [this](float time, State next) {
        if (!IsFadeDone()) return;
        // Cleared here and not at the fade-out, because LogoTarmOut still reads the flag. A skip
        // in LogoTarm gives a short fade-out, leads to CautionIn and is dropped when that fade-in
        // ends, so the caution gets its full WaitTimeCaution unless it is skipped itself.
        m_skip = false;
        m_timer = time;
        m_state = next;
    };
    auto held = [this](State next) {
        if (!CountDown()) return;
        FadeOut();
        m_state = next;
    };
    switch (m_state) {
    case State::LogoTarmIn: shown(Logo::WaitTime, State::LogoTarm); break;
    case State::LogoTarm: held(State::LogoTarmOut); break;
    case State::LogoTarmOut:
        // A click while this fade-out runs still sets the flag, so it too leads straight to the
        // caution.
        if (!IsFadeDone()) break;
        // A skip of the publisher's logo leaves the developer's out.
        if (m_skip)
            NextStage(Image::Caution, State::CautionIn);
        else
            NextStage(Image::LogoVelkin, State::LogoVelkinIn);
        break;
    case State::LogoVelkinIn: shown(Logo::WaitTime, State::LogoVelkin); break;
    case State::LogoVelkin: held(State::LogoVelkinOut); break;
    case State::LogoVelkinOut:
        if (IsFadeDone()) NextStage(Image::Caution, State::CautionIn);
        break;
    case State::CautionIn: shown(Logo::WaitTimeCaution, State::Caution); break;
    case State::Caution: held(State::CautionOut); break;
    case State::CautionOut:
        if (!IsFadeDone()) break;
        if (m_logoView) m_logoView->SetImage(Image::None);
        // End is set before the change of screen, so a further Update cannot ask for a second main
        // title.
        m_state = State::End;
        ChangeScreen(std::make_shared<MainTitleScreen>());
        break;
    case State::End: break;
    // Nothing leads into the heads-up and guideline stages.
    case State::HeadsUpIn: shown(Logo::WaitTime, State::HeadsUp); break;
    case State::HeadsUp: held(State::HeadsUpOut); break;
    case State::HeadsUpOut:
        if (IsFadeDone()) NextStage(Image::LogoTarm, State::LogoTarmIn);
        break;
    case State::GuidelineInWait:
        // The skip flag does not end this wait.
        m_timer -= platform::Time::DeltaTime();
        if (m_timer > 0) break;
        if (m_logoView) m_logoView->SetGuidelineText();
        // The guideline has no picture of its own: its text sits in the caution picture, so
        // GuidelineOut has to put the caution text back.
        NextStage(Image::Caution, State::GuidelineIn);
        break;
    case State::GuidelineIn: shown(Logo::WaitTimeGuideline, State::Guideline); break;
    case State::Guideline:
        // Nor does it end the guideline early.
        m_timer -= platform::Time::DeltaTime();
        if (m_timer > 0) break;
        FadeOut();
        m_state = State::GuidelineOut;
        break;
    case State::GuidelineOut:
        if (!IsFadeDone()) break;
        if (m_logoView) m_logoView->SetCautionText();
        NextStage(Image::LogoTarm, State::LogoTarmIn);
        break;
    }
}

void LogoScreen::End()
{
    // The fade stays black: the main title fades in from it.
    if (!m_logoView) return;
    // The listener captured a plain this, so it must not stay behind in the view.
    m_logoView->RemoveAllListeners();
    m_logoView->SetInteractable(false);
}
