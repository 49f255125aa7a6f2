// The ways out of the game screen: the option menu's requests (main title,
// title selection) and the back key's confirmation.
#include <string>

#include "GameScreenFixture.h"
#include "frame/MessageManager.h"

namespace {

TEST_F(GameScreenTest, EveryWayOutReplacesTheGameScreenWithTheCoreHeldFromTheChoiceOn)
{
    enum class Way { MainTitle, TitleSelect, BackKey };
    const struct {
        const char* what;
        Way way;
        const char* next;
        bool keepsSuspendFile;
    } cases[] = {
        {"the option menu's main title", Way::MainTitle, "MainTitleScreen", false},
        {"the option menu's title selection", Way::TitleSelect, "TitleSelectScreen", false},
        {"the back key's confirmation", Way::BackKey, "TitleSelectScreen", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BootSettled();
        Backend().Pause();  // a suspend file from earlier
        Frames(1);
        Backend().Resume();
        Frames(1);
        const std::optional<Bytes> qsv = ReadFile(Qsv);
        ASSERT_TRUE(qsv);

        if (c.way == Way::BackKey) {
            BackKey();
            WaitForDialog();
            EXPECT_EQ(Dialog()->Param().titleText,
                      MessageManager::GetText(MenuMessage::Label::OPTION_BACK_TITLE_SELECT_CONFIRM_TITLE));
            EXPECT_EQ(Dialog()->Param().mainText, MessageManager::GetText(MenuMessage::Label::OPTION_BACK_TITLE_SELECT_CONFIRM));
            EXPECT_EQ(Dialog()->Param().buttonSet, DialogButtonSet::DecideCancel);
            EXPECT_FALSE(Game()->View()->IsInteractable());
            EXPECT_EQ(Game()->PauseFlag(), 0);  // this dialog does not hold the core
            AnswerDialog(1);                     // Positive
        } else {
            // A RAM write taken in the frame the menu opens is due in the
            // frame of the choice, which ends the update before the
            // write-back: the end step writes it.
            PressA();
            PressKeys({Key::GameOptionMenu});
            auto menu = Open<OptionMenuScreen>();
            ASSERT_TRUE(menu && menu->GetOptionMenuWork());
            (c.way == Way::MainTitle ? menu->GetOptionMenuWork()->mainTitleBack : menu->GetOptionMenuWork()->titleSelectBack) = true;
            Frames(1);  // the choice
            EXPECT_TRUE(Game()->IsDead());
            EXPECT_EQ(SavedCounter(), 0);
            Frames(1);  // its end step
            EXPECT_EQ(SavedCounter(), 1);
        }
        ASSERT_NE(Game(), nullptr);
        EXPECT_TRUE(Game()->IsLeaving());
        EXPECT_NE(Game()->PauseFlag() & (1 << GameMainScreen::PauseLeaving), 0);
        EXPECT_EQ(ReadFile(Qsv).has_value(), c.keepsSuspendFile);
        // Going to the background during the fade-out writes no suspend
        // file, and the core does not run again.
        const long long executed = Executed();
        Backend().Pause();
        Frames(1);
        Backend().Resume();
        const bool ran = CoreRanUntilHostGone(executed);
        EXPECT_FALSE(GbEmulator::IsExist());
        EXPECT_FALSE(ran);
        if (c.keepsSuspendFile) {
            EXPECT_EQ(ReadFile(Qsv), qsv);
        } else {
            EXPECT_FALSE(ReadFile(Qsv));
        }
        StepUntil([&] { return OpenCount(c.next) == 1 && Game() == nullptr; });
        EXPECT_EQ(OpenCount(c.next), 1);
        EXPECT_EQ(Game(), nullptr);
        EXPECT_EQ(OpenCount("OptionMenuScreen"), 0);
        EXPECT_GT(executed, 0);
        EXPECT_EQ(application->GetEngine().ExceptionCount(), 0);
        application.reset();
        std::filesystem::remove_all(data);
    }
}

TEST_F(GameScreenTest, TheBackKeysConfirmationAnsweredCancelKeepsTheGameRunning)
{
    BootSettled();
    BackKey();
    WaitForDialog();
    const long long executed = Executed();
    Frames(5);
    EXPECT_GT(Executed(), executed);
    AnswerDialog(0);  // Cancel
    Frames(1);
    EXPECT_EQ(GameState(), State::Update);
    EXPECT_FALSE(Game()->IsLeaving());
    EXPECT_TRUE(Game()->View()->IsInteractable());
    EXPECT_EQ(Game()->PauseFlag(), 0);
    PressA();
    EXPECT_EQ(DemoPad(), A);
    // Asked again, it comes up again.
    Frames(1);
    BackKey();
    WaitForDialog();
    AnswerDialog(0);
    EXPECT_EQ(OpenCount("TitleSelectScreen"), 0);
}

TEST_F(GameScreenTest, TheOptionMenuClosedAfterTheChoiceLeavesTheCoreHeld)
{
    // The option menu dies only after the game screen's fade-out; its end
    // callback clears the option menu's pause bit then, which must not let
    // the core run between the fade and the release.
    BootSettled();
    PressKeys({Key::GameOptionMenu});
    auto menu = Open<OptionMenuScreen>();
    ASSERT_TRUE(menu && menu->GetOptionMenuWork());
    menu->GetOptionMenuWork()->titleSelectBack = true;
    Frames(1);
    const long long executed = Executed();
    StepUntil([] { return Open<OptionMenuScreen>() == nullptr; });
    ASSERT_NE(Game(), nullptr);
    EXPECT_EQ(Game()->GetOptionMenuWork(), nullptr);
    EXPECT_EQ(Game()->PauseFlag(), 1 << GameMainScreen::PauseLeaving);
    EXPECT_TRUE(Access::SystemPause());
    EXPECT_FALSE(Game()->View()->IsInteractable());
    EXPECT_EQ(Executed(), executed);
}

}  // namespace
