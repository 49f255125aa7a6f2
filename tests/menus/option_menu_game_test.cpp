// The option menu opened from the running game (the demo cartridge): the
// game's eight rows, the way back to the title selection or the main title
// (the game screen goes and its suspend file with it), the display mode
// turning the game's portrait screen.
#include <string>
#include <vector>

#include "OptionMenuFixture.h"
#include "app/Options.h"
#include "host/GameMainScreen.h"
#include "host/GbEmulator.h"

namespace {

class OptionMenuGameTest : public OptionMenuFixture {
protected:
    static constexpr const char* Qsv = "Qrn1/Qrn1.qsv";

    // The demo under Qrn1 on this data folder, its game screen taking updates.
    void BootGame(const std::string& size = "192x108")
    {
        std::string error;
        const std::optional<app::Options> options =
            app::ParseOptions({"--game", "Qrn1", "--data", folder->DataPath(), "--size", size}, error);
        ASSERT_TRUE(options) << error;
        application = std::make_unique<app::HeadlessApp>(*options);
        ASSERT_GE(StepUntil([&] { return IsUpdating("GameMainScreen"); }), 0);
        game = Open<GameMainScreen>();
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(Frames(10));
    }
    // A suspend file from going to the background once.
    void Suspend()
    {
        application->GetBackend().Pause();
        ASSERT_TRUE(Frames(1));
        application->GetBackend().Resume();
        ASSERT_TRUE(Frames(1));
        ASSERT_TRUE(platform::DataFolder::IsFile(folder->DataPath() + "/" + Qsv));
    }
    bool SuspendFile() const { return platform::DataFolder::IsFile(folder->DataPath() + "/" + Qsv); }
    void OpenFromGame()
    {
        Press(Keys({Key::GameOptionMenu}));
        TakeMenu();
    }

    // Open screens whose class name ends in `name` (a stand-in's too).
    int Showing(const std::string& name)
    {
        int n = 0;
        for (const auto& s : application->ScreenStack())
            if (!s.dead && s.type.size() >= name.size() && s.type.compare(s.type.size() - name.size(), name.size(), name) == 0)
                ++n;
        return n;
    }

    std::shared_ptr<GameMainScreen> game;
};

TEST_F(OptionMenuGameTest, TheGamesMenuListsItsRowsAndHoldsTheGameUntilItCloses)
{
    BootGame();
    OpenFromGame();
    EXPECT_EQ(menu->GetOptionMenuType(), OptionMenuType::GameMain);
    ASSERT_NE(menu->GetOptionMenuWork(), nullptr);
    EXPECT_EQ(menu->GetOptionMenuWork(), game->GetOptionMenuWork());
    EXPECT_EQ(view->ButtonTypes().size(), ConstParams::OptionMenu::GameMain.size());
    EXPECT_EQ(game->PauseFlag(), 1 << GameMainScreen::PauseOptionMenu);
    EXPECT_FALSE(game->View()->IsInteractable());
    // The key that opened it closes it.
    Press(Keys({Key::GameOptionMenu}));
    ASSERT_GE(StepUntil([&] { return !MenuOpen(); }), 0);
    EXPECT_EQ(game->PauseFlag(), 0);
    EXPECT_TRUE(game->View()->IsInteractable());
}

TEST_F(OptionMenuGameTest, GoingBackFromTheGameReplacesItAndDeletesItsSuspendFile)
{
    struct Case {
        ButtonType row;
        const char* next;
    };
    for (Case c : {Case{ButtonType::BackTitleSelect, "TitleSelectScreen"}, Case{ButtonType::BackMainTitle, "MainTitleScreen"}}) {
        SCOPED_TRACE(c.next);
        BootGame();
        Suspend();
        OpenFromGame();
        TouchRow(c.row);
        Answer(DialogButtonId::Positive);
        // The menu stays blocked until the game screen has gone.
        ASSERT_GE(StepUntil([&] { return Showing(c.next) == 1 && Open<GameMainScreen>() == nullptr; }), 0);
        EXPECT_FALSE(MenuOpen());
        EXPECT_FALSE(view->IsInteractable());
        EXPECT_FALSE(view->RootObject()->GetActiveSelf());
        EXPECT_FALSE(SuspendFile());
        EXPECT_FALSE(GbEmulator::IsExist());
        // The release applied the saved mode again.
        EXPECT_TRUE(platform::Screen::AutorotateToPortrait());
        EXPECT_TRUE(platform::Screen::AutorotateToLandscapeLeft());
        game.reset();
        application.reset();
    }
}

TEST_F(OptionMenuGameTest, ChoosingLandscapeInTheGameTurnsItsPortraitScreenAtOnce)
{
    BootGame("108x192");
    ASSERT_EQ(SystemManager::GetScreenOrientation(), O::Portrait);
    OpenFromGame();
    TouchRow(ButtonType::GBMode);
    PickInList(0);
    EXPECT_EQ(SystemManager::GetScreenOrientation(), O::Landscape);
    ASSERT_TRUE(WaitMenuReady());
    // The device may not turn it back while the menu is open.
    application->GetEngine().GetScreen().RotateDevice(platform::ScreenOrientation::Portrait);
    ASSERT_TRUE(Frames(2));
    EXPECT_EQ(SystemManager::GetScreenOrientation(), O::Landscape);
    Press(Keys({Key::GameOptionMenu}));
    ASSERT_GE(StepUntil([&] { return !MenuOpen(); }), 0);
    // Afterwards only the landscape orientations follow the device.
    EXPECT_TRUE(platform::Screen::AutorotateToLandscapeLeft());
    EXPECT_FALSE(platform::Screen::AutorotateToPortrait());
    application->GetEngine().GetScreen().RotateDevice(platform::ScreenOrientation::Portrait);
    ASSERT_TRUE(Frames(2));
    EXPECT_EQ(SystemManager::GetScreenOrientation(), O::Landscape);
    application->GetEngine().GetScreen().RotateDevice(platform::ScreenOrientation::LandscapeRight);
    ASSERT_TRUE(Frames(2));
    EXPECT_EQ(application->GetEngine().GetScreen().DeviceOrientation(), platform::ScreenOrientation::LandscapeRight);
}

}  // namespace
