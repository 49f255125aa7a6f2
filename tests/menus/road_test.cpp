// The whole road through the application's real start, walked with touches
// at the controls' centres, each step told from the open screens and the
// drawn frame: the boot logos, the main title, the title selection (a title
// and an edition), the game running the demo cartridge (its picture moving,
// its virtual pad answering), the option menu and back to the game, the
// option menu and back to the title selection (the suspend file gone); then
// the game once more, paused and the application quit, and over that data
// folder the road again, which meets the resume question: decide resumes the
// suspended game.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "OptionMenuFixture.h"
#include "TitleSelectFixture.h"
#include "host/BatteryRam.h"
#include "host/GameMainScreen.h"
#include "host/GbEmulator.h"
#include "menus/LogoView.h"
#include "menus/TitleSelectScreen.h"

namespace {

using M = MenuMessage::Label;
using O = SystemManager::ScreenOrientation;
using ButtonType = ConstParams::OptionMenu::ButtonType;

class RoadTest : public OptionMenuFixture {
protected:
    static constexpr const char* Qsv = "Qrn2/Qrn2.qsv";
    // A landscape screen a quarter of the layouts' reference size.
    static platform::HeadlessBackend::Options Screen()
    {
        platform::HeadlessBackend::Options o = Landscape();
        o.width = 480;
        o.height = 270;
        return o;
    }
    bool SuspendFile() const { return platform::DataFolder::IsFile(folder->DataPath() + "/" + Qsv); }

    // One boot logo stage up and faded in: its picture, then a touch skips it.
    void SkipLogo(LogoScreen::State state, int x, int y, std::uint32_t colour)
    {
        ASSERT_GE(StepUntil([&] {
                      auto logo = Open<LogoScreen>();
                      auto fade = Shared<FadeView>();
                      return logo && logo->GetState() == state && fade && !fade->IsFading();
                  }),
                  0);
        ASSERT_TRUE(application->StepAndDraw());
        EXPECT_TRUE(PixelIs(x, y, colour, 6));
        auto logoView = Shared<LogoView>();
        ASSERT_NE(logoView, nullptr);
        Touch(logoView->GetSkipButton());
    }
    // From the boot to the main title taking input, by touches.
    void WalkToMainTitle()
    {
        Boot(Screen());
        SkipLogo(LogoScreen::State::LogoTarm, 240, 135, StandInColour::TarmRed);
        SkipLogo(LogoScreen::State::Caution, 75, 49, StandInColour::CautionOrange);
        ASSERT_GE(StepUntil([&] {
                      mainTitle = Open<MainTitleScreen>();
                      return mainTitle && IsUpdating("MainTitleScreen") && mainTitle->View()->IsInteractable();
                  }),
                  0);
        ASSERT_TRUE(application->StepAndDraw());
        EXPECT_TRUE(PixelIs(25, 135, StandInColour::MainTitleBackground));
    }
    // The main title's start, then the title selection taking input.
    void WalkToTitleSelect()
    {
        Touch(mainTitle->View()->GetGameStartButton());
        WaitTitleSelect();
    }
    void WaitTitleSelect()
    {
        ASSERT_GE(StepUntil([&] {
                      select = Open<TitleSelectScreen>();
                      return select && IsUpdating("TitleSelectScreen") && select->View() && select->View()->IsInteractable();
                  }),
                  0);
        ASSERT_TRUE(Frames(2));
    }
    // The carousel's picture: the title image of cartridge `index`.
    void CarouselShows(int index)
    {
        ASSERT_TRUE(application->StepAndDraw());
        EXPECT_TRUE(PixelIs(125, 142, TitleSelectColour::Title[index], 6)) << "cartridge " << index;
    }
    bool SelectUsable()
    {
        return StepUntil([&] { return select->View()->IsInteractable(); }) >= 0;
    }
    // The start, then the game screen running the demo.
    void StartGame()
    {
        Touch(select->View()->GetPushStartButton());
        WaitGame();
    }
    void WaitGame()
    {
        ASSERT_GE(StepUntil([&] {
                      game = Open<GameMainScreen>();
                      return game && IsUpdating("GameMainScreen") && GbEmulator::IsExist() && game->View()->IsInteractable();
                  },
                            FramesOf(8)),
                  0);
        ASSERT_TRUE(Frames(10));
    }
    std::pair<int, int> Sprite() const
    {
        const auto ram = GbEmulator::GetRam0();
        return {ram[0x0A], ram[0x0B]};
    }
    platform::GameObject* Pad(int part) { return game->pads.m_landscapeVPads[static_cast<std::size_t>(part)].Get(); }
    // A finger on a pad part (at a fraction of its size from its centre) for some frames.
    void Hold(int part, float dx, int frames)
    {
        const platform::Rect r = platform::ui::RectOf(Pad(part))->WorldRect();
        const float x = r.x + r.width * (0.5f + dx), y = r.y + r.height / 2;
        application->GetBackend().TouchDown(0, x, y);
        ASSERT_TRUE(Frames(frames));
        application->GetBackend().TouchUp(0, x, y);
        ASSERT_TRUE(Frames(3));
    }
    // The game's picture as drawn now.
    std::vector<platform::Color> Picture()
    {
        EXPECT_TRUE(application->StepAndDraw());
        const platform::Rect r = platform::ui::RectOf(game->View()->LandscapeGbScreen1())->WorldRect();
        std::vector<platform::Color> pixels;
        const platform::SoftwareRenderer& frame = application->GetBackend().LastFrame();
        for (int y = static_cast<int>(r.y) + 1; y < static_cast<int>(r.y + r.height) - 1; y += 2)
            for (int x = static_cast<int>(r.x) + 1; x < static_cast<int>(r.x + r.width) - 1; x += 2) pixels.push_back(frame.Pixel(x, y));
        return pixels;
    }
    static int Differing(const std::vector<platform::Color>& a, const std::vector<platform::Color>& b)
    {
        int n = 0;
        for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
            if (std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b) > 0.02f) ++n;
        return n;
    }
    // The game's option button, then the menu taking input.
    void OpenGameMenu()
    {
        platform::ui::Button* option = nullptr;
        for (platform::ui::Button* b : game->View()->OptionMenuButton())
            if (b->GetGameObject()->IsActiveInHierarchy()) option = b;
        Touch(option);
        TakeMenu();
        EXPECT_EQ(menu->GetOptionMenuType(), OptionMenuType::GameMain);
        EXPECT_EQ(view->ButtonTypes().size(), ConstParams::OptionMenu::GameMain.size());
        ASSERT_TRUE(application->StepAndDraw());
        EXPECT_TRUE(PixelIs(470, 10, 0x1c3048, 6));  // the panel over the game
        EXPECT_NE(game->PauseFlag(), 0);
    }

    std::shared_ptr<TitleSelectScreen> select;
    std::shared_ptr<GameMainScreen> game;
};

TEST_F(RoadTest, FromTheLogosToTheGameAndBackThroughTheOptionMenuAndAResumedGameAfterAQuit)
{
    // ---- the first run ----
    WalkToMainTitle();
    WalkToTitleSelect();
    CarouselShows(3);  // the device's edition (English), the first title
    // The second title, then the other edition.
    Touch(select->View()->GetTitleSelectButton()[1]);
    ASSERT_TRUE(SelectUsable());
    Touch(select->View()->GetLanguageButton());
    ASSERT_TRUE(Seconds(1));
    ASSERT_TRUE(SelectUsable());
    CarouselShows(1);
    StartGame();
    EXPECT_EQ(game->Title(), GameTitle::Qrn2);
    EXPECT_EQ(OpenCount("TitleSelectScreen"), 0);

    // The demo runs: the cross moves its sprite, A reaches it.
    const std::pair<int, int> fresh = Sprite();
    const auto before = Picture();
    Hold(GameMainPads::vpadBtnUDRL, 0.35f, 30);
    EXPECT_GT(Sprite().first, fresh.first);
    EXPECT_GT(Differing(before, Picture()), 0);
    const platform::Rect a = platform::ui::RectOf(Pad(GameMainPads::vpadBtnA))->WorldRect();
    application->GetBackend().TouchDown(0, a.x + a.width / 2, a.y + a.height / 2);
    ASSERT_TRUE(Frames(3));
    EXPECT_NE(GbEmulator::GetRam0()[0] & GbEmulator::PadBit_A, 0);
    application->GetBackend().TouchUp(0, a.x + a.width / 2, a.y + a.height / 2);
    ASSERT_TRUE(Frames(3));
    EXPECT_EQ(GbEmulator::GetRam0()[0] & GbEmulator::PadBit_A, 0);

    // The option menu, and back to the game.
    OpenGameMenu();
    Touch(view->GetBackButton());
    ASSERT_GE(StepUntil([&] { return !MenuOpen() && game->View()->IsInteractable(); }), 0);
    EXPECT_EQ(game->PauseFlag(), 0);
    ASSERT_TRUE(application->StepAndDraw());
    EXPECT_FALSE(PixelIs(470, 10, 0x1c3048, 6));

    // A suspend file from the background, then the option menu's way back
    // to the title selection, which deletes it.
    application->GetBackend().Pause();
    ASSERT_TRUE(Frames(1));
    application->GetBackend().Resume();
    ASSERT_TRUE(Frames(1));
    ASSERT_TRUE(SuspendFile());
    OpenGameMenu();
    TouchRow(ButtonType::BackTitleSelect);
    Answer(DialogButtonId::Positive);
    WaitTitleSelect();
    EXPECT_EQ(Open<GameMainScreen>(), nullptr);
    EXPECT_FALSE(MenuOpen());
    EXPECT_FALSE(SuspendFile());
    CarouselShows(1);

    // The game once more, moved on, paused and the application quit.
    StartGame();
    Hold(GameMainPads::vpadBtnUDRL, 0.35f, 45);
    const std::pair<int, int> suspended = Sprite();
    EXPECT_NE(suspended, fresh);
    ASSERT_TRUE(Frames(5));
    const auto left = Picture();
    application->GetBackend().Pause();
    ASSERT_TRUE(Frames(1));
    ASSERT_TRUE(SuspendFile());
    application->GetBackend().Quit();
    EXPECT_FALSE(application->Step(2));
    game.reset();
    select.reset();
    application.reset();

    // ---- the second run, over the same data folder ----
    WalkToMainTitle();
    WalkToTitleSelect();
    CarouselShows(1);  // the title and edition saved
    Touch(select->View()->GetPushStartButton());
    ASSERT_GE(StepUntil([&] { return Dialog() != nullptr; }), 0);
    EXPECT_EQ(Open<DialogScreen>()->Param().mainText, MessageManager::GetText(M::TITLE_SELECT_RESUME_CONFIRM));
    Answer(DialogButtonId::Positive);
    WaitGame();
    EXPECT_EQ(game->Title(), GameTitle::Qrn2);
    EXPECT_FALSE(SuspendFile());
    EXPECT_EQ(Sprite(), suspended);
    // The picture the game was left with.
    EXPECT_EQ(Differing(left, Picture()), 0);
}

TEST_F(RoadTest, ARamWriteTheGameMakesWhileItsScreenIsStillUncoveringIsOnDiskTwoFramesLater)
{
    WalkToMainTitle();
    WalkToTitleSelect();
    Touch(select->View()->GetPushStartButton());
    // A fresh demo clears its RAM in its first frames, while the cover of the
    // title selection is still lifting; the clear is on disk before it has
    // gone, and so is an A pressed then.
    const std::string sav = folder->DataPath() + "/Wtb1/Wtb1.sav";
    ASSERT_GE(StepUntil([&] { return platform::DataFolder::IsFile(sav); }, FramesOf(8)), 0);
    game = Open<GameMainScreen>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(StateOf("GameMainScreen"), GameScreenManager::eScreenState::StartWait);
    const platform::Rect a = platform::ui::RectOf(Pad(GameMainPads::vpadBtnA))->WorldRect();
    application->GetBackend().TouchDown(0, a.x + a.width / 2, a.y + a.height / 2);
    ASSERT_TRUE(Frames(1));  // the demo counts
    application->GetBackend().TouchUp(0, a.x + a.width / 2, a.y + a.height / 2);
    EXPECT_EQ(StateOf("GameMainScreen"), GameScreenManager::eScreenState::StartWait);
    ASSERT_TRUE(Frames(2));
    const auto image = platform::DataFolder::ReadFile(sav, SaveDataManager::BatteryRamFileLimit);
    ASSERT_TRUE(image);
    const auto ram = BatteryRam::ReadImage(*image, 8192);
    ASSERT_TRUE(ram);
    EXPECT_EQ((*ram)[0], 1);
}

}  // namespace
