// The game screen's files: the battery RAM write-back, the suspend file on
// pause and quit, the resume through --resume, broken and unwritable files
// and a cartridge that does not load.
#include <filesystem>
#include <functional>
#include <string>

#include "GameScreenFixture.h"
#include "frame/MessageManager.h"

namespace {

namespace fs = std::filesystem;
using df = platform::DataFolder::WriteFault;

TEST_F(GameScreenTest, ARamWriteIsCopiedInTheNextFrameAndOnDiskInTheOneAfter)
{
    BootSettled();
    ASSERT_EQ(SavedCounter(), 0);  // the demo's first start cleared its RAM
    PressA();                      // frame F: the demo counts, the core flags the write
    ASSERT_TRUE(GbEmulator::IsUpdateSaveRam());
    EXPECT_EQ(DemoCounter(), 1);
    Frames(1);  // F + 1: taken
    EXPECT_FALSE(GbEmulator::IsUpdateSaveRam());
    EXPECT_EQ(SavedCounter(), 0);
    Frames(1);  // F + 2: written
    EXPECT_EQ(SavedCounter(), 1);

    // With B held the demo stores its counter every frame: nothing is
    // written until the game has paused writing for a frame.
    PressKeys({Key::GameA});
    application->SetKeys(KeysOf({Key::GameB}));
    Frames(30);
    EXPECT_EQ(DemoCounter(), 2);
    EXPECT_EQ(SavedCounter(), 1);
    application->SetKeys({});
    Frames(1);  // the last write is taken; the core writes no more
    EXPECT_EQ(SavedCounter(), 1);
    Frames(1);
    EXPECT_EQ(SavedCounter(), 2);
}

TEST_F(GameScreenTest, ClosingRightAfterARamWriteStillWritesItInTheEndStep)
{
    for (int after : {0, 1}) {  // frames between the write and the close: flagged, or taken and waiting
        SCOPED_TRACE(after);
        BootSettled();
        PressA();
        Frames(after);
        ASSERT_EQ(SavedCounter(), 0);
        Game()->CloseScreen();
        Frames(1);  // its end step
        EXPECT_EQ(SavedCounter(), 1);
        // No core frame from then on.
        const long long executed = Executed();
        const bool ran = CoreRanUntilHostGone(executed);
        EXPECT_FALSE(GbEmulator::IsExist());
        EXPECT_FALSE(ran);
        EXPECT_EQ(Game(), nullptr);
        EXPECT_GT(executed, 0);
        application.reset();
        fs::remove_all(data);
    }
}

TEST_F(GameScreenTest, PauseWritesTheBatteryRamFileBeforeTheSuspendFileAndHoldsTheCore)
{
    BootSettled();
    PressA();   // a write
    Frames(1);  // taken by the write-back, not yet written
    // The writer dies between the two files: the first one stays.
    auto& faults = platform::DataFolder::InjectedFaults();
    faults.writeFault = df::Crash;
    faults.writeFaultCount = 1;
    faults.writesBeforeFault = 1;
    Backend().Pause();
    Frames(1);
    EXPECT_EQ(SavedCounter(), 1);
    EXPECT_FALSE(ReadFile(Qsv));
    EXPECT_EQ(Game()->PauseFlag(), 1 << GameMainScreen::PauseBackground);
    EXPECT_TRUE(Access::SystemPause());
    Backend().Resume();
    Frames(1);
    EXPECT_EQ(Game()->PauseFlag(), 0);
    EXPECT_FALSE(Access::SystemPause());
    const long long executed = Executed();
    Frames(1);
    EXPECT_GT(Executed(), executed);
    // The suspend file that was not written is told; the game ran on under
    // the dialog, which takes the touches until it is answered.
    WaitForDialog();
    EXPECT_EQ(Dialog()->Param().mainText, MessageManager::GetText(MenuMessage::Label::SAVE_FAILED_SUSPEND));
    AnswerDialog(0);

    // The next pause writes both.
    PressA();
    Backend().Pause();
    Frames(1);
    EXPECT_EQ(SavedCounter(), 2);
    const auto qsv = ReadFile(Qsv);
    ASSERT_TRUE(qsv);
    EXPECT_TRUE(GBE::Gameboy::CheckSaveBuff(*qsv));
    Backend().Resume();
    Frames(2);
    EXPECT_EQ(SavedCounter(), 2);  // nothing left for the write-back
}

TEST_F(GameScreenTest, ResumingReleasesOnlyItsOwnPauseBit)
{
    BootSettled();
    PressKeys({Key::GameOptionMenu});
    ASSERT_EQ(OpenCount("OptionMenuScreen"), 1);
    Backend().Pause();
    Frames(1);
    EXPECT_EQ(Game()->PauseFlag(), 3);
    EXPECT_TRUE(ReadFile(Qsv));  // written with the option menu open too
    Backend().Resume();
    Frames(1);
    EXPECT_EQ(Game()->PauseFlag(), 1 << GameMainScreen::PauseOptionMenu);
    EXPECT_TRUE(Access::SystemPause());
    const long long executed = Executed();
    Frames(10);
    EXPECT_EQ(Executed(), executed);
    // SetPause takes its bit number modulo 32.
    Game()->SetPause(33, true);
    EXPECT_EQ(Game()->PauseFlag(), 3);
    Game()->SetPause(33, false);
    EXPECT_EQ(Game()->PauseFlag(), 1);
}

TEST_F(GameScreenTest, QuitWithAWritePendingWritesBothFiles)
{
    BootSettled();
    PressA();
    Backend().Quit();  // the quit's frame takes the write; the file is due a frame later
    EXPECT_FALSE(application->Step(1));
    EXPECT_EQ(SavedCounter(), 1);
    const auto qsv = ReadFile(Qsv);
    ASSERT_TRUE(qsv);
    EXPECT_TRUE(GBE::Gameboy::CheckSaveBuff(*qsv));
}

TEST_F(GameScreenTest, ASuspendedGameComesBackWithTheBatteryRamFileWinning)
{
    BootSettled();
    application->SetKeys(KeysOf({Key::GameRight}));
    Frames(20);
    application->SetKeys(KeysOf({Key::GameDown}));
    Frames(7);
    application->SetKeys({});
    for (int i = 0; i < 2; ++i) {
        PressKeys({Key::GameA});
        Frames(1);
    }
    PressKeys({Key::GameStart});  // music 2
    Frames(40);
    const std::pair<int, int> sprite = DemoSprite();
    EXPECT_NE(sprite, (std::pair<int, int>{84, 96}));
    ASSERT_EQ(DemoCounter(), 2);
    ASSERT_EQ(Access::PlyBgmNo(), 2);
    Backend().Pause();
    Frames(1);
    Backend().Resume();
    Frames(10);
    const float bgmAt = Access::Bgm()->GetTime();
    Backend().Quit();
    EXPECT_FALSE(application->Step(1));
    ASSERT_TRUE(ReadFile(Qsv));
    EXPECT_EQ(SavedCounter(), 2);
    // Another valid battery RAM image in its place.
    WriteFile(Sav, DemoImage(7));

    Boot("--game Qrn1 --resume");
    EXPECT_FALSE(ReadFile(Qsv));  // taken, as the title selection takes it
    EXPECT_EQ(DemoSprite(), sprite);
    EXPECT_EQ(DemoCounter(), 7);
    ASSERT_NE(Access::Bgm(), nullptr);
    EXPECT_TRUE(Access::Bgm()->IsPlaying());
    EXPECT_EQ(Access::PlyBgmNo(), 2);
    const float played = Access::Bgm()->GetTime() - bgmAt;
    EXPECT_GE(played, 0.0f);
    EXPECT_LE(played, (bootFrames + 2) / 60.0f);
}

TEST_F(GameScreenTest, ResumeWithoutAUsableSuspendFileSaysSoAndStartsAfresh)
{
    const struct {
        const char* what;
        std::function<void()> make;
        const char* said;
    } cases[] = {
        {"none", [] {}, "no suspend file"},
        {"damaged",
         [this] {
             Bytes bytes(60000, 0);
             bytes[0] = 1;
             WriteFile(Qsv, bytes);
         },
         "could not be read or is damaged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        testing::internal::CaptureStderr();
        Boot("--game Qrn1 --resume");
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(c.said), std::string::npos) << err;
        EXPECT_NE(err.find(Qsv), std::string::npos) << err;
        EXPECT_FALSE(ReadFile(Qsv));
        EXPECT_EQ(DemoSprite(), (std::pair<int, int>{84, 96}));
        application.reset();  // its quit writes a suspend file of its own
        fs::remove_all(data);
    }
}

TEST_F(GameScreenTest, ABrokenBatteryRamFileIsToldTheStartWaitsForOkAndTheGameBootsAfresh)
{
    BootSettled();
    application->SetKeys(KeysOf({Key::GameRight}));
    Frames(20);
    application->SetKeys({});
    PressKeys({Key::GameA});
    Frames(3);
    Backend().Quit();
    EXPECT_FALSE(application->Step(1));
    ASSERT_TRUE(ReadFile(Qsv));
    Bytes sav = *ReadFile(Sav);
    sav[10] ^= 0x01;  // one bit of the scrambled RAM
    WriteFile(Sav, sav);

    Boot("--game Qrn1 --resume", "960x540", false);
    WaitForDialog();
    EXPECT_EQ(Dialog()->Param().mainText, MessageManager::GetText(MenuMessage::Label::GAMEMAIN_SAVEDATA_BROKEN));
    EXPECT_EQ(Dialog()->Param().buttonSet, DialogButtonSet::Ok);
    EXPECT_TRUE(Dialog()->Param().titleText.empty());
    EXPECT_TRUE(Game()->IsSaveDataBrokenDialogOpen());
    Frames(60);
    EXPECT_EQ(GameState(), State::StartWait);  // the start waits
    EXPECT_FALSE(ReadFile(Qsv));
    // Neither the file's RAM nor the suspend state: a fresh boot.
    EXPECT_EQ(DemoSprite(), (std::pair<int, int>{84, 96}));
    EXPECT_EQ(DemoCounter(), 0);
    EXPECT_FALSE(Access::SystemPause());  // the dialog does not hold the core
    AnswerDialog(0);
    StepUntil([] { return GameState() == State::Update; });
    ASSERT_EQ(GameState(), State::Update);
    EXPECT_FALSE(Game()->IsSaveDataBrokenDialogOpen());
    // The game's RAM writes replace the broken file.
    PressA();
    Frames(3);
    EXPECT_EQ(SavedCounter(), 1);
}

TEST_F(GameScreenTest, ABatteryRamWriteThatFailedIsWrittenAtTheNextPauseQuitOrEnd)
{
    const struct {
        const char* what;
        std::function<void()> next;
    } ways[] = {
        {"pause", [this] { Backend().Pause(); Frames(1); }},
        {"quit", [this] { Backend().Quit(); EXPECT_FALSE(application->Step(1)); }},
        {"end", [this] { Game()->CloseScreen(); Frames(1); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        BootSettled();
        PressA();
        auto& faults = platform::DataFolder::InjectedFaults();
        faults.writeFault = df::MidWrite;
        faults.writeFaultCount = 1;
        Frames(2);
        EXPECT_EQ(faults.writeFaultCount, 0);  // the write-back's write failed
        EXPECT_EQ(SavedCounter(), 0);
        Frames(30);
        EXPECT_EQ(SavedCounter(), 0);  // not tried again every frame
        way.next();
        EXPECT_EQ(SavedCounter(), 1);
        application.reset();
        fs::remove_all(data);
    }
}

TEST_F(GameScreenTest, ACartridgeThatDoesNotLoadIsToldAndLeadsToTheTitleSelectionKeepingTheSuspendFile)
{
    // A copy of the assets folder whose Rom/Qrn1 is `rom` (found before the
    // build's generated image).
    const auto assetsWith = [this](const Bytes& rom) {
        const fs::path dir = scratch.Root() + "/assets";
        fs::remove_all(dir);
        fs::copy(GB_SOURCE_DIR "/assets", dir, fs::copy_options::recursive);
        platform::DataFolder::WriteFile((dir / "Rom" / "Qrn1").string(), rom);
        return " --assets " + dir.string();
    };
    const struct {
        const char* what;
        const char* failing;  // an address that fails to load
        Bytes rom;            // or a cartridge image in a folder of its own
    } cases[] = {
        {"the image does not load", "Rom/Qrn1", {}},
        {"the view has no layout", "UI/GameMain", {}},
        {"the image is empty", nullptr, Bytes{}},
        {"the image is shorter than its header", nullptr, Bytes(0x149, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A suspended game to resume.
        BootSettled();
        Backend().Quit();
        EXPECT_FALSE(application->Step(1));
        const std::optional<Bytes> qsv = ReadFile(Qsv);
        ASSERT_TRUE(qsv);

        std::string line = "--game Qrn1 --resume";
        if (c.failing)
            platform::AssetLoader::InjectFailure(c.failing);
        else
            line += assetsWith(c.rom);
        testing::internal::CaptureStderr();
        Boot(line, "960x540", false);
        WaitForDialog();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(err.empty());
        EXPECT_EQ(Dialog()->Param().mainText, MessageManager::GetText(MenuMessage::Label::GAMEMAIN_ROM_LOAD_FAILED));
        EXPECT_EQ(Dialog()->Param().buttonSet, DialogButtonSet::Ok);
        ASSERT_NE(Game(), nullptr);
        EXPECT_TRUE(Game()->IsLoadFailed());
        EXPECT_FALSE(GbEmulator::IsExist());
        EXPECT_EQ(ReadFile(Qsv), qsv);  // handed back to its file
        AnswerDialog(0);
        StepUntil([this] { return OpenCount("TitleSelectScreen") == 1 && Game() == nullptr; });
        EXPECT_EQ(OpenCount("TitleSelectScreen"), 1);
        EXPECT_EQ(Game(), nullptr);
        EXPECT_EQ(ReadFile(Qsv), qsv);
        EXPECT_EQ(application->GetEngine().ExceptionCount(), 0);

        application.reset();
        platform::AssetLoader::ClearInjectedFailures();
        app::SetAssetsPath(GB_SOURCE_DIR "/assets");
        fs::remove_all(data);
    }
}

TEST_F(GameScreenTest, ASuspendFileThatCannotBeRemovedIsReportedAndSurvived)
{
    BootSettled();
    Backend().Pause();
    Frames(1);
    Backend().Resume();
    Frames(1);
    ASSERT_TRUE(ReadFile(Qsv));
    platform::DataFolder::InjectedFaults().deleteFails = true;

    // Leaving to the main title deletes it.
    PressKeys({Key::GameOptionMenu});
    auto menu = Open<OptionMenuScreen>();
    ASSERT_TRUE(menu && menu->GetOptionMenuWork());
    testing::internal::CaptureStderr();
    menu->GetOptionMenuWork()->mainTitleBack = true;
    StepUntil([this] { return OpenCount("MainTitleScreen") == 1 && Game() == nullptr; });
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(OpenCount("MainTitleScreen"), 1);
    EXPECT_NE(err.find("could not be deleted"), std::string::npos) << err;
    EXPECT_TRUE(ReadFile(Qsv));
    EXPECT_EQ(application->GetEngine().ExceptionCount(), 0);

    // --resume takes it and deletes it.
    testing::internal::CaptureStderr();
    Boot("--game Qrn1 --resume");
    err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("could not be deleted"), std::string::npos) << err;
    EXPECT_EQ(GameState(), State::Update);
    platform::DataFolder::InjectedFaults().deleteFails = false;
    GameMainScreen::DeleteSuspendSaveData(GameTitle::Qrn1);
    EXPECT_FALSE(ReadFile(Qsv));
}

}  // namespace
