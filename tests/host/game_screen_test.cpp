// The game screen opened by `--game`: the picture, the pad and its keys, the
// buttons and hot keys, the titles' cartridges and bundles.
#include <cstdlib>
#include <string>

#include "GameScreenFixture.h"
#include "frame/MessageManager.h"
#include "host/Achievements.h"
#include "platform/Screen.h"
#include "platform/audio/Audio.h"

namespace {

using O = SystemManager::ScreenOrientation;

// The stack must hold exactly two screens, with the game screen on top, before the picture is
// looked at. The picture is then checked by mapping each plain texel to the screen pixel drawn for
// it, and the pad by touching A and reading back what the demo reports after a single frame. A
// touch handled only after the core had run would show up one frame late and fail here.
TEST_F(GameScreenTest, OpensAfterTheBootShowsTheDemoAndATouchOnAReachesTheCoreInTheSameFrame)
{
    Boot();
    const auto stack = application->ScreenStack();
    ASSERT_EQ(stack.size(), 2u);
    EXPECT_EQ(stack[0].type, "CommonScreen");
    EXPECT_EQ(stack[1].type, "GameMainScreen");
    EXPECT_EQ(Game()->RomName(), "Qrn1");
    EXPECT_EQ(GbEmulator::GetActiveScreenNo(), 0);
    Frames(10);

    // The drawn landscape x1 picture is the texture the host gave it, texel
    // for texel (away from edges, where the scaling blends neighbours).
    ASSERT_TRUE(application->StepAndDraw());
    platform::ui::RawImage* image = Game()->View()->LandscapeGbScreen1();
    ASSERT_TRUE(image && image->texture);
    const platform::Texture2D& picture = *image->texture;
    // The world rectangle is in the same pixels as the drawn frame, so its origin and size are
    // enough to place any of the 160 x 144 texels on the screen.
    const platform::Rect r = platform::ui::RectOf(image)->WorldRect();
    EXPECT_GT(r.width, 320);  // bigger than the Game Boy's screen, smaller than ours
    EXPECT_LT(r.width, 960);
    const platform::SoftwareRenderer& frame = Backend().LastFrame();
    int compared = 0, dark = 0;
    // The outermost texels are left out so that the 3 x 3 neighbourhood below stays within the
    // texture: tx runs from 1 to 158 and ty from 1 to 142, which gives 158 * 142 = 22436
    // candidates.
    for (int ty = 1; ty < 143; ++ty)
        for (int tx = 1; tx < 159; ++tx) {
            const platform::Color32 texel = picture.GetPixel(tx, ty);
            // A texel counts as uniform only if all nine texels around and including it have one
            // colour. Scaling then blends equal colours, so the drawn pixel can be compared
            // directly.
            bool uniform = true;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) uniform = uniform && picture.GetPixel(tx + dx, ty + dy) == texel;
            if (!uniform) continue;
            // The half texel aims at the texel's centre. With r.x = 100 and r.width = 480 a texel
            // is 3 pixels wide, and tx = 10 gives 100 + 10.5 * 3 = 131.5, so pixel 131, the middle
            // one of 130 to 132.
            const int x = static_cast<int>(r.x + (tx + 0.5f) * r.width / 160), y = static_cast<int>(r.y + (ty + 0.5f) * r.height / 144);
            const platform::Color drawn = frame.Pixel(x, y);
            // The frame holds floats from 0 to 1 and the texture holds bytes. Adding 0.5 before
            // the cast rounds instead of cutting off: 0.5 * 255 = 127.5 becomes 128.
            const int got[3] = {static_cast<int>(drawn.r * 255 + 0.5f), static_cast<int>(drawn.g * 255 + 0.5f),
                                static_cast<int>(drawn.b * 255 + 0.5f)};
            const int want[3] = {texel.r, texel.g, texel.b};
            // An assertion rather than an expectation, so the first wrong texel ends the test
            // instead of printing thousands of failures. The margin of 2 per channel allows for
            // rounding between the float frame and the byte texture.
            for (int c = 0; c < 3; ++c) ASSERT_LE(std::abs(got[c] - want[c]), 2) << "texel " << tx << "," << ty;
            ++compared;
            if (texel.r + texel.g + texel.b < 200) ++dark;
        }
    // These two counts keep the loop from passing on nothing: enough texels must have been
    // compared, and some must be dark, which a blank light picture would not give.
    EXPECT_GT(compared, 15000);
    EXPECT_GT(dark, 10);  // the boxes, the digits and the sprite

    // Read before the touch as well, so that the bit seen afterwards can only come from the
    // finger.
    EXPECT_EQ(DemoPad(), 0);
    const platform::Vector2 a = Centre(platform::ui::RectOf(PadPart(GameMainPads::vpadBtnA)));
    Backend().TouchDown(0, a.x, a.y);
    Frames(1);
    EXPECT_EQ(DemoPad(), A);
    Backend().TouchUp(0, a.x, a.y);
    Frames(1);
    EXPECT_EQ(DemoPad(), 0);
    EXPECT_EQ(application->GetEngine().ExceptionCount(), 0);
}

// The finger goes up just before the pause, with no frame in between, so no running frame has
// handled the release when the application stops. A pad that went on trusting its last held state
// would keep A down for the rest of the game.
TEST_F(GameScreenTest, APadButtonLiftedWhileInTheBackgroundIsLetGoOnReturn)
{
    BootSettled();
    const platform::Vector2 a = Centre(platform::ui::RectOf(PadPart(GameMainPads::vpadBtnA)));
    Backend().TouchDown(0, a.x, a.y);
    Frames(1);
    // Without this the final zero would prove nothing, because the button might never have been
    // down.
    ASSERT_EQ(DemoPad(), A);
    Backend().TouchUp(0, a.x, a.y);
    Backend().Pause();
    Frames(1);
    Backend().Resume();
    Frames(2);
    EXPECT_EQ(DemoPad(), 0);
}

// The eight pad bits are separate powers of two, so keys held together combine by OR. Each key is
// tried alone first, then a mix with a menu key, then the same held mix with the view closed to
// input.
TEST_F(GameScreenTest, EachGameKeyGivesItsPadBitAndNoneWhileTheViewTakesNoInput)
{
    BootSettled();
    const struct {
        Key key;
        int bit;
    } keys[] = {{Key::GameRight, 1}, {Key::GameLeft, 2},    {Key::GameUp, 4},      {Key::GameDown, 8},
                {Key::GameA, 16},    {Key::GameB, 32},      {Key::GameSelect, 64}, {Key::GameStart, 128}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.bit);
        PressKeys({k.key});
        EXPECT_EQ(DemoPad(), k.bit);  // in the same frame
        // One frame without the key must bring the pad back to 0 before the next key is tried,
        // otherwise its bit would be mixed into the next comparison.
        Frames(1);
        EXPECT_EQ(DemoPad(), 0);
    }
    // SetKeys holds its keys until it is called again. Right is 1 and B is 32, so the demo must
    // report 33, with nothing added for Decide.
    application->SetKeys(KeysOf({Key::GameRight, Key::GameB, Key::Decide}));
    Frames(1);
    EXPECT_EQ(DemoPad(), 1 | 32);  // menu keys are no pad bits
    // The keys are still held here, so the zeros below come from the view's interactable flag and
    // not from a release.
    Game()->View()->SetInteractable(false);
    Frames(1);
    EXPECT_EQ(Access::PadData(), 0);
    EXPECT_EQ(DemoPad(), 0);
    // Lets go of the keys held since the mixed press.
    application->SetKeys({});
}

// Follows one menu through opening, holding and closing while the same keys stay down, then opens
// it again by a new press and by touch. The menu must react to the key going down, not to the key
// being down.
TEST_F(GameScreenTest, AHeldOptionMenuKeyOpensTheMenuOnceWhichZeroesThePadAndHoldsTheCore)
{
    BootSettled();
    // Right is pressed along with the menu key and stays down throughout. It gives the pad
    // something to zero while the menu is open and something to report again once it is closed.
    application->SetKeys(KeysOf({Key::GameOptionMenu, Key::GameRight}));
    Frames(1);
    ASSERT_EQ(OpenCount("OptionMenuScreen"), 1);
    auto menu = Open<OptionMenuScreen>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetOptionMenuType(), OptionMenuType::GameMain);
    EXPECT_EQ(menu->GetOptionMenuWork(), Game()->GetOptionMenuWork());
    // Needed beside the comparison above, since two null pointers would also compare equal.
    ASSERT_NE(menu->GetOptionMenuWork(), nullptr);
    EXPECT_EQ(Game()->PauseFlag(), 1);
    // The menu fixes the rotation while open (the saved mode allows every one).
    namespace S = platform::Screen;
    EXPECT_FALSE(S::AutorotateToPortrait() || S::AutorotateToLandscapeLeft() || S::AutorotateToLandscapeRight());
    // Taken after the menu has opened, so an equal count 30 frames later means that the core did
    // not run at all in between.
    const long long executed = Executed();
    Frames(30);
    EXPECT_TRUE(Achievements::IsUnlock(Achievements::Achievement::OptionMenu));
    EXPECT_EQ(OpenCount("OptionMenuScreen"), 1);  // held: opened once
    EXPECT_EQ(Access::PadData(), 0);
    EXPECT_EQ(Executed(), executed);
    EXPECT_FALSE(Game()->View()->IsInteractable());

    // Its back key closes it; the key still held does not open it again.
    ASSERT_NE(MenuReady(), nullptr);
    // The menu has to be ready for input first, which is why MenuReady is asserted before the key
    // is sent.
    BackKey();
    // Gone once its out-animation has played.
    StepUntil([&] { return Open<OptionMenuScreen>() == nullptr; });
    ASSERT_EQ(OpenCount("OptionMenuScreen"), 0);
    // Two more frames give the still held menu key a chance to open the menu again, which it must
    // not take.
    Frames(2);
    EXPECT_EQ(OpenCount("OptionMenuScreen"), 0);
    EXPECT_EQ(Game()->GetOptionMenuWork(), nullptr);
    EXPECT_EQ(Game()->PauseFlag(), 0);
    EXPECT_TRUE(Game()->View()->IsInteractable());
    EXPECT_TRUE(S::AutorotateToPortrait() && S::AutorotateToLandscapeLeft() && S::AutorotateToLandscapeRight());
    EXPECT_GT(Executed(), executed);
    // Right was never released, so its bit comes back without a new press as soon as the view
    // takes input again.
    EXPECT_EQ(Access::PadData(), GbEmulator::PadBit_Right);
    // Released and pressed again: it opens again.
    application->SetKeys({});
    // A frame with no keys has to pass so that the release is noticed; only then does the next
    // press count as new.
    Frames(1);
    PressKeys({Key::GameOptionMenu});
    EXPECT_EQ(OpenCount("OptionMenuScreen"), 1);
    // A touch on the option button does the same.
    ASSERT_NE(MenuReady(), nullptr);
    BackKey();
    StepUntil([&] { return Open<OptionMenuScreen>() == nullptr; });
    Tap(Shown(Game()->View()->OptionMenuButton()));
    EXPECT_EQ(OpenCount("OptionMenuScreen"), 1);
    EXPECT_EQ(Game()->PauseFlag(), 1);
}

// Each change is checked in three places that must agree: the core's speed, the saved setting and
// the text on the button.
TEST_F(GameScreenTest, TheSpeedAlternatesOneAndTwoSavedAsX1AndX2)
{
    BootSettled();
    SystemSaveData& save = *SaveDataManager::SystemSaveData();
    const std::string x1 = MessageManager::GetText(MenuMessage::Label::GAMEMAIN_GAME_SPPED_X1),
                      x2 = MessageManager::GetText(MenuMessage::Label::GAMEMAIN_GAME_SPPED_X2);
    ASSERT_FALSE(x1.empty());
    EXPECT_EQ(GbEmulator::GetPlaySpeed(), 1);
    EXPECT_EQ(Game()->View()->GameSpeedButtonText()[0]->text, x1);
    // The key takes the speed from 1 to 2 and the button takes it back to 1. A second round shows
    // that the two keep alternating and do not work only once.
    for (int i = 0; i < 2; ++i) {
        PressKeys({Key::GameGameSpeed});
        EXPECT_EQ(GbEmulator::GetPlaySpeed(), 2);
        EXPECT_EQ(save.GameSpeed, SystemSave::GameSpeed::x2);
        // The view has several texts for the speed, and all of them must change together.
        for (platform::ui::Text* t : Game()->View()->GameSpeedButtonText()) EXPECT_EQ(t->text, x2);
        Frames(1);
        Tap(Shown(Game()->View()->GameSpeedButton()));  // the button does the same
        EXPECT_EQ(GbEmulator::GetPlaySpeed(), 1);
        EXPECT_EQ(save.GameSpeed, SystemSave::GameSpeed::x1);
        EXPECT_EQ(Game()->View()->GameSpeedButtonText()[0]->text, x1);
    }
    // Speed 0 runs as 1: it is saved and shown as x1, and the button makes it 1.
    GbEmulator::SetPlaySpeed(0);
    // SetPlaySpeed changes only the core, so the saved setting is brought up to date by this call.
    Game()->UpdateScreenSaveData();
    EXPECT_EQ(save.GameSpeed, SystemSave::GameSpeed::x1);
    PressKeys({Key::GameGameSpeed});
    EXPECT_EQ(GbEmulator::GetPlaySpeed(), 1);
    EXPECT_EQ(save.GameSpeed, SystemSave::GameSpeed::x1);
    EXPECT_EQ(Game()->View()->GameSpeedButtonText()[0]->text, x1);
    // The saved speed is the next start's.
    Frames(1);
    // Starting from 0, the first press gave 1 and this one gives 2. It is therefore x2 that is
    // written below and that the next boot has to bring back.
    PressKeys({Key::GameGameSpeed});
    ASSERT_TRUE(SaveDataManager::SaveSystem());
    BootSettled();
    EXPECT_EQ(GbEmulator::GetPlaySpeed(), 2);
    EXPECT_EQ(Game()->View()->GameSpeedButtonText()[0]->text, x2);
}

// Picture 0 is landscape x1, 1 is landscape x2 and 2 is portrait. The landscape choice is kept
// apart from the picture in use, so a turn to portrait does not lose it.
TEST_F(GameScreenTest, TheSizeKeySwitchesTheLandscapePictureAndInPortraitOnlyAnimates)
{
    BootSettled();
    SystemSaveData& save = *SaveDataManager::SystemSaveData();
    GameMainView& view = *Game()->View();
    const std::string x2 = MessageManager::GetText(MenuMessage::Label::GAMEMAIN_SCREEN_SIZE_X2);
    PressKeys({Key::GameDispSize});
    EXPECT_EQ(Game()->LandscapeScreenNo(), 1);
    EXPECT_EQ(GbEmulator::GetActiveScreenNo(), 1);
    EXPECT_EQ(save.GameViewSize, SystemSave::GameViewSize::x2);
    EXPECT_FALSE(view.LandscapeGbScreen1()->GetGameObject()->GetActiveSelf());
    EXPECT_TRUE(view.LandscapeGbScreen2()->GetGameObject()->GetActiveSelf());
    EXPECT_EQ(view.ScreenSizeButtonText()[0]->text, x2);
    // The switched picture is given its texture while frames run, so the check waits for two.
    Frames(2);
    EXPECT_NE(view.LandscapeGbScreen2()->texture, nullptr);  // the picture is there
    // Goes back to x1 through the button, so the portrait part below starts with landscape number
    // 0.
    Tap(view.ScreenSizeButton());
    EXPECT_EQ(Game()->LandscapeScreenNo(), 0);
    EXPECT_EQ(save.GameViewSize, SystemSave::GameViewSize::x1);
    EXPECT_TRUE(view.LandscapeGbScreen1()->GetGameObject()->GetActiveSelf());

    // Turned to portrait: the portrait picture, and the key changes nothing.
    Backend().Resize(540, 960);
    Frames(2);
    ASSERT_EQ(SystemManager::GetScreenOrientation(), O::Portrait);
    EXPECT_EQ(GbEmulator::GetActiveScreenNo(), 2);
    // The text is remembered instead of compared with a fixed label, because what matters is that
    // the key leaves it as it was.
    const std::string text = view.ScreenSizeButtonText()[0]->text;
    PressKeys({Key::GameDispSize});
    Frames(1);
    EXPECT_EQ(GbEmulator::GetActiveScreenNo(), 2);
    EXPECT_EQ(Game()->LandscapeScreenNo(), 0);
    EXPECT_EQ(save.GameViewSize, SystemSave::GameViewSize::x1);
    EXPECT_EQ(view.ScreenSizeButtonText()[0]->text, text);
    // Back to landscape at the size in force.
    Backend().Resize(960, 540);
    Frames(2);
    EXPECT_EQ(GbEmulator::GetActiveScreenNo(), 0);
}

// Every title is booted by name, and its music is then compared with the clip loaded straight from
// the bundle expected for it.
TEST_F(GameScreenTest, EachTitleRunsItsImageWithItsBundleAndUnlocksItsPlayAchievement)
{
    // The bundle is listed separately because it cannot be built from the title's name: Wtb2 plays
    // from Qrn2AudioData.
    const struct {
        const char* name;
        const char* bundle;
        Achievements::Achievement achievement;
    } titles[] = {
        {"Qrn1", "Qrn1AudioData", Achievements::Achievement::PlayZolt1},
        {"Wtb2", "Qrn2AudioData", Achievements::Achievement::PlayZolt2},  // GameTitle 4
        {"Qrn3", "Qrn3AudioData", Achievements::Achievement::PlayZolt3},
    };
    for (const auto& t : titles) {
        SCOPED_TRACE(t.name);
        Boot(std::string("--game ") + t.name);
        Frames(5);
        EXPECT_EQ(Game()->RomName(), t.name);
        EXPECT_EQ(GbEmulator::GetRomName(), t.name);
        EXPECT_TRUE(Achievements::IsUnlock(t.achievement));
        // Music 1 at power-on, from the title's bundle.
        ASSERT_NE(Access::Bgm(), nullptr);
        std::string error;
        // The loader returns a general asset. The cast gives null both for a failed load and for
        // another type, and the assertion below then prints the loader's error.
        const auto clip = std::dynamic_pointer_cast<platform::AudioClip>(platform::AssetLoader::LoadNow(
            std::string("Sound/") + t.bundle + "/Bgm1", typeid(platform::AudioClip), error));
        ASSERT_NE(clip, nullptr) << error;
        ASSERT_NE(Access::Bgm()->clip, nullptr);
        // Compares the sound data, so playing the right music number from another title's bundle
        // fails.
        EXPECT_EQ(Access::Bgm()->clip->samples, clip->samples);
    }
    EXPECT_EQ(static_cast<int>(GameTitle::Wtb2), 4);
}

// Either asset may be absent without stopping the game. The cases differ in what is lost: without
// the overlay table the music still plays and one line is printed; without the bundle there is
// silence and no message.
TEST_F(GameScreenTest, AMissingOverlayTableOrMusicBundleLeavesARunningGame)
{
    const struct {
        const char* address;
        int stderrLines;  // the overlay table's one line; a bundle that does not load is none
        bool music;
    } cases[] = {{"Rom/Qrn1.overlay", 1, true}, {"Qrn1AudioData", 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        // Set before the boot, because the title's assets are loaded while it starts.
        platform::AssetLoader::InjectFailure(c.address);
        testing::internal::CaptureStderr();
        Boot();
        const long long executed = Executed();
        Frames(5);
        // Ends the capture begun above. Only one capture of stderr can be open at a time, so it
        // has to be closed before the next case starts its own.
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_GT(Executed(), executed);
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), c.stderrLines) << err;
        if (c.stderrLines > 0) {
            EXPECT_NE(err.find("overlay"), std::string::npos) << err;
        }
        EXPECT_EQ(Access::Bgm() != nullptr, c.music);
        // The application goes before the injected failure is cleared, so the next case boots anew
        // with only its own address failing.
        application.reset();
        platform::AssetLoader::ClearInjectedFailures();
    }
}

// Titles are numbered 0 to 5. The values just outside, 6 and -1, must give an empty name and no
// data instead of reaching past the titles.
TEST_F(GameScreenTest, TheSuspendFileOperationsOfEveryTitle)
{
    Boot();
    EXPECT_EQ(GameMainScreen::GetSuspendFilename(GameTitle::Wtb1), "Wtb1/Wtb1.qsv");
    EXPECT_EQ(GameMainScreen::GetSuspendFilename(static_cast<GameTitle>(6)), "");
    EXPECT_EQ(GameMainScreen::GetSuspendFilename(static_cast<GameTitle>(-1)), "");
    EXPECT_FALSE(GameMainScreen::HasSuspendSaveData(static_cast<GameTitle>(6)));
    // A real state from the running core, needed because loading checks the contents and would
    // refuse made-up bytes.
    const auto image = GbEmulator::GetQuickSaveData();
    ASSERT_TRUE(image);
    for (int i = 0; i < 6; ++i) {
        const auto title = static_cast<GameTitle>(i);
        const std::string file = GameMainScreen::GetSuspendFilename(title);
        SCOPED_TRACE(file);
        // Before its file is written each title must have no data, which also shows that writing
        // one title's file did not create another's.
        EXPECT_FALSE(GameMainScreen::HasSuspendSaveData(title));
        EXPECT_FALSE(GameMainScreen::LoadSuspendSaveData(title));
        WriteFile(file, *image);
        EXPECT_TRUE(GameMainScreen::HasSuspendSaveData(title));
        EXPECT_EQ(GameMainScreen::LoadSuspendSaveData(title), image);
        Bytes damaged = *image;
        // One bit is flipped in the middle and the length stays the same, so neither the file's
        // presence nor its size can give the damage away.
        damaged[damaged.size() / 2] ^= 1;
        WriteFile(file, damaged);
        EXPECT_FALSE(GameMainScreen::LoadSuspendSaveData(title));  // fails the check
        GameMainScreen::DeleteSuspendSaveData(title);
        EXPECT_FALSE(GameMainScreen::HasSuspendSaveData(title));
        GameMainScreen::DeleteSuspendSaveData(title);  // none: nothing happens
    }
    // A file that cannot be read (a folder in its place counts as none; one
    // over the limit raises) gives none.
    WriteFile("Qrn2/Qrn2.qsv", Bytes(SaveDataManager::SuspendFileLimit + 1, 0));
    EXPECT_FALSE(GameMainScreen::LoadSuspendSaveData(GameTitle::Qrn2));
}

}  // namespace
