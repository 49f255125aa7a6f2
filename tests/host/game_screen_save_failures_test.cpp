// Saves of the running game that fail: told by a dialog (one at a time, the
// game running on under it) and on stderr, and the run's exit status; a
// suspend file that could not be written takes the older one with it; a
// battery RAM file that cannot be read is broken, and nothing goes over a
// broken file before the user has answered; from the first frames on, a RAM
// write is on disk two frames after the game made it.
#include <filesystem>
#include <functional>
#include <string>

#include <sys/stat.h>

#include "GameScreenFixture.h"
#include "frame/MessageManager.h"

namespace {

namespace fs = std::filesystem;
using df = platform::DataFolder::WriteFault;
using M = MenuMessage::Label;

class SaveFailureTest : public GameScreenTest {
protected:
    // The next run on an empty data folder, with no fault armed.
    void Afresh()
    {
        application.reset();
        fs::remove_all(data);
        platform::DataFolder::InjectedFaults() = {};
    }
    // A pause and the return from it: the battery RAM image (when pending)
    // and the suspend file are written.
    void PauseAndBack()
    {
        Backend().Pause();
        Frames(1);
        Backend().Resume();
        Frames(1);
    }
    static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

TEST_F(SaveFailureTest, AFailedWriteIsToldByOneDialogAtATimeAndOnStderrWhileTheGameGoesOn)
{
    const struct {
        const char* what;
        std::function<void()> make;  // the shape of the data folder, after the boot
        std::function<void()> save;  // what writes
        M text;
        const char* file;
        const char* said;  // the system's reason on stderr
    } cases[] = {
        {"a folder in the place of the battery RAM file",
         [this] {
             fs::remove(Path(Sav));
             fs::create_directory(Path(Sav));
         },
         [this] {
             PressA();
             Frames(2);
         }, M::SAVE_FAILED_GAME_DATA, Sav, "Is a directory"},
        {"the battery RAM file's write fails",
         [] {
             platform::DataFolder::InjectedFaults().writeFault = df::MidWrite;
             platform::DataFolder::InjectedFaults().writeFaultCount = 1;
         },
         [this] {
             PressA();
             Frames(2);
         }, M::SAVE_FAILED_GAME_DATA, Sav, "write failed half-way"},
        {"a folder in the place of the suspend file", [this] { fs::create_directory(Path(Qsv)); },
         [this] { PauseAndBack(); }, M::SAVE_FAILED_SUSPEND, Qsv, "Is a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BootSettled();
        c.make();
        testing::internal::CaptureStderr();
        c.save();
        WaitForDialog();
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(Dialog()->Param().mainText, MessageManager::GetText(c.text));
        EXPECT_EQ(Dialog()->Param().titleText, MessageManager::GetText(M::SAVE_FAILED_TITLE));
        EXPECT_EQ(Dialog()->Param().buttonSet, DialogButtonSet::Ok);
        EXPECT_TRUE(Has(err, "error: \"" + Path(c.file) + "\" was not saved: " + c.said)) << err;
        EXPECT_EQ(platform::DataFolder::WriteFailureCount(), 1);

        // The game goes on under the dialog; more failures open no second one.
        EXPECT_EQ(Game()->PauseFlag(), 0);
        const long long executed = Executed();
        Frames(1);
        EXPECT_GT(Executed(), executed);
        platform::DataFolder::InjectedFaults().writeFault = df::MidWrite;
        platform::DataFolder::InjectedFaults().writeFaultCount = -1;
        testing::internal::CaptureStderr();
        PauseAndBack();
        Frames(30);
        err = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(Has(err, "Qrn1.qsv\" was not saved")) << err;
        EXPECT_GE(platform::DataFolder::WriteFailureCount(), 2);
        EXPECT_EQ(OpenCount("DialogScreen"), 1);
        platform::DataFolder::InjectedFaults() = {};

        // Answered, the game takes the touches again.
        AnswerDialog(0);
        StepUntil([this] { return Game()->View()->IsEnableInput(); });
        EXPECT_TRUE(Game()->View()->IsEnableInput());
        EXPECT_EQ(application->GetEngine().ExceptionCount(), 0);
        Afresh();
    }
}

TEST_F(SaveFailureTest, ARunWithAFailedSaveExitsWithOneEvenWhenItFailedAtTheQuit)
{
    const std::string folder = scratch.Root() + "/run";
    const auto run = [&](const std::string& args) {
        return RunCommand(std::string("'") + GB_APP_PATH + "' --headless --frames 40 --game Qrn1 --data '" + folder +
                          "' --assets '" GB_SOURCE_DIR "/assets' " + args);
    };
    CommandResult r = run("");
    ASSERT_EQ(r.code, 0) << r.output;
    // Only the quit writes the suspend file: no dialog can show any more.
    fs::remove(folder + "/" + Qsv);
    fs::create_directory(folder + "/" + Qsv);
    r = run("");
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(Has(r.output, "error: \"" + folder + "/" + Qsv + "\" was not saved: Is a directory")) << r.output;
    // Something other than a file in its place is not taken as a suspended
    // game (nor is it deleted).
    r = run("--resume");
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(Has(r.output, "the suspend file \"Qrn1/Qrn1.qsv\" is not a regular file")) << r.output;
    EXPECT_TRUE(fs::is_directory(folder + "/" + Qsv));
}

TEST_F(SaveFailureTest, ASuspendFileThatIsNotWrittenTakesTheOlderOneWithIt)
{
    const struct {
        const char* what;
        std::function<void()> fault;  // the battery RAM image passes, the suspend file fails
        const char* said;
    } cases[] = {
        // The battery RAM image needs 9 KB, the suspend file 58 KB.
        {"no room", [] { platform::DataFolder::InjectedFaults().freeBytes = 20 * 1024; }, "not enough free storage"},
        {"a write error",
         [] {
             auto& faults = platform::DataFolder::InjectedFaults();
             faults.writeFault = df::MidWrite;
             faults.writeFaultCount = 1;
             faults.writesBeforeFault = 1;
         },
         "write failed half-way"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BootSettled();
        PauseAndBack();  // an older suspend file
        ASSERT_TRUE(ReadFile(Qsv));
        PressA();  // and a RAM write the quit writes first
        c.fault();
        testing::internal::CaptureStderr();
        Backend().Quit();
        EXPECT_FALSE(application->Step(1));
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(SavedCounter(), 1);
        EXPECT_FALSE(ReadFile(Qsv));
        EXPECT_TRUE(Has(err, "error: \"" + Path(Qsv) + "\" was not saved: " + c.said)) << err;
        EXPECT_TRUE(Has(err, "the older suspend file \"Qrn1/Qrn1.qsv\" was deleted")) << err;
        EXPECT_EQ(platform::DataFolder::WriteFailureCount(), 1);

        // The next start has nothing older than the battery RAM file to resume.
        platform::DataFolder::InjectedFaults() = {};
        testing::internal::CaptureStderr();
        Boot("--game Qrn1 --resume");
        EXPECT_TRUE(Has(testing::internal::GetCapturedStderr(), "no suspend file"));
        EXPECT_EQ(DemoCounter(), 1);
        Afresh();
    }
}

TEST_F(SaveFailureTest, AnUnreadableBatteryRamFileIsBrokenAndStaysAsItWasUntilTheDialogIsAnswered)
{
    const struct {
        const char* what;
        std::function<void(const std::string&)> make;  // in the place of the battery RAM file
        const char* said;                              // on stderr; "" for a file that fails its checks
    } cases[] = {
        {"one that fails its checks",
         [this](const std::string&) {
             Bytes sav = *ReadFile(Sav);
             sav[10] ^= 0x01;
             WriteFile(Sav, sav);
         },
         ""},
        {"longer than its read limit",
         [this](const std::string&) { WriteFile(Sav, Bytes(SaveDataManager::BatteryRamFileLimit + 1, 0x5A)); },
         "cannot be read"},
        {"a FIFO", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }, "cannot be read"},
        {"a folder", [](const std::string& path) { fs::create_directory(path); }, "cannot be read (not a file)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A suspended game: the sprite moved, the counter saved.
        BootSettled();
        application->SetKeys(KeysOf({Key::GameRight}));
        Frames(20);
        application->SetKeys({});
        PressA();
        Frames(3);
        Backend().Quit();
        EXPECT_FALSE(application->Step(1));
        ASSERT_TRUE(ReadFile(Qsv));
        ASSERT_EQ(SavedCounter(), 1);
        if (*c.said) fs::remove(Path(Sav));
        c.make(Path(Sav));
        const auto before = fs::symlink_status(Path(Sav)).type();
        const std::optional<Bytes> bytes = fs::is_regular_file(Path(Sav)) ? ReadFile(Sav) : std::nullopt;

        testing::internal::CaptureStderr();
        Boot("--game Qrn1 --resume", "960x540", false);
        WaitForDialog();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(Dialog()->Param().mainText, MessageManager::GetText(M::GAMEMAIN_SAVEDATA_BROKEN));
        EXPECT_TRUE(Has(err, c.said)) << err;
        // Neither the suspend state nor the file: a fresh boot.
        Frames(10);
        EXPECT_EQ(DemoSprite(), (std::pair<int, int>{84, 96}));
        EXPECT_EQ(DemoCounter(), 0);

        // The fresh game wrote its RAM; a pause and the quit write the
        // suspend file but nothing over the broken one.
        PauseAndBack();
        Frames(5);
        Backend().Quit();
        EXPECT_FALSE(application->Step(1));
        EXPECT_EQ(fs::symlink_status(Path(Sav)).type(), before);
        if (bytes) {
            EXPECT_EQ(ReadFile(Sav), bytes);
        }
        EXPECT_EQ(platform::DataFolder::WriteFailureCount(), 0);
        Afresh();
    }
}

TEST_F(SaveFailureTest, FromTheFirstFramesARamWriteIsOnDiskTwoFramesLaterAndTheHotKeysWork)
{
    for (const char* line : {"--game Qrn1", "--game Qrn1 --resume"}) {
        SCOPED_TRACE(line);
        if (std::string(line).find("--resume") != std::string::npos) {
            BootSettled();  // a suspend file to resume
            Backend().Quit();
            EXPECT_FALSE(application->Step(1));
            ASSERT_TRUE(ReadFile(Qsv));
        }
        // Frames 0 .. 29, then an A on the pad in frame 30.
        Boot(line, "540x960", false);
        Frames(30);
        ASSERT_NE(Game(), nullptr);
        ASSERT_NE(PadPart(GameMainPads::vpadBtnA), nullptr);
        const int counter = SavedCounter();
        ASSERT_GE(counter, 0);
        PressA();   // frame 30: the demo counts
        Frames(2);  // 31: taken; 32: written
        EXPECT_EQ(SavedCounter(), counter + 1);
        // The hot keys answer as well.
        const int speed = GbEmulator::GetPlaySpeed();
        PressKeys({Key::GameGameSpeed});
        EXPECT_NE(GbEmulator::GetPlaySpeed(), speed);
        Afresh();
    }
}

}  // namespace
