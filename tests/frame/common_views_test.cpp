// The shared views on the stand-in layouts: fade, transition, tap effect,
// help line and menu sounds, and the view base's shortcuts to the last two.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FrameFixture.h"
#include "frame/DescriptionView.h"
#include "frame/FadeView.h"
#include "frame/MenuSoundView.h"
#include "frame/ScrollText.h"
#include "frame/TapEffectView.h"
#include "frame/TransitionView.h"
#include "frame/ViewManager.h"
#include "platform/Engine.h"
#include "save/SaveDataManager.h"

namespace {

using platform::Color;

constexpr float kFrame = 1.0f / 60;

class CommonViewsTest : public FrameFixture {
protected:
    void SetUp() override { Boot(); }
    template <class TView>
    std::shared_ptr<TView> Loaded()
    {
        auto view = ViewManager::Bind<TView>();
        view->Load(SystemManager::UIRoot());
        Frames(1);
        EXPECT_NE(view->RootObject(), nullptr);
        return view;
    }
};

void ExpectColor(Color actual, Color expected, const std::string& where)
{
    EXPECT_NEAR(actual.r, expected.r, 1e-5f) << where;
    EXPECT_NEAR(actual.g, expected.g, 1e-5f) << where;
    EXPECT_NEAR(actual.b, expected.b, 1e-5f) << where;
    EXPECT_NEAR(actual.a, expected.a, 1e-5f) << where;
}

// ---- fade ---------------------------------------------------------------------------

TEST_F(CommonViewsTest, AFadeFollowsTheSmoothStepAndEndsOnItsTargetExactly)
{
    auto fade = Loaded<FadeView>();
    platform::ui::Image* image = fade->FadeImage();
    ASSERT_NE(image, nullptr);
    image->color = {0.2f, 0.4f, 0.6f, 1.0f};
    int ends = 0;
    fade->FadeIn(4 * kFrame, [&] { ++ends; });
    EXPECT_TRUE(fade->IsFading());
    // Quarter, half, three quarters: s = 0.15625, 0.5, 0.84375; only alpha moves.
    const float expected[] = {1 - 0.15625f, 0.5f, 1 - 0.84375f};
    for (int i = 0; i < 3; ++i) {
        if (i == 2) backend->SetFrameWorkTime(0.5);  // makes the next frame long: past the end
        Frames(1);
        ExpectColor(image->color, {0.2f, 0.4f, 0.6f, expected[i]}, "step " + std::to_string(i));
    }
    EXPECT_EQ(ends, 0);
    backend->SetFrameWorkTime(0);
    Frames(1);
    ExpectColor(image->color, {0.2f, 0.4f, 0.6f, 0.0f}, "end");
    EXPECT_EQ(image->color.a, 0.0f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(fade->IsFading());

    // A time of 0 or less: at once, calling back before it returns.
    fade->FadeOut(0, [&] { ++ends; });
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(image->color.a, 1.0f);
    fade->FadeEnd();  // idle: nothing to call
    EXPECT_EQ(ends, 2);
}

TEST_F(CommonViewsTest, ANewFadeEndsTheRunningOneFirstAndStartsWhereItWas)
{
    auto fade = Loaded<FadeView>();
    platform::ui::Image* image = fade->FadeImage();
    image->color = {0, 0, 0, 0};
    std::vector<std::string> calls;
    fade->FadeOut(0.4f, [&] { calls.push_back("out"); });
    fade->FadeIn(0.4f, [&] { calls.push_back("in"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"out"}));  // during the second call
    EXPECT_EQ(image->color.a, 0.0f);                       // no frame passed
    Frames(12);
    fade->FadeOut(4 * kFrame);
    EXPECT_EQ(calls, (std::vector<std::string>{"out", "in"}));
    Frames(2);
    EXPECT_NEAR(image->color.a, 0.5f, 1e-5f);  // from 0, where the fade in had got to
}

TEST_F(CommonViewsTest, AFadeStartedByAnEndCallbackRunsAsUsual)
{
    auto fade = Loaded<FadeView>();
    platform::ui::Image* image = fade->FadeImage();
    image->color = {0, 0, 0, 1};
    // The callback of a finished fade starts the next one.
    bool inDone = false;
    fade->FadeIn(2 * kFrame, [&] { fade->FadeOut(4 * kFrame, [&] { inDone = true; }); });
    Frames(2);  // the new fade's step joins the running pass and takes its first step
    EXPECT_TRUE(fade->IsFading());
    EXPECT_NEAR(image->color.a, 0.15625f, 1e-5f);
    Frames(1);
    EXPECT_NEAR(image->color.a, 0.5f, 1e-5f);  // one step a frame, not two
    Frames(2);
    EXPECT_TRUE(inDone);
    EXPECT_FALSE(fade->IsFading());

    // So does the callback of a fade ended by hand, and of one a new fade
    // ends; the newest fade is the one that runs.
    fade->FadeIn(10 * kFrame, [&] { fade->FadeOut(4 * kFrame); });
    fade->FadeEnd();
    EXPECT_TRUE(fade->IsFading());
    Frames(2);
    EXPECT_NEAR(image->color.a, 1.0f, 1e-5f);  // it started at 1 and goes to 1
    fade->FadeIn(4 * kFrame);
    Frames(2);
    EXPECT_NEAR(image->color.a, 0.5f, 1e-5f);
    Frames(2);
    EXPECT_FALSE(fade->IsFading());
}

// ---- transition ------------------------------------------------------------------------

TEST_F(CommonViewsTest, TheCoverPlaysThroughAndTheIconsTakeOnlyNumbersTheyHave)
{
    auto transition = Loaded<TransitionView>();
    transition->SetActive(true);
    ASSERT_EQ(transition->IconImage().size(), 2u);
    transition->SetIcon(2);
    for (SpriteList* list : transition->IconImage()) EXPECT_EQ(list->Image()->sprite, list->Sprites()[2]);
    transition->SetIcon(3);
    transition->SetIcon(-1);
    for (SpriteList* list : transition->IconImage()) EXPECT_EQ(list->Image()->sprite, list->Sprites()[2]);

    for (bool cover : {true, false}) {
        cover ? transition->PlayOutAnimation() : transition->PlayInAnimation();
        EXPECT_TRUE(transition->IsPlayAnimation());
        int frames = 0;
        while (transition->IsPlayAnimation() && frames < 200) {
            Frames(1);
            ++frames;
        }
        EXPECT_LT(frames, 40) << cover;  // its own length, far below the 3 seconds' cap
    }
}

TEST_F(CommonViewsTest, TheTransitionsControlsAreThoseOfItsLayoutAfterItIsLoadedAgain)
{
    auto transition = Loaded<TransitionView>();
    ASSERT_EQ(transition->IconImage().size(), 2u);
    ASSERT_EQ(transition->Anim().size(), 2u);
    transition->Unload();  // the layout and its controls are destroyed
    EXPECT_TRUE(transition->IconImage().empty());
    EXPECT_TRUE(transition->Anim().empty());
    EXPECT_EQ(transition->GetIconImage(), nullptr);
    transition->Load(SystemManager::UIRoot());
    Frames(1);
    ASSERT_EQ(transition->IconImage().size(), 2u);
    transition->SetActive(true);
    transition->SetIcon(1);
    for (SpriteList* list : transition->IconImage()) {
        EXPECT_EQ(platform::ui::GetComponentInParent<ViewComponentCollection>(list->GetGameObject()), transition->Collection());
        EXPECT_EQ(list->Image()->sprite, list->Sprites()[1]);
    }
    transition->PlayOutAnimation();  // on the new animators
    EXPECT_TRUE(transition->GetAnim()->GetBool("Black"));
}

// ---- tap effect ----------------------------------------------------------------------------

TEST_F(CommonViewsTest, TapEffectsComeFromAPoolThatGrowsOnlyWhenAllAreBusy)
{
    auto taps = Loaded<TapEffectView>();
    taps->SetActive(true);
    EXPECT_EQ(taps->EffectCount(), 1);
    EXPECT_EQ(taps->IdleCount(), 1);
    for (int i = 0; i < 3; ++i) taps->TapEffect({100.0f * i, 100});
    EXPECT_EQ(taps->EffectCount(), 3);  // the idle one and two copies
    EXPECT_EQ(taps->IdleCount(), 0);
    Frames(30);
    EXPECT_EQ(taps->IdleCount(), 3);
    for (int i = 0; i < 3; ++i) taps->TapEffect({100.0f * i, 100});
    EXPECT_EQ(taps->EffectCount(), 3);

    // An effect whose animation never ends still comes back after 3 seconds.
    Frames(30);
    std::vector<platform::Animator*> all;
    platform::ui::GetComponentsInChildren(taps->RootObject(), all);
    for (platform::Animator* a : all) a->speed = 0;
    taps->TapEffect({5, 5});
    Frames(170);
    EXPECT_EQ(taps->IdleCount(), 2);
    Frames(15);
    EXPECT_EQ(taps->IdleCount(), 3);
}

// ---- help line --------------------------------------------------------------------------------

class DescriptionTest : public CommonViewsTest {
protected:
    void SetUp() override
    {
        CommonViewsTest::SetUp();
        view = Loaded<DescriptionView>();
        for (int i = 0; i < 2; ++i) {
            screens.push_back(std::make_shared<TraceScreen>(i == 0 ? "S0" : "S1", trace));
            GameScreenManager::OpenScreen(screens.back());
        }
        Frames(1);
    }
    std::string Shown() { return view->GetText(SystemManager::ScreenOrientation::Landscape)->text; }
    bool Visible() { return view->RootObject()->GetActiveSelf(); }
    static TextObjectPtr Fixed(const std::string& text) { return std::make_shared<StringTextObject>(text); }

    std::shared_ptr<DescriptionView> view;
    std::vector<std::string> trace;
    std::vector<std::shared_ptr<TraceScreen>> screens;
};

TEST_F(DescriptionTest, OnlyTheNewestRequestIsDrawnAndClosingItBringsBackTheOneBelow)
{
    auto a = view->Open(screens[0].get(), Fixed("A"));
    a->SetSortOrder(7);
    auto b = view->Open(screens[0].get(), Fixed("B"));
    EXPECT_EQ(Shown(), "B");
    EXPECT_EQ(view->GetCanvas(SystemManager::ScreenOrientation::Portrait)->sortingOrder, view->DefaultSortOrder());
    a->SetText(Fixed("A2"));  // not on top: shown later, not now
    EXPECT_EQ(Shown(), "B");
    b->SetVisible(false);
    EXPECT_FALSE(Visible());
    b->Close();
    EXPECT_EQ(Shown(), "A2");
    EXPECT_TRUE(Visible());
    EXPECT_EQ(view->GetCanvas(SystemManager::ScreenOrientation::Landscape)->sortingOrder, 7);
    b->Close();  // again: nothing
    EXPECT_EQ(view->OpenCount(), 1);

    // Closing one below the top changes nothing shown; the last one hides the line.
    auto c = view->Open(screens[0].get(), Fixed("C"));
    a->Close();
    EXPECT_EQ(Shown(), "C");
    c->Close();
    EXPECT_FALSE(Visible());
    EXPECT_EQ(view->GetCurrentWork(), nullptr);
}

TEST_F(DescriptionTest, AScreensReleaseClosesItsRequestsAlsoBelowTheTop)
{
    auto a = view->Open(screens[0].get(), Fixed("A"));
    auto b = view->Open(screens[1].get(), Fixed("B"));
    auto c = view->Open(screens[0].get(), Fixed("C"));
    screens[0]->RequestDead();
    Frames(1);
    EXPECT_FALSE(a->IsOpen());
    EXPECT_FALSE(c->IsOpen());
    EXPECT_TRUE(b->IsOpen());
    EXPECT_EQ(Shown(), "B");
    b->Close();  // taken off its screen too: that screen's release calls nothing
    screens[1]->RequestDead();
    Frames(1);
    EXPECT_EQ(view->OpenCount(), 0);
}

TEST_F(DescriptionTest, AnUnchangedTextDoesNotRestartItsMarquee)
{
    platform::ui::Text* text = view->GetText(SystemManager::ScreenOrientation::Landscape);
    auto* marquee = text->GetGameObject()->GetComponent<ScrollText>();
    ASSERT_NE(marquee, nullptr);
    auto a = view->Open(screens[0].get(), Fixed(std::string(200, 'x')));  // far wider than the line
    Frames(100);                                                          // entered, waited, scrolling
    ASSERT_EQ(marquee->GetState(), ScrollText::State::Scroll);
    const float at = marquee->GetPosition();
    a->SetText(Fixed(std::string(200, 'x')));
    EXPECT_EQ(marquee->GetState(), ScrollText::State::Scroll);
    a->SetText(Fixed("short"));
    EXPECT_EQ(marquee->GetState(), ScrollText::State::In);
    EXPECT_GT(marquee->GetPosition(), at);
}

// ---- menu sounds ----------------------------------------------------------------------------------

class MenuSoundTest : public CommonViewsTest {
protected:
    void SetUp() override
    {
        CommonViewsTest::SetUp();
        sound = Loaded<MenuSoundView>();
        save = SaveDataManager::SystemSaveData();
        save->VolumeBGM = 0.5f;
        save->VolumeSE = 0.5f;
    }
    platform::AudioMixer& Mixer() { return engine->GetAudio(); }
    std::shared_ptr<MenuSoundView> sound;
    SystemSaveData* save = nullptr;
};

TEST_F(MenuSoundTest, EffectsPlayOnCopiesAtTheSettingsVolumeAndCallBackOnceDone)
{
    ASSERT_NE(sound->SeCursor(), nullptr);
    ASSERT_NE(sound->SeCursor()->clip, nullptr);
    EXPECT_FALSE(sound->SeRoot()->GetActiveSelf());  // the templates never sound
    int calls = 0;
    ViewBase::PlayMenuSe(MenuSeType::Cursor, [&] { ++calls; });
    ViewBase::PlayMenuSe(MenuSeType::Decision);
    EXPECT_EQ(Mixer().PlayingCount(), 2);
    std::vector<platform::AudioSource*> players;
    platform::ui::GetComponentsInChildren(sound->RootObject(), players, false);
    ASSERT_EQ(players.size(), 3u);  // the music player and two copies
    EXPECT_FLOAT_EQ(players[1]->GetVolume(), 0.8f * 0.5f);
    EXPECT_EQ(calls, 0);
    const int frames = static_cast<int>(sound->SeCursor()->clip->Length() / kFrame) + 2;
    Frames(frames);
    EXPECT_EQ(calls, 1);
    Frames(20);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Mixer().PlayingCount(), 0);
    players.clear();
    platform::ui::GetComponentsInChildren(sound->RootObject(), players, false);
    EXPECT_EQ(players.size(), 1u);  // the copies are gone
}

TEST_F(MenuSoundTest, TheMusicFollowsTheVolumeSettingAndFadesOutLinearly)
{
    platform::AudioSource* bgm = sound->Bgm();
    ASSERT_NE(bgm, nullptr);
    sound->PlayBgm(true);
    EXPECT_TRUE(bgm->IsPlaying());
    EXPECT_FLOAT_EQ(bgm->GetVolume(), 0.6f * 0.5f);
    Frames(30);
    sound->PlayBgm(false);  // playing: nothing changes
    EXPECT_NEAR(bgm->GetTime(), 0.5f, 0.02f);
    sound->PlayBgm(true);  // from the beginning
    EXPECT_NEAR(bgm->GetTime(), 0.0f, 1e-6f);

    save->VolumeBGM = 0.25f;
    Frames(1);
    EXPECT_FLOAT_EQ(bgm->GetVolume(), 0.6f * 0.25f);

    sound->StopBgm(0.5f);
    Frames(15);  // a quarter second: half the factor left
    EXPECT_NEAR(sound->BgmFadeFactor(), 0.5f, 0.01f);
    EXPECT_NEAR(bgm->GetVolume(), 0.5f * 0.6f * 0.25f, 0.002f);
    Frames(16);
    EXPECT_FALSE(bgm->IsPlaying());
}

TEST_F(MenuSoundTest, MusicSwitchedOnDuringItsFadeRestartsAndTheFadeLeavesItAlone)
{
    platform::AudioSource* bgm = sound->Bgm();
    sound->PlayBgm(true);
    Frames(10);
    sound->StopBgm(0.5f);
    Frames(5);
    sound->PlayBgm(false);  // the music was off: it starts again
    EXPECT_TRUE(sound->IsPlayBgm());
    EXPECT_NEAR(bgm->GetTime(), 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(sound->BgmFadeFactor(), 1.0f);
    Frames(60);
    EXPECT_TRUE(bgm->IsPlaying());
    EXPECT_FLOAT_EQ(bgm->GetVolume(), 0.6f * 0.5f);
}

TEST_F(CommonViewsTest, TheShortcutsDegradeWithoutTheirViews)
{
    int calls = 0;
    ViewBase::PlayMenuSe(MenuSeType::Cancel, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    std::vector<std::string> trace;
    TraceScreen screen("S", trace);
    EXPECT_EQ(ViewBase::OpenDescription(&screen), nullptr);
    EXPECT_EQ(ViewBase::GetCurrentDescription(), nullptr);
}

}  // namespace
