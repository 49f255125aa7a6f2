// The road through the application in the SDL window (the off-screen
// driver), in this process: every step clicks a control found through the
// open view's control table, waits for the next screen and takes a shot of
// the presented picture, whose known pixels are checked with the open
// screens: the boot logos, the main title, the title selection (a title and
// an edition), the game running the demo (moved by its pad), the option menu
// and back to the game, the option menu and back to the title selection
// (the suspend file gone), the game once more and a quit, then the road
// again over that data folder, which resumes the game where it was left.
#include "WindowRoadFixture.h"

namespace {

TEST_F(WindowRoadTest, TheRoadInTheWindowFromTheLogosThroughTheOptionMenuToAResumedGame)
{
    Start();
    WalkToTitleSelect();
    EXPECT_TRUE(ShotShows("title-select", 250, 285, TitleImage[3]));  // English, the first title
    ASSERT_TRUE(window->Click(select->View()->GetTitleSelectButton()[1]));
    ASSERT_TRUE(SelectUsable());
    ASSERT_TRUE(window->Click(select->View()->GetLanguageButton()));
    ASSERT_TRUE(window->Step(60));
    ASSERT_TRUE(SelectUsable());
    EXPECT_TRUE(ShotShows("title-and-edition", 250, 285, TitleImage[1]));
    StartGame();
    EXPECT_EQ(game->Title(), GameTitle::Qrn2);

    // The demo answers its pad: the cross moves the sprite, the picture changes.
    const std::pair<int, int> fresh = Sprite();
    auto before = window->Shot(Shot("game"));
    HoldRight(30);
    EXPECT_GT(Sprite().first, fresh.first);
    auto after = window->Shot(Shot("game-moved"));
    ASSERT_TRUE(before && after);
    const platform::Rect picture = platform::ui::RectOf(game->View()->LandscapeGbScreen1())->WorldRect();
    int changed = 0;
    for (int y = static_cast<int>(picture.y); y < static_cast<int>(picture.y + picture.height); y += 2)
        for (int x = static_cast<int>(picture.x); x < static_cast<int>(picture.x + picture.width); x += 2) {
            const platform::Color32 a = before->GetPixel(x, y), b = after->GetPixel(x, y);
            if (a.r != b.r || a.g != b.g || a.b != b.b) ++changed;
        }
    EXPECT_GT(changed, 0);

    // The option menu over the game, and back to the game.
    OpenGameMenu();
    EXPECT_NE(game->PauseFlag(), 0);
    ASSERT_TRUE(window->Click(menu->View()->GetBackButton()));
    ASSERT_GE(window->StepUntil([&] { return !Open("OptionMenuScreen") && game->View()->IsInteractable(); }), 0);
    ASSERT_TRUE(window->Step(20));  // the menu's out-animation
    EXPECT_EQ(game->PauseFlag(), 0);
    auto back = window->Shot(Shot("game-again"));
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(Near(PixelAt(*back, 940, 20), MenuPanel));

    // A suspend file (the application sent to the background), then the
    // option menu's way back to the title selection, which deletes it.
    SystemManager::Instance()->OnApplicationPauseCall(true);
    SystemManager::Instance()->OnApplicationPauseCall(false);
    ASSERT_TRUE(SuspendFile());
    OpenGameMenu();
    ASSERT_TRUE(window->Click(Row(ButtonType::BackTitleSelect)));
    Answer(DialogButtonId::Positive);
    WaitTitleSelect();
    EXPECT_FALSE(Open("GameMainScreen"));
    EXPECT_FALSE(Open("OptionMenuScreen"));
    EXPECT_FALSE(SuspendFile());
    EXPECT_TRUE(ShotShows("back-to-title-select", 250, 285, TitleImage[1]));

    // The game once more, moved on, and the application quit (which writes
    // the suspend file).
    StartGame();
    HoldRight(45);
    const std::pair<int, int> left = Sprite();
    EXPECT_NE(left, fresh);
    window->Engine().RequestQuit();
    EXPECT_FALSE(window->Step(2));
    game.reset();
    select.reset();
    menu.reset();
    window.reset();
    ASSERT_TRUE(SuspendFile());

    // Over the same data folder: the saved title and edition, the resume question.
    Start();
    WalkToTitleSelect();
    EXPECT_TRUE(ShotShows("title-select-saved", 250, 285, TitleImage[1]));
    ASSERT_TRUE(window->Click(select->View()->GetPushStartButton()));
    ASSERT_GE(window->StepUntil([&] {
                  auto d = WindowApp::Open<DialogScreen>();
                  return d && d->View() && d->View()->IsInteractable();
              }),
              0);
    EXPECT_EQ(WindowApp::Open<DialogScreen>()->Param().mainText,
              MessageManager::GetText(MenuMessage::Label::TITLE_SELECT_RESUME_CONFIRM));
    auto question = window->Shot(Shot("resume-question"));
    ASSERT_NE(question, nullptr);
    Answer(DialogButtonId::Positive);
    WaitGame();
    EXPECT_EQ(game->Title(), GameTitle::Qrn2);
    EXPECT_EQ(Sprite(), left);
    EXPECT_FALSE(SuspendFile());
    auto resumed = window->Shot(Shot("resumed"));
    ASSERT_NE(resumed, nullptr);
}

}  // namespace
