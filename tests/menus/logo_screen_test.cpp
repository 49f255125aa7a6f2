// The boot logos in the running application: the stages and their pictures
// in time, the skips, a rotation, the caution text by device language.
#include <map>
#include <string>
#include <vector>

#include "MenusFixture.h"
#include "frame/MessageManager.h"
#include "menus/LogoScreen.h"
#include "menus/MainTitleScreen.h"

namespace {

using State = LogoScreen::State;
using Image = LogoView::ImageType;
using O = SystemManager::ScreenOrientation;

class LogoScreenTest : public MenusFixture {
protected:
    // One run of the sequence, frame by frame from the boot: when each state
    // was first seen and which pictures were shown, counted in frames from the
    // logo screen's start; `act` runs before each frame (with the frames
    // since the start, or -1 before it), `draw` tells which frames to draw and
    // `look` looks at a drawn one.
    struct Run {
        std::map<State, int> first;  // frame each state was first seen in
        std::vector<Image> shown;    // every picture pair shown, in order
        int mainTitle = -1;          // frame the main title started
    };
    Run Sequence(int frames, const std::function<void(int)>& act = {}, const std::function<bool(int)>& draw = {},
                 const std::function<void(int)>& look = {})
    {
        Run run;
        int start = -1;
        for (int i = 0; i < frames; ++i) {
            const int t = start < 0 ? -1 : i - start;
            if (act) act(t);
            const bool drawn = draw && t >= 0 && draw(t);
            EXPECT_TRUE(drawn ? application->StepAndDraw() : application->Step(1));
            if (drawn && look) look(t);
            auto logo = Open<LogoScreen>();
            if (start < 0 && logo && StateOf("LogoScreen") >= GameScreenManager::eScreenState::StartWait) start = i;
            if (start < 0) continue;
            if (logo) {
                run.first.emplace(logo->GetState(), i - start);
                if (auto view = Shared<LogoView>(); view && (run.shown.empty() || run.shown.back() != view->GetImageType()))
                    run.shown.push_back(view->GetImageType());
            }
            if (run.mainTitle < 0 && StateOf("MainTitleScreen") >= GameScreenManager::eScreenState::Start)
                run.mainTitle = i - start;
        }
        return run;
    }
    // Within a few frames of `seconds`: each stage notices the end of the
    // one before in its next frame, so every change adds a frame (the nine
    // of the whole sequence make 20 s and 9 frames).
    static void ExpectAt(int frame, double seconds, const char* what)
    {
        EXPECT_GE(frame, FramesOf(seconds)) << what;
        EXPECT_LE(frame, FramesOf(seconds) + 10) << what;
    }
    void Skip()
    {
        auto view = Shared<LogoView>();
        ASSERT_NE(view, nullptr);
        Touch(view->GetSkipButton());
    }
};

TEST_F(LogoScreenTest, WithoutInputTheThreeStagesShowTheirPicturesInTimeAndTheMainTitleFollowsAtTwentySeconds)
{
    // Known pixels of each screen: the middle (the logos' emblems), a point
    // on the caution panel's band, one at the main title's left edge.
    struct Shape {
        int width, height;
        int middleX, middleY, bandX, bandY, leftX, leftY;
    };
    const Shape shapes[] = {{192, 108, 96, 54, 30, 20, 10, 54}, {108, 192, 54, 96, 24, 32, 5, 96}};
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.width > shape.height ? "landscape" : "portrait");
        platform::HeadlessBackend::Options options = Landscape();
        options.width = shape.width;
        options.height = shape.height;
        Boot(options);
        struct Look {
            double at;
            int x, y;
            std::uint32_t colour;
        };
        const std::vector<Look> looks = {
            {0.0, shape.middleX, shape.middleY, StandInColour::Black},  // faded out at the start
            {2.5, shape.middleX, shape.middleY, StandInColour::TarmRed},
            {7.5, shape.middleX, shape.middleY, StandInColour::VelkinBlue},
            {15.0, shape.bandX, shape.bandY, StandInColour::CautionOrange},
            {21.5, shape.leftX, shape.leftY, StandInColour::MainTitleBackground},
        };
        const Run run = Sequence(
            FramesOf(22), {},
            [&](int t) {
                for (const Look& l : looks)
                    if (t == FramesOf(l.at)) return true;
                return false;
            },
            [&](int t) {
                for (const Look& l : looks) {
                    if (t == FramesOf(l.at)) {
                        EXPECT_TRUE(PixelIs(l.x, l.y, l.colour)) << "at " << l.at << " s";
                    }
                }
            });
        EXPECT_EQ(run.shown, (std::vector<Image>{Image::LogoTarm, Image::LogoVelkin, Image::Caution, Image::None}));
        ExpectAt(run.first.at(State::LogoTarm), 1, "the publisher's logo faded in");
        ExpectAt(run.first.at(State::LogoTarmOut), 4, "its fade-out");
        ExpectAt(run.first.at(State::LogoVelkinIn), 5, "the developer's logo");
        ExpectAt(run.first.at(State::LogoVelkinOut), 9, "its fade-out");
        ExpectAt(run.first.at(State::CautionIn), 10, "the caution");
        ExpectAt(run.first.at(State::CautionOut), 19, "its fade-out");
        ExpectAt(run.mainTitle, 20, "the main title");
        EXPECT_EQ(Open<LogoScreen>(), nullptr);
        EXPECT_EQ(OpenCount("MainTitleScreen"), 1);
        EXPECT_EQ(application->GetEngine().ExceptionCount(), 0);
        application.reset();
    }
}

TEST_F(LogoScreenTest, TheBackKeyDuringThePublishersLogoFadesOutInHalfASecondAndLeavesTheDevelopersLogoOut)
{
    Boot();
    bool pressed = false;
    const Run run = Sequence(FramesOf(14.5), [&](int t) {
        if (t == FramesOf(2.5)) {
            application->GetBackend().KeyDown(platform::KeyCode::Escape);
            pressed = true;
        } else if (pressed) {
            application->GetBackend().KeyUp(platform::KeyCode::Escape);
            pressed = false;
        }
    });
    EXPECT_EQ(run.shown, (std::vector<Image>{Image::LogoTarm, Image::Caution, Image::None}));
    EXPECT_FALSE(run.first.contains(State::LogoVelkinIn));
    const int out = run.first.at(State::LogoTarmOut);
    ExpectAt(out, 2.5, "the skip");
    // The short fade-out, then the caution's 1 + 8 + 1 seconds.
    EXPECT_GE(run.first.at(State::CautionIn) - out, FramesOf(0.5));
    EXPECT_LE(run.first.at(State::CautionIn) - out, FramesOf(0.5) + 2);
    EXPECT_GE(run.mainTitle - run.first.at(State::CautionIn), FramesOf(10));
    EXPECT_LE(run.mainTitle - run.first.at(State::CautionIn), FramesOf(10) + 4);
}

TEST_F(LogoScreenTest, SkipsDuringTheFadeInsAreForgottenAndTheSequenceTakesItsTwentySeconds)
{
    Boot();
    const Run run = Sequence(FramesOf(21), [&](int t) {
        for (double at : {0.5, 5.5, 10.5})
            if (t == FramesOf(at)) Skip();
    });
    EXPECT_EQ(run.shown, (std::vector<Image>{Image::LogoTarm, Image::LogoVelkin, Image::Caution, Image::None}));
    ExpectAt(run.first.at(State::LogoTarmOut), 4, "the publisher's logo held its three seconds");
    ExpectAt(run.first.at(State::LogoVelkinOut), 9, "the developer's logo held its three seconds");
    ExpectAt(run.mainTitle, 20, "the main title");
}

TEST_F(LogoScreenTest, ATouchOnTheDevelopersLogoAndOneOnTheCautionEachEndTheirStageWithTheShortFade)
{
    Boot();
    const Run run = Sequence(FramesOf(12), [&](int t) {
        if (t == FramesOf(7)) Skip();
        if (t == FramesOf(9.5)) Skip();  // 7 + 0.5 fade-out + 1 fade-in + 1 shown
    });
    EXPECT_EQ(run.shown, (std::vector<Image>{Image::LogoTarm, Image::LogoVelkin, Image::Caution, Image::None}));
    const int velkinOut = run.first.at(State::LogoVelkinOut);
    ExpectAt(velkinOut, 7, "the developer's logo skipped");
    EXPECT_LE(run.first.at(State::CautionIn) - velkinOut, FramesOf(0.5) + 2);
    const int cautionOut = run.first.at(State::CautionOut);
    ExpectAt(cautionOut, 9.5, "the caution skipped");
    EXPECT_LE(run.mainTitle - cautionOut, FramesOf(0.5) + 4);
}

TEST_F(LogoScreenTest, ARotationKeepsTheSkipButtonOfTheNewOrientationSelectedSoTheKeysStillSkip)
{
    Boot();
    ASSERT_GE(StepUntil([&] {
                  auto logo = Open<LogoScreen>();
                  return logo && logo->GetState() == State::LogoTarm;
              }),
              0);
    auto view = Shared<LogoView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Selected(), view->GetSkipButton(O::Landscape)->GetGameObject());
    application->GetBackend().Resize(108, 192);
    ASSERT_TRUE(Frames(2));
    ASSERT_EQ(SystemManager::GetScreenOrientation(), O::Portrait);
    EXPECT_EQ(Selected(), view->GetSkipButton(O::Portrait)->GetGameObject());
    ASSERT_TRUE(BackKey());
    auto logo = Open<LogoScreen>();
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->GetState(), State::LogoTarmOut);
    // Back to landscape during the caution: the key skips there too.
    ASSERT_GE(StepUntil([&] { return logo->GetState() == State::Caution; }), 0);
    application->GetBackend().Resize(192, 108);
    ASSERT_TRUE(Frames(2));
    EXPECT_EQ(Selected(), view->GetSkipButton(O::Landscape)->GetGameObject());
    ASSERT_TRUE(BackKey());
    EXPECT_EQ(logo->GetState(), State::CautionOut);
}

TEST_F(LogoScreenTest, TheCautionTextFollowsTheDeviceLanguageWhateverLanguageIsSaved)
{
    using L = MenuMessage::Label;
    struct Case {
        platform::SystemLanguage device;
        SystemSave::Language saved;
        L landscape, portrait;
    };
    const Case cases[] = {
        {platform::SystemLanguage::Japanese, SystemSave::Language::English, L::LOGO_CAUTION_JP_LANDSCAPE,
         L::LOGO_CAUTION_JP_PORTRAIT},
        {platform::SystemLanguage::English, SystemSave::Language::Japanese, L::LOGO_CAUTION_EN_LANDSCAPE,
         L::LOGO_CAUTION_EN_PORTRAIT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.device));
        SaveSettings([&](SystemSaveData& s) { s.Language = c.saved; }, c.device);
        Boot(Landscape(c.device));
        ASSERT_GE(StepUntil([&] {
                      auto logo = Open<LogoScreen>();
                      return logo && logo->GetState() == State::LogoTarm;
                  }),
                  0);
        EXPECT_EQ(MessageManager::Language(), c.saved);
        auto view = Shared<LogoView>();
        ASSERT_NE(view, nullptr);
        for (O o : {O::Landscape, O::Portrait}) {
            BindMenuMessage* text = view->GetCautionText(o);
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->GetLabel(), o == O::Landscape ? c.landscape : c.portrait);
            EXPECT_EQ(text->text()->text, MessageManager::GetText(text->GetLabel()));
            EXPECT_FALSE(text->text()->text.empty());
        }
        // The text stands inside the caution picture, shown with it.
        EXPECT_FALSE(view->GetCautionText()->GetGameObject()->IsActiveInHierarchy());
        ASSERT_GE(StepUntil([&] { return Open<LogoScreen>()->GetState() == State::Caution; }, 900), 0);
        EXPECT_TRUE(view->GetCautionText()->GetGameObject()->IsActiveInHierarchy());
        application.reset();
    }
}

}  // namespace
