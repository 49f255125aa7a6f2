// Starting a game from the title selection: the roads through the suspend
// file's questions, the cartridge index, leaving for the game or the main
// title, the option menu and its request record, and the answers that come
// after the screen has gone.
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "TitleSelectFixture.h"
#include "frame/TransitionView.h"
#include "host/GameMainScreen.h"
#include "host/GbEmulator.h"
#include "host/OptionMenuWork.h"

namespace {

// Stands for the wait-transition screen: what it was made from, and what
// the data folder held when it started.
class GameProbe : public GameScreenBase {
public:
    // The bytes and the function are moved in and kept. Nothing runs here: onStart waits for
    // Start, which comes later than the making of the screen.
    GameProbe(GameTitle game, std::optional<std::vector<std::uint8_t>> suspend, std::function<void()> onStart)
        : title(game), bytes(std::move(suspend)), m_onStart(std::move(onStart))
    {
    }
    GameTitle title;
    std::optional<std::vector<std::uint8_t>> bytes;

protected:
    void Start() override
    {
        if (m_onStart) m_onStart();
    }

private:
    std::function<void()> m_onStart;
};

// Stands for the option menu: what it was opened with.
class MenuProbe : public GameScreenBase {
public:
    // The record is shared and not copied, so mainTitleBack set through the probe is seen by the
    // title selection that holds the same record.
    MenuProbe(OptionMenuType menuType, std::shared_ptr<OptionMenuWork> record) : type(menuType), work(std::move(record)) {}
    OptionMenuType type;
    std::shared_ptr<OptionMenuWork> work;
};

class TitleSelectStartTest : public TitleSelectFixture {
protected:
    void SetUp() override
    {
        TitleSelectFixture::SetUp();
        // Takes the place of the wait-transition screen under the same name, before a test opens
        // the title selection. made counts the probes made and gameStarts the ones started, kept
        // apart because making a screen and starting it are separate moments.
        games = std::make_unique<TestMaker<GameTitle, SuspendBytes>>(
            "WaitTransitionScreen", [this](GameTitle title, SuspendBytes bytes) {
                ++made;
                return std::make_shared<GameProbe>(title, std::move(bytes), [this, title] {
                    // Looked up inside Start, because a test that checks the file afterwards can't
                    // tell whether it went before the game started or after.
                    fileAtGameStart = SuspendFileExists(title);
                    ++gameStarts;
                });
            });
    }
    void TearDown() override
    {
        TitleSelectFixture::TearDown();
        games.reset();
    }

    std::shared_ptr<GameProbe> Game() { return Open<GameProbe>(); }
    // Touches the start button and waits for its animation.
    void PressStart()
    {
        Touch(view->GetPushStartButton());
        // The touch locks the view straight away. The start animation may still be running when
        // this returns, and the caller waits for what comes after it, for example with GameStarted
        // or Answer.
        EXPECT_FALSE(view->IsInteractable());
    }
    // The game (its stand-in) has started, once the title selection was gone.
    bool GameStarted() { return StepUntil([&] { return gameStarts > 0; }, FramesOf(5)) >= 0; }
    // The settings file's members.
    nlohmann::json SavedSettings()
    {
        const auto bytes = platform::DataFolder::ReadFile(folder->DataPath() + "/System.dat", SaveDataManager::SystemSaveFileLimit);
        if (!bytes) return nlohmann::json::object();  // none written yet
        // Parsed without exceptions: broken text gives a discarded value, which isn't an object
        // and so becomes an empty one. The tests read members with -1 as the fallback, so a
        // missing member fails the comparison with an expected number.
        auto json = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
        return json.is_object() ? json : nlohmann::json::object();
    }

    std::unique_ptr<TestMaker<GameTitle, SuspendBytes>> games;
    int made = 0;
    int gameStarts = 0;
    // True until a game starts and sets it, so a test expecting false can't pass by the start
    // never having happened.
    bool fileAtGameStart = true;
};

TEST_F(TitleSelectStartTest, WithoutASuspendFileTheGameStartsAfterTheStartAnimationWithoutBytes)
{
    ReachTitleSelect();
    PressStart();
    ASSERT_TRUE(GameStarted());
    ASSERT_NE(Game(), nullptr);
    EXPECT_FALSE(DialogUp());
    EXPECT_EQ(Game()->title, GameTitle::Wtb1);
    EXPECT_FALSE(Game()->bytes.has_value());
    EXPECT_EQ(made, 1);
}

TEST_F(TitleSelectStartTest, AValidFileResumedIsGoneBeforeTheGameStartsWhichGetsItsBytes)
{
    const std::vector<std::uint8_t> image = SuspendImage(GameTitle::Wtb1);
    // Checks the test's own image first: if it weren't valid, the resume would take the road of a
    // corrupt file and the failure would point at the wrong place.
    ASSERT_TRUE(GBE::Gameboy::CheckSaveBuff(image));
    WriteSuspendFile(GameTitle::Wtb1, image);
    ReachTitleSelect();
    PressStart();
    Answer(MenuMessage::Label::TITLE_SELECT_RESUME_CONFIRM, DialogButtonId::Positive);
    ASSERT_TRUE(GameStarted());
    ASSERT_NE(Game(), nullptr);
    EXPECT_FALSE(fileAtGameStart);
    EXPECT_FALSE(SuspendFileExists(GameTitle::Wtb1));
    ASSERT_TRUE(Game()->bytes.has_value());
    EXPECT_EQ(*Game()->bytes, image);
}

TEST_F(TitleSelectStartTest, CancelTwiceKeepsTheFileAndTheSelectionUsableWithTheTitleRecorded)
{
    const std::vector<std::uint8_t> image = SuspendImage(GameTitle::Wtb3);
    WriteSuspendFile(GameTitle::Wtb3, image);
    ReachTitleSelect();
    // The third title isn't the selected one yet, so this touch selects it and doesn't start a
    // game. The view has to be usable again before the start button is touched.
    Touch(view->GetTitleSelectButton()[2]);
    ASSERT_TRUE(WaitUsable());
    PressStart();
    Answer(MenuMessage::Label::TITLE_SELECT_RESUME_CONFIRM, DialogButtonId::Negative);
    Answer(MenuMessage::Label::TITLE_SELECT_DELETE_CONFIRM, DialogButtonId::Negative);
    ASSERT_TRUE(WaitUsable(5));
    EXPECT_TRUE(SuspendFileExists(GameTitle::Wtb3));
    EXPECT_EQ(made, 0);
    EXPECT_EQ(view->m_selectIndex, 2);
    ASSERT_TRUE(Frames(2));
    EXPECT_TRUE(view->GetPushStartButton()->GetGameObject()->GetComponent<platform::Animator>()->GetCurrentAnimatorStateInfo(0).IsName(
        "Normal"));  // reset
    // Recorded at once, written when the screen ends.
    EXPECT_EQ(SaveDataManager::SystemSaveData()->GameTitle, SystemSave::GameTitle::Zolt3);
    // In the record the title is already the third, in the file not yet. The member may be missing
    // or hold an older number, so the check is that it isn't 2; once the main title is up the same
    // read has to give 2.
    EXPECT_NE(SavedSettings().value("m_GameTitle", -1), 2);
    // Still usable: back to the main title through the back key.
    ASSERT_TRUE(BackKey());
    Answer(MenuMessage::Label::OPTION_BACK_MAIN_TITLE_CONFIRM, DialogButtonId::Positive,
           MenuMessage::Label::OPTION_BACK_MAIN_TITLE_CONFIRM_TITLE);
    ASSERT_GE(StepUntil([&] { return IsUpdating("MainTitleScreen"); }), 0);
    EXPECT_EQ(SavedSettings().value("m_GameTitle", -1), 2);
    EXPECT_TRUE(SuspendFileExists(GameTitle::Wtb3));
}

TEST_F(TitleSelectStartTest, CancelThenDecideDeletesTheFileSaysSoAndStartsWithoutBytes)
{
    WriteSuspendFile(GameTitle::Wtb1, SuspendImage(GameTitle::Wtb1));
    ReachTitleSelect();
    PressStart();
    Answer(MenuMessage::Label::TITLE_SELECT_RESUME_CONFIRM, DialogButtonId::Negative);
    Answer(MenuMessage::Label::TITLE_SELECT_DELETE_CONFIRM, DialogButtonId::Positive);
    // Here the file is gone before the notice is answered. A corrupt file stays until the error
    // message has been answered, so the two roads delete at different points.
    EXPECT_FALSE(SuspendFileExists(GameTitle::Wtb1));
    Answer(MenuMessage::Label::TITLE_SELECT_DELETE_NOTICE, DialogButtonId::Positive);
    ASSERT_TRUE(GameStarted());
    ASSERT_NE(Game(), nullptr);
    EXPECT_EQ(Game()->title, GameTitle::Wtb1);
    EXPECT_FALSE(Game()->bytes.has_value());
}

TEST_F(TitleSelectStartTest, ACorruptFileGivesTheErrorThenTheDeletedNoticeThenAFreshStart)
{
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<std::uint8_t> badCheck = SuspendImage(GameTitle::Wtb1);
    // One flipped bit leaves the length as it was, so the damage shows through the check value and
    // not through the size.
    badCheck[100] ^= 0x40;  // the check value no longer holds
    const Case cases[] = {
        {"a damaged image", badCheck},
        {"a few stray bytes", {1, 2, 3, 4, 5}},
        {"an empty file", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // These members outlive the application that a case resets; without this, GameStarted
        // would return true on the previous case's game.
        made = gameStarts = 0;
        WriteSuspendFile(GameTitle::Wtb1, c.bytes);
        ReachTitleSelect();
        PressStart();
        // The question is the same as for a good file: even an empty file counts as there, and the
        // error comes after the player has decided to resume.
        Answer(MenuMessage::Label::TITLE_SELECT_RESUME_CONFIRM, DialogButtonId::Positive);
        EXPECT_TRUE(SuspendFileExists(GameTitle::Wtb1));  // until the notice has been read
        Answer(MenuMessage::Label::TITLE_SELECT_RESUME_ERROR, DialogButtonId::Positive);
        EXPECT_FALSE(SuspendFileExists(GameTitle::Wtb1));
        Answer(MenuMessage::Label::TITLE_SELECT_DELETE_NOTICE, DialogButtonId::Positive);
        ASSERT_TRUE(GameStarted());
        ASSERT_NE(Game(), nullptr);
        EXPECT_FALSE(Game()->bytes.has_value());
        application.reset();
    }
}

TEST_F(TitleSelectStartTest, TheSecondTitleOfTheEnglishEditionStartsWtb2AndRecordsTitle1)
{
    struct Case {
        GameVersion edition;
        GameTitle game;
    };
    // Both editions have the same position selected, 1. The game started depends on the edition,
    // Wtb2 or Qrn2, while the recorded title is Zolt2 for both.
    for (const Case& c : {Case{GameVersion::Wtb, GameTitle::Wtb2}, Case{GameVersion::Qrn, GameTitle::Qrn2}}) {
        SCOPED_TRACE(GameTitleImageName(c.game));
        made = gameStarts = 0;
        // Starts from the first title, so button 1 isn't the selected one and needs two touches:
        // the first selects it, the second starts the game.
        SaveSettings([&](SystemSaveData& s) {
            s.GameVersion = c.edition;
            s.GameTitle = SystemSave::GameTitle::Zolt1;
        });
        ReachTitleSelect();
        Touch(view->GetTitleSelectButton()[1]);
        ASSERT_TRUE(WaitUsable());
        Touch(view->GetTitleSelectButton()[1]);  // the selected one starts
        ASSERT_TRUE(GameStarted());
        ASSERT_NE(Game(), nullptr);
        EXPECT_EQ(Game()->title, c.game);
        EXPECT_EQ(SaveDataManager::SystemSaveData()->GameTitle, SystemSave::GameTitle::Zolt2);
        // The settings are written as the screen ends, so the file is read once the title
        // selection has gone and not before.
        ASSERT_GE(StepUntil([&] { return Open<TitleSelectScreen>() == nullptr; }), 0);
        EXPECT_EQ(SavedSettings().value("m_GameTitle", -1), 1);
        application.reset();
    }
}

TEST_F(TitleSelectStartTest, LeavingForAGameFadesTheMusicAndCoversTheScreenWithTheTitlesIconAndWritesTheEdition)
{
    ReachTitleSelect();
    Touch(view->GetLanguageButton());  // the Japanese edition
    ASSERT_TRUE(WaitUsable());
    Touch(view->GetTitleSelectButton()[2]);
    ASSERT_TRUE(WaitUsable());
    auto sound = Shared<MenuSoundView>();
    auto transition = Shared<TransitionView>();
    ASSERT_NE(sound, nullptr);
    ASSERT_NE(transition, nullptr);
    PressStart();
    // Stops at the moment of leaving, before the game starts, so that the music and the cover can
    // be looked at while they are still under way.
    ASSERT_GE(StepUntil([&] { return screen->IsNextGameScreen(); }, FramesOf(4)), 0);
    ASSERT_TRUE(Frames(2));
    EXPECT_EQ(gameStarts, 0);  // not before the title selection has gone
    EXPECT_FALSE(sound->IsPlayBgm());
    ASSERT_NE(sound->Bgm(), nullptr);
    // IsPlayBgm already says no while the source still sounds, because the fade is running. Half a
    // second later the source has stopped too.
    EXPECT_TRUE(sound->Bgm()->IsPlaying());
    EXPECT_TRUE(transition->IsPlayAnimation());
    for (SpriteList* icon : transition->IconImage()) EXPECT_TRUE(Shows(icon, 2));
    for (platform::Animator* a : transition->Anim()) EXPECT_TRUE(a->GetBool("Black"));
    ASSERT_TRUE(Seconds(0.5));
    EXPECT_FALSE(sound->Bgm()->IsPlaying());  // faded out over 0.5 s
    ASSERT_TRUE(GameStarted());
    ASSERT_NE(Game(), nullptr);
    EXPECT_EQ(Game()->title, GameTitle::Qrn3);
    const auto saved = SavedSettings();
    EXPECT_EQ(saved.value("m_GameVersion", -1), 0);
    EXPECT_EQ(saved.value("m_GameTitle", -1), 2);
}

TEST_F(TitleSelectStartTest, TheBackKeyAsksAndOnlyDecideLeavesForTheMainTitleWithAFadeWritingTheEdition)
{
    ReachTitleSelect();
    Touch(view->GetLanguageButton());
    ASSERT_TRUE(WaitUsable());
    ASSERT_TRUE(BackKey());
    ASSERT_GE(StepUntil([&] { return DialogUp(); }), 0);
    EXPECT_FALSE(view->IsInteractable());
    Answer(MenuMessage::Label::OPTION_BACK_MAIN_TITLE_CONFIRM, DialogButtonId::Negative,
           MenuMessage::Label::OPTION_BACK_MAIN_TITLE_CONFIRM_TITLE);
    // Refusing has to give the view back within five frames, with the screen still updating. The
    // second time round Decide is the answer and the screen leaves.
    ASSERT_TRUE(WaitUsable(5));
    EXPECT_TRUE(IsUpdating("TitleSelectScreen"));

    ASSERT_TRUE(BackKey());
    Answer(MenuMessage::Label::OPTION_BACK_MAIN_TITLE_CONFIRM, DialogButtonId::Positive,
           MenuMessage::Label::OPTION_BACK_MAIN_TITLE_CONFIRM_TITLE);
    auto fade = Shared<FadeView>();
    ASSERT_NE(fade, nullptr);
    ASSERT_TRUE(Frames(1));
    EXPECT_TRUE(fade->IsFading());
    EXPECT_FALSE(screen->IsNextGameScreen());
    const int frames = StepUntil([&] { return Open<TitleSelectScreen>() == nullptr; });
    // The count begins after the fade has, at least by the one frame stepped above, so a fade of
    // 0.4 s may show up to three frames fewer here.
    EXPECT_GE(frames, FramesOf(0.4) - 3);
    ASSERT_GE(StepUntil([&] { return IsUpdating("MainTitleScreen"); }), 0);
    EXPECT_EQ(made, 0);
    EXPECT_EQ(SavedSettings().value("m_GameVersion", -1), 0);
}

TEST_F(TitleSelectStartTest, TheOptionMenuOpensAsAChildWithAFreshRecordWhoseBackFlagLeadsToTheMainTitle)
{
    // Holds both records alive to the end. If the first were freed, the second could be given the
    // same address, and comparing the pointers would say nothing.
    std::vector<std::shared_ptr<OptionMenuWork>> works;
    TestMaker<OptionMenuType, std::shared_ptr<OptionMenuWork>> menu(
        "OptionMenuScreen", [&](OptionMenuType type, std::shared_ptr<OptionMenuWork> work) {
            // The copy comes first, since the move on the next line leaves work empty.
            works.push_back(work);
            return std::make_shared<MenuProbe>(type, std::move(work));
        });
    ReachTitleSelect();
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        Touch(view->GetOptionMenuButton());
        ASSERT_GE(StepUntil([&] { return Open<MenuProbe>() != nullptr; }), 0);
        auto probe = Open<MenuProbe>();
        EXPECT_EQ(probe->type, OptionMenuType::TitleSelect);
        ASSERT_NE(probe->work, nullptr);
        EXPECT_EQ(probe->work, screen->GetOptionMenuWork());
        EXPECT_FALSE(probe->work->mainTitleBack);
        const auto stack = application->ScreenStack();
        for (const auto& s : stack)
            if (s.type.find("MenuProbe") != std::string::npos) {
                ASSERT_GE(s.parent, 0);
                EXPECT_EQ(stack[static_cast<std::size_t>(s.parent)].type, "TitleSelectScreen");
            }
        ASSERT_TRUE(Frames(10));
        EXPECT_FALSE(view->IsInteractable());
        // The first visit closes the menu with the flag untouched, and the view is usable again.
        // On the second the test sets the flag and doesn't close the menu, so both screens have to
        // go by themselves.
        if (visit == 0) {
            probe->CloseScreen();
            ASSERT_GE(StepUntil([&] { return Open<MenuProbe>() == nullptr; }), 0);
            EXPECT_TRUE(view->IsInteractable());
            continue;
        }
        // The second visit's record is a new one; its flag takes the title selection away.
        ASSERT_EQ(works.size(), 2u);
        EXPECT_NE(works[0], works[1]);
        probe->work->mainTitleBack = true;
        ASSERT_GE(StepUntil([&] { return IsUpdating("MainTitleScreen"); }), 0);
        EXPECT_EQ(Open<MenuProbe>(), nullptr);
        EXPECT_EQ(Open<TitleSelectScreen>(), nullptr);
    }
    EXPECT_EQ(OpenCount("MainTitleScreen"), 1);
    EXPECT_EQ(application->GetEngine().ExceptionCount(), 0);
}

TEST_F(TitleSelectStartTest, WithoutAnOptionMenuOrAGameToGoToTheSelectionStaysUsable)
{
    TestMaker<OptionMenuType, std::shared_ptr<OptionMenuWork>> noMenu("OptionMenuScreen", nullptr);
    TestMaker<GameTitle, SuspendBytes> noGame("WaitTransitionScreen", nullptr);
    ReachTitleSelect();
    testing::internal::CaptureStderr();
    Touch(view->GetOptionMenuButton());
    EXPECT_TRUE(view->IsInteractable());
    PressStart();
    ASSERT_TRUE(WaitUsable(FramesOf(4)));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("no screen is registered as \"OptionMenuScreen\""), std::string::npos) << err;
    EXPECT_NE(err.find("no screen is registered as \"WaitTransitionScreen\""), std::string::npos) << err;
    EXPECT_TRUE(IsUpdating("TitleSelectScreen"));
    EXPECT_FALSE(screen->IsNextGameScreen());
    // A resumed file stays when there is no game to hand it to.
    WriteSuspendFile(GameTitle::Wtb1, SuspendImage(GameTitle::Wtb1));
    // Captured to keep the expected message out of the test output; the text isn't looked at. What
    // counts is the file: were it deleted with no game to take its bytes, the suspended game would
    // be lost.
    testing::internal::CaptureStderr();
    PressStart();
    Answer(MenuMessage::Label::TITLE_SELECT_RESUME_CONFIRM, DialogButtonId::Positive);
    ASSERT_TRUE(WaitUsable(5));
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(SuspendFileExists(GameTitle::Wtb1));
}

TEST_F(TitleSelectStartTest, AnswersAndCallbacksAfterTheScreenHasGoneDoNothing)
{
    enum class Pending { ResumeQuestion, BackKeyQuestion, StartAnimation, EditionChange, OptionMenu };
    struct Case {
        const char* what;
        Pending pending;  // what is left waiting when the screen goes
    };
    const Case cases[] = {
        {"the resume question", Pending::ResumeQuestion}, {"the back-key question", Pending::BackKeyQuestion},
        {"the start animation", Pending::StartAnimation}, {"the edition change", Pending::EditionChange},
        {"the option menu", Pending::OptionMenu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        made = 0;
        TestMaker<OptionMenuType, std::shared_ptr<OptionMenuWork>> menu(
            "OptionMenuScreen", [](OptionMenuType type, std::shared_ptr<OptionMenuWork> work) {
                return std::make_shared<MenuProbe>(type, std::move(work));
            });
        // The file is there in every case as a marker: a late answer taken for Decide would delete
        // it or make a game, and both are checked at the end.
        WriteSuspendFile(GameTitle::Wtb1, SuspendImage(GameTitle::Wtb1));
        ReachTitleSelect();
        switch (c.pending) {
        case Pending::ResumeQuestion:
            PressStart();
            ASSERT_GE(StepUntil([&] { return DialogUp(); }), 0);
            break;
        case Pending::BackKeyQuestion:
            ASSERT_TRUE(BackKey());
            ASSERT_GE(StepUntil([&] { return DialogUp(); }), 0);
            break;
        // No wait here, so the screen goes while the animation is still pending. In the two
        // question cases the dialog has to be up first, or there would be no answer left open.
        case Pending::StartAnimation: PressStart(); break;
        case Pending::EditionChange: Touch(view->GetLanguageButton()); break;
        case Pending::OptionMenu:
            Touch(view->GetOptionMenuButton());
            ASSERT_GE(StepUntil([&] { return Open<MenuProbe>() != nullptr; }), 0);
            break;
        }
        // The screen goes at once (its children with it, answering None).
        screen->RequestDead();
        // The test's own pointers would keep the screen and its view alive, and late callbacks
        // would then find them still there. With these dropped, the test no longer holds on to
        // either.
        screen.reset();
        view.reset();
        // Longer than the 3 s after which an edition change ends without its event, so that timer
        // too would have run out by now.
        ASSERT_TRUE(Seconds(4));
        EXPECT_FALSE(DialogUp());
        EXPECT_EQ(Open<DialogScreen>(), nullptr);
        EXPECT_EQ(made, 0);
        EXPECT_TRUE(SuspendFileExists(GameTitle::Wtb1));
        EXPECT_EQ(Open<TitleSelectScreen>(), nullptr);
        EXPECT_EQ(application->GetEngine().ExceptionCount(), 0);
        application.reset();
    }
}

// With the application's own way into the game: the wait-transition
// screen and the game screen running the demo cartridge.
class TitleSelectGameTest : public TitleSelectFixture {
protected:
    bool GameRuns()
    {
        // An open screen doesn't by itself say that the emulator exists, and the resume test reads
        // the emulator's memory straight after, so both are waited for.
        return StepUntil([&] { return Open<GameMainScreen>() != nullptr && GbEmulator::IsExist(); }, FramesOf(6)) >= 0;
    }
};

TEST_F(TitleSelectGameTest, AResumedGameRunsOnFromWhereItWasLeftAndItsFileIsGone)
{
    const Suspended suspended = SuspendState(GameTitle::Wtb1);
    ASSERT_TRUE(GBE::Gameboy::CheckSaveBuff(suspended.bytes));
    WriteSuspendFile(GameTitle::Wtb1, suspended.bytes);
    ReachTitleSelect();
    Touch(view->GetPushStartButton());
    Answer(MenuMessage::Label::TITLE_SELECT_RESUME_CONFIRM, DialogButtonId::Positive);
    EXPECT_FALSE(SuspendFileExists(GameTitle::Wtb1));
    ASSERT_TRUE(GameRuns());
    auto game = Open<GameMainScreen>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->Title(), GameTitle::Wtb1);
    const auto ram = GbEmulator::GetRam0();
    ASSERT_GT(ram.size(), 0x0Bu);
    EXPECT_EQ((std::pair<int, int>{ram[0x0A], ram[0x0B]}), suspended.sprite);
    // Without this the check above could mean nothing: had the game been suspended at the starting
    // place, a fresh start would show the same pair as a resumed one.
    EXPECT_NE(suspended.sprite, (std::pair<int, int>{84, 96}));  // not where a fresh start puts it
    EXPECT_EQ(Open<TitleSelectScreen>(), nullptr);
}

TEST_F(TitleSelectGameTest, TheSecondTitleOfTheEnglishEditionRunsWtb2)
{
    ReachTitleSelect();
    Touch(view->GetTitleSelectButton()[1]);
    ASSERT_TRUE(WaitUsable());
    Touch(view->GetPushStartButton());
    ASSERT_TRUE(GameRuns());
    auto game = Open<GameMainScreen>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->Title(), GameTitle::Wtb2);
    EXPECT_EQ(game->RomName(), "Wtb2");
    EXPECT_EQ(SaveDataManager::SystemSaveData()->GameTitle, SystemSave::GameTitle::Zolt2);
}

TEST_F(TitleSelectGameTest, TheOptionButtonOpensTheRegisteredOptionMenuWhichTheBackKeyCloses)
{
    // Whichever option menu the application registers: a child that takes the back key.
    auto menuUp = [&] {
        // A screen that is dead or in another state than Update may still be on the list, so
        // finding the name isn't enough to call the menu up.
        for (const auto& s : application->ScreenStack())
            if (s.type.find("OptionMenuScreen") != std::string::npos && !s.dead &&
                s.state == GameScreenManager::eScreenState::Update)
                return true;
        return false;
    };
    ReachTitleSelect();
    Touch(view->GetOptionMenuButton());
    ASSERT_GE(StepUntil(menuUp), 0);
    ASSERT_NE(screen->GetOptionMenuWork(), nullptr);
    EXPECT_FALSE(view->IsInteractable());
    ASSERT_TRUE(Seconds(0.5));
    ASSERT_TRUE(BackKey());
    ASSERT_GE(StepUntil([&] { return !menuUp() && view->IsInteractable(); }), 0);
    EXPECT_TRUE(IsUpdating("TitleSelectScreen"));
    EXPECT_FALSE(DialogUp());  // the back key went to the menu, not to the title selection
}

}  // namespace
