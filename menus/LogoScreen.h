#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "frame/FadeView.h"
#include "frame/GameScreenBase.h"
#include "menus/LogoView.h"

// The boot logos, the first screen every run shows: the publisher's logo,
// the developer's logo and the caution text, each faded in from black, held
// and faded out to black, then the main title in its place. A skip (touch,
// decide, cancel or back key) ends the stage shown with a short fade-out; a
// skip during the publisher's logo also leaves out the developer's; a skip
// during a fade-in is forgotten when it ends. The heads-up and guideline
// stages are kept in the table, though nothing leads into them. The fade is
// left black at the end, so the main title fades in from black.
class LogoScreen : public GameScreenBase {
public:
    enum class State : std::int32_t {
        HeadsUpIn = 0, HeadsUp = 1, HeadsUpOut = 2, CautionIn = 3, Caution = 4, CautionOut = 5,
        LogoTarmIn = 6, LogoTarm = 7, LogoTarmOut = 8, LogoVelkinIn = 9, LogoVelkin = 10, LogoVelkinOut = 11,
        GuidelineInWait = 12, GuidelineIn = 13, Guideline = 14, GuidelineOut = 15, End = 16,
    };

    LogoScreen() = default;

    void OnClick(LogoView::Label label, int index);

    State GetState() const { return m_state; }
    bool IsSkip() const { return m_skip; }
    float Timer() const { return m_timer; }

protected:
    std::vector<ViewType> GetBindViewList() override { return {ViewTypeOf<FadeView>(), ViewTypeOf<LogoView>()}; }
    void Start() override;
    void UpdateFirst() override;
    void Update() override;
    void End() override;
    void Release() override {}

private:
    bool IsFadeDone() const;
    void FadeIn();
    // Every fade-out is short while the skip flag is set.
    void FadeOut();
    // The stage's time runs down; true when it is over (or skipped).
    bool CountDown();
    // Shows the pictures of `type` and fades in.
    void NextStage(LogoView::ImageType type, State state);

    std::shared_ptr<LogoView> m_logoView;
    std::shared_ptr<FadeView> m_fadeView;
    float m_timer = 0;
    bool m_skip = false;
    State m_state = State::LogoTarmIn;
};
