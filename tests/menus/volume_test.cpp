// The volume panel, opened from the option menu of the main title: the
// record and the menu music follow the sliders, the record is written on
// close only after a change, the reset question, the effect sample on touch
// and on the L/R slide, the cursor keys, the waits on the panel's clips.
#include <cmath>
#include <string>

#include "OptionMenuFixture.h"
#include "frame/DescriptionView.h"
#include "frame/MessageManager.h"
#include "menus/VolumeScreen.h"

namespace {

using Item = VolumeView::SelectItem;
using M = MenuMessage::Label;

class VolumeTest : public OptionMenuFixture {
protected:
    // The panel over the main title's option menu, once it takes input.
    void OpenVolume(float bgm = 0.5f, float se = 0.5f)
    {
        SaveSettings([&](SystemSaveData& s) {
            s.VolumeBGM = bgm;
            s.VolumeSE = se;
        });
        ReachMainTitle();
        OpenFromMainTitle();
        TouchVolumeRow();
        NewSounds(MenuSeType::Decision);  // the row's own
    }
    // The menu's volume row touched; the panel, once it takes input.
    void TouchVolumeRow()
    {
        TouchRow(ButtonType::Volume);
        ASSERT_GE(StepUntil([&] {
                      auto v = Open<VolumeScreen>();
                      return v && v->View() && v->View()->IsInteractable();
                  }),
                  0);
        volume = Open<VolumeScreen>();
        panel = volume->View();
    }
    // Closes with the back button and waits until the menu takes input.
    void Close()
    {
        Touch(panel->GetBackButton());
        ASSERT_GE(StepUntil([&] { return Open<VolumeScreen>() == nullptr; }), 0);
        ASSERT_TRUE(WaitMenuReady());
    }
    // A press on a slider at a fraction of its width, released in the next frame.
    void TouchSlider(Item item, float fraction, int finger = 0)
    {
        const platform::Rect r = platform::ui::RectOf(panel->GetSlider(item))->WorldRect();
        const float x = r.x + r.width * fraction, y = r.y + r.height / 2;
        application->GetBackend().TouchDown(finger, x, y);
        ASSERT_TRUE(Frames(1));
        application->GetBackend().TouchUp(finger, x, y);
        ASSERT_TRUE(Frames(1));
    }
    float Slider(Item item, O o) { return panel->GetSlider(item, o)->Value(); }
    std::string HelpLine()
    {
        auto description = Shared<DescriptionView>();
        platform::ui::Text* text = description ? description->GetText() : nullptr;
        return text ? text->text : "";
    }
    bool Hint(Item item) { return panel->GetLR(item, SystemManager::GetScreenOrientation())->GetGameObject()->GetActiveSelf(); }

    std::shared_ptr<VolumeScreen> volume;
    std::shared_ptr<VolumeView> panel;
};

TEST_F(VolumeTest, TheRecordAndTheMenuMusicFollowTheSlidersAtOnce)
{
    OpenVolume(0.5f, 0.5f);
    EXPECT_EQ(panel->GetSelect(), Item::BGM);
    EXPECT_TRUE(Hint(Item::BGM));
    EXPECT_FALSE(Hint(Item::SE));
    EXPECT_EQ(HelpLine(), MessageManager::GetText(M::OPTION_VOLUME_TITLE_BGM_HELP));
    auto sound = Shared<MenuSoundView>();
    ASSERT_TRUE(sound->IsPlayBgm());
    const float before = sound->Bgm()->GetVolume();

    TouchSlider(Item::BGM, 0.25f);
    EXPECT_NEAR(Record().VolumeBGM, 0.25f, 0.01f);
    EXPECT_NEAR(Slider(Item::BGM, O::Portrait), Record().VolumeBGM, 1e-6f);  // the other copy follows
    ASSERT_TRUE(Frames(1));
    EXPECT_NEAR(sound->Bgm()->GetVolume(), before * Record().VolumeBGM / 0.5f, 1e-3f);

    TouchSlider(Item::SE, 0.75f);
    EXPECT_EQ(panel->GetSelect(), Item::SE);  // the touch selected it
    EXPECT_TRUE(Hint(Item::SE));
    EXPECT_FALSE(Hint(Item::BGM));
    EXPECT_EQ(HelpLine(), MessageManager::GetText(M::OPTION_VOLUME_TITLE_SE_HELP));
    EXPECT_NEAR(Record().VolumeSE, 0.75f, 0.01f);
    EXPECT_NEAR(Slider(Item::SE, O::Portrait), Record().VolumeSE, 1e-6f);
    // Each effect started now plays at the new level.
    EXPECT_EQ(NewSounds(MenuSeType::Decision), 1);  // the tap's sample
    Close();
}

TEST_F(VolumeTest, TheRecordIsWrittenOnCloseOnlyWhenAVolumeChanged)
{
    struct Case {
        const char* what;
        std::function<void(VolumeView&)> change;
        bool written;
    };
    const Case cases[] = {
        {"nothing moved", [](VolumeView&) {}, false},
        {"moved and back within the tolerance",
         [](VolumeView& v) {
             v.SetVolume(Item::BGM, 0.8f, true);
             v.SetVolume(Item::BGM, 0.5f * (1 + 4e-7f), true);
         },
         false},
        {"the music alone", [](VolumeView& v) { v.SetVolume(Item::BGM, 0.3f, true); }, true},
        {"the effects alone", [](VolumeView& v) { v.SetVolume(Item::SE, 0.9f, true); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenVolume(0.5f, 0.5f);
        c.change(*panel);
        ForgetSystemFile();
        ASSERT_TRUE(Seconds(0.5));
        EXPECT_FALSE(SystemFileWritten());  // nothing while the panel is open
        Close();
        EXPECT_EQ(SystemFileWritten(), c.written);
        // Once, at the close.
        ForgetSystemFile();
        ASSERT_TRUE(Seconds(0.5));
        EXPECT_FALSE(SystemFileWritten());
        application.reset();
    }
}

TEST_F(VolumeTest, TheResetAsksAndAYesPutsBothVolumesToTheMiddleWrittenWithTheClose)
{
    struct Case {
        const char* what;
        int answer;  // 1 yes, 0 no, -1 the back key
        float bgm, se;
    };
    for (Case c : {Case{"yes", 1, 0.5f, 0.5f}, Case{"no", 0, 0.2f, 0.9f}, Case{"back key", -1, 0.2f, 0.9f}}) {
        SCOPED_TRACE(c.what);
        OpenVolume(0.2f, 0.9f);
        Touch(panel->GetResetButton());
        EXPECT_EQ(NewSounds(MenuSeType::Decision), 1);
        ASSERT_TRUE(WaitDialog());
        const DialogParam& param = Open<DialogScreen>()->Param();
        EXPECT_EQ(param.mainText, MessageManager::GetText(M::VPADEDIT_DIALOG_RESET));
        EXPECT_TRUE(param.titleText.empty());
        EXPECT_EQ(param.buttonSet, DialogButtonSet::YesNo);
        EXPECT_FALSE(panel->IsInteractable());
        ForgetSystemFile();
        if (c.answer == 1)
            Answer(DialogButtonId::Positive);
        else if (c.answer == 0)
            Answer(DialogButtonId::Negative);
        else {
            ASSERT_TRUE(BackKey());
            ASSERT_GE(StepUntil([&] { return Open<DialogScreen>() == nullptr; }), 0);
        }
        ASSERT_GE(StepUntil([&] { return panel->IsInteractable(); }), 0);
        EXPECT_FLOAT_EQ(Record().VolumeBGM, c.bgm);
        EXPECT_FLOAT_EQ(Record().VolumeSE, c.se);
        for (O o : {O::Landscape, O::Portrait}) {
            EXPECT_FLOAT_EQ(Slider(Item::BGM, o), c.bgm);
            EXPECT_FLOAT_EQ(Slider(Item::SE, o), c.se);
        }
        EXPECT_EQ(NewSounds(MenuSeType::Decision), 0);  // no sample
        EXPECT_FALSE(SystemFileWritten());
        ASSERT_TRUE(BackKey());
        ASSERT_GE(StepUntil([&] { return Open<VolumeScreen>() == nullptr; }), 0);
        EXPECT_EQ(SystemFileWritten(), c.answer == 1);
        application.reset();
    }
}

TEST_F(VolumeTest, ATapAndTheEndOfADragOnTheEffectSliderInOneFramePlayTheSampleOnce)
{
    OpenVolume();
    const platform::Rect r = platform::ui::RectOf(panel->GetSlider(Item::SE))->WorldRect();
    const float y = r.y + r.height / 2;
    // A drag alone: the sample when the finger lets go, not before.
    auto& backend = application->GetBackend();
    backend.TouchDown(1, r.x + r.width * 0.2f, y);
    ASSERT_TRUE(Frames(1));
    for (float f = 0.3f; f < 0.75f; f += 0.1f) {
        backend.TouchMove(1, r.x + r.width * f, y);
        ASSERT_TRUE(Frames(1));
    }
    EXPECT_EQ(NewSounds(MenuSeType::Decision), 0);
    backend.TouchUp(1, r.x + r.width * 0.7f, y);
    ASSERT_TRUE(Frames(1));
    EXPECT_EQ(NewSounds(MenuSeType::Decision), 1);
    EXPECT_NEAR(Record().VolumeSE, 0.7f, 0.02f);

    // A second finger taps while the first ends its drag, in the same frame.
    backend.TouchDown(1, r.x + r.width * 0.2f, y);
    ASSERT_TRUE(Frames(1));
    backend.TouchMove(1, r.x + r.width * 0.4f, y);
    ASSERT_TRUE(Frames(1));
    backend.TouchDown(2, r.x + r.width * 0.9f, y);
    ASSERT_TRUE(Frames(1));
    backend.TouchUp(1, r.x + r.width * 0.4f, y);
    backend.TouchUp(2, r.x + r.width * 0.9f, y);
    ASSERT_TRUE(Frames(1));
    EXPECT_EQ(NewSounds(MenuSeType::Decision), 1);
    ASSERT_TRUE(Frames(10));
    EXPECT_EQ(NewSounds(MenuSeType::Decision), 0);
}

TEST_F(VolumeTest, HoldingRBuildsASpeedThatLevelsOffAndCoastsOutAfterwards)
{
    OpenVolume(0.1f, 0.5f);
    application->SetKeys(Keys({Key::R}));
    ASSERT_TRUE(Frames(10));
    const float early = panel->GetVolumeChangeSpeed();
    ASSERT_TRUE(Frames(20));
    const float later = panel->GetVolumeChangeSpeed();
    ASSERT_TRUE(Frames(30));
    const float level = panel->GetVolumeChangeSpeed();
    EXPECT_GT(later, early);
    // Per frame +0.1, then x 0.0003^(1/60): the speed settles where both balance.
    const float k = std::pow(0.0003f, 1.0f / 60);
    EXPECT_NEAR(level, 0.1f * k / (1 - k), 0.01f);
    EXPECT_GT(Record().VolumeBGM, 0.3f);
    EXPECT_NEAR(Slider(Item::BGM, O::Portrait), Record().VolumeBGM, 1e-6f);
    application->SetKeys({});
    // The music item never plays the sample.
    ASSERT_GE(StepUntil([&] { return panel->GetVolumeChangeSpeed() == 0.0f; }, FramesOf(3)), 0);
    EXPECT_EQ(NewSounds(MenuSeType::Decision), 0);
    const float stopped = Record().VolumeBGM;
    ASSERT_TRUE(Frames(5));
    EXPECT_FLOAT_EQ(Record().VolumeBGM, stopped);

    // L and R together add nothing: from rest nothing moves.
    application->SetKeys(Keys({Key::L, Key::R}));
    ASSERT_TRUE(Frames(20));
    EXPECT_EQ(panel->GetVolumeChangeSpeed(), 0.0f);
    EXPECT_FLOAT_EQ(Record().VolumeBGM, stopped);
    application->SetKeys({});
    // L alone slides down.
    application->SetKeys(Keys({Key::L}));
    ASSERT_TRUE(Frames(20));
    application->SetKeys({});
    EXPECT_LT(panel->GetVolumeChangeSpeed(), 0.0f);
    EXPECT_LT(Record().VolumeBGM, stopped);
}

TEST_F(VolumeTest, OnTheEffectItemTheSamplePlaysOnceAfterTheKeysAreReleasedAndTheSpeedHasFallen)
{
    OpenVolume(0.5f, 0.1f);
    Press(Keys({Key::Down}));
    ASSERT_EQ(panel->GetSelect(), Item::SE);
    NewSounds(MenuSeType::Decision);
    application->SetKeys(Keys({Key::R}));
    for (int i = 0; i < 30; ++i) {
        ASSERT_TRUE(Frames(1));
        EXPECT_EQ(NewSounds(MenuSeType::Decision), 0) << i;
    }
    EXPECT_TRUE(panel->IsMoveSlider());
    // Both held: still no sample, and the speed only coasts.
    application->SetKeys(Keys({Key::L, Key::R}));
    float speed = panel->GetVolumeChangeSpeed();
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(Frames(1));
        EXPECT_LT(panel->GetVolumeChangeSpeed(), speed);
        speed = panel->GetVolumeChangeSpeed();
        EXPECT_EQ(NewSounds(MenuSeType::Decision), 0);
    }
    application->SetKeys({});
    int sampleFrame = -1;
    for (int i = 0; i < FramesOf(2); ++i) {
        ASSERT_TRUE(Frames(1));
        if (NewSounds(MenuSeType::Decision) > 0) {
            EXPECT_EQ(sampleFrame, -1) << "a second sample";
            sampleFrame = i;
            // The first frame with the speed below 0.1.
            EXPECT_LT(std::fabs(panel->GetVolumeChangeSpeed()), 0.1f);
            EXPECT_FALSE(panel->IsMoveSlider());
        } else if (sampleFrame < 0) {
            EXPECT_GE(std::fabs(panel->GetVolumeChangeSpeed()), 0.1f) << i;
        }
    }
    EXPECT_GE(sampleFrame, 0);
}

TEST_F(VolumeTest, MovingTheCursorStopsACoastingSliderAndTheCursorWrapsOnlyOnAFreshPress)
{
    OpenVolume(0.1f, 0.5f);
    application->SetKeys(Keys({Key::R}));
    ASSERT_TRUE(Frames(20));
    application->SetKeys({});
    ASSERT_TRUE(Frames(1));
    ASSERT_GT(panel->GetVolumeChangeSpeed(), 0.1f);
    NewSounds(MenuSeType::Cursor);
    Press(Keys({Key::Down}));
    EXPECT_EQ(panel->GetSelect(), Item::SE);
    EXPECT_EQ(panel->GetVolumeChangeSpeed(), 0.0f);
    EXPECT_EQ(NewSounds(MenuSeType::Cursor), 1);
    const float bgm = Record().VolumeBGM;
    ASSERT_TRUE(Frames(10));
    EXPECT_FLOAT_EQ(Record().VolumeBGM, bgm);

    // Down held on the effects: the press wraps to the music, the first
    // repeat comes back down, and the later repeats stay at the bottom.
    NewSounds(MenuSeType::Cursor);
    application->SetKeys(Keys({Key::Down}));
    int sounds = SoundsOver(MenuSeType::Cursor, 1);
    EXPECT_EQ(panel->GetSelect(), Item::BGM);
    sounds += SoundsOver(MenuSeType::Cursor, FramesOf(1.5));
    application->SetKeys({});
    sounds += SoundsOver(MenuSeType::Cursor, 1);
    EXPECT_EQ(panel->GetSelect(), Item::SE);
    EXPECT_EQ(sounds, 2);
    Press(Keys({Key::Up}));
    EXPECT_EQ(panel->GetSelect(), Item::BGM);
    // Up held on the music likewise.
    NewSounds(MenuSeType::Cursor);
    application->SetKeys(Keys({Key::Up}));
    sounds = SoundsOver(MenuSeType::Cursor, 1);
    EXPECT_EQ(panel->GetSelect(), Item::SE);
    sounds += SoundsOver(MenuSeType::Cursor, FramesOf(1.5));
    application->SetKeys({});
    sounds += SoundsOver(MenuSeType::Cursor, 1);
    EXPECT_EQ(panel->GetSelect(), Item::BGM);
    EXPECT_EQ(sounds, 2);
}

TEST_F(VolumeTest, CancelAndSelectInOneFrameCountAsBackAndSelectAloneAsksToReset)
{
    OpenVolume();
    Press(Keys({Key::Select}));
    ASSERT_TRUE(WaitDialog());
    Answer(DialogButtonId::Negative);
    ASSERT_GE(StepUntil([&] { return panel->IsInteractable(); }), 0);
    Press(Keys({Key::Cancel, Key::Select}));
    // The back button's "Decide" plays, then the panel closes; no question.
    ASSERT_GE(StepUntil([&] { return Open<VolumeScreen>() == nullptr; }), 0);
    EXPECT_EQ(Open<DialogScreen>(), nullptr);
    ASSERT_TRUE(WaitMenuReady());
    EXPECT_EQ(view->GetSelectIndex(), RowOf(ButtonType::Volume));
}

TEST_F(VolumeTest, ThePanelShowsInBothOrientationsAndItsClipWaitsEndAfterThreeSeconds)
{
    OpenVolume(0.25f, 0.75f);
    ASSERT_TRUE(application->StepAndDraw());
    // The panel's light face in the middle of the screen, a slider's fill.
    EXPECT_TRUE(PixelIs(96, 36, 0xf2efe6, 6));
    // A clip that never ends: the out-animation's wait gives up after 3 s.
    for (platform::Animation* a : panel->GetAnimation()) a->GetClip(DialogViewBase::OutClip)->loop = true;
    Touch(panel->GetBackButton());
    const int frames = StepUntil([&] { return Open<VolumeScreen>() == nullptr; }, FramesOf(5));
    EXPECT_GE(frames, FramesOf(2.8));
    EXPECT_LE(frames, FramesOf(3.3));
    application.reset();

    // Portrait: the values on the portrait copies.
    SaveSettings([](SystemSaveData& s) {
        s.VolumeBGM = 0.25f;
        s.VolumeSE = 0.75f;
    });
    ReachMainTitle(Portrait());
    OpenFromMainTitle();
    ASSERT_NO_FATAL_FAILURE(TouchVolumeRow());
    EXPECT_FLOAT_EQ(panel->GetSlider(Item::BGM)->Value(), 0.25f);
    EXPECT_FLOAT_EQ(panel->GetSlider(Item::SE)->Value(), 0.75f);
    TouchSlider(Item::BGM, 0.5f);
    EXPECT_NEAR(Record().VolumeBGM, 0.5f, 0.02f);
    EXPECT_NEAR(Slider(Item::BGM, O::Landscape), Record().VolumeBGM, 1e-6f);
}

}  // namespace
