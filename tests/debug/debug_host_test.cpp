// The debug host in the running application: from the boot menu through the
// cartridge chooser into "Emu", where the demo cartridge runs; its pad
// widgets, speed button, battery RAM and suspend files, exit and failures.
#include <cstdint>
#include <string>
#include <vector>

#include "DebugScenesFixture.h"
#include "debug/PadWidgets.h"
#include "host/GbEmulator.h"
#include "platform/TempDataFolder.h"
#include "save/SaveDataManager.h"
#include "tests/host/HostFixture.h"

namespace {

constexpr int Right = 1, Left = 2, Up = 4, Down = 8, A = 16, B = 32, Start = 128;

class DebugHostTest : public DebugScenesFixture {
protected:
    // The pad byte the demo read in its last frame (-1 without a host).
    static int DemoPad() { return GbEmulator::GetRam0().empty() ? -1 : GbEmulator::GetRam0()[0]; }
    // The demo's sprite (moved by the cross).
    static int SpriteX() { return GbEmulator::GetRam0().empty() ? -1 : GbEmulator::GetRam0()[0x0A]; }

    // Boots into "Emu" running `rom`; the demo clears its RAM at its first
    // start, some 5 frames.
    void StartEmu(const std::string& rom = "Qrn1", std::vector<std::string> extra = {}, bool continueOn = false)
    {
        Boot(960, 540, std::move(extra));
        OpenEmu(rom, continueOn);
        Frames(20);
        ASSERT_TRUE(GbEmulator::IsExist());
    }
    Emulator* Host() { return Scene<Emulator>(); }
    platform::Component* Arm(const char* name) { return At<PadCrossBtn>(std::string("Canvas/Cross/") + name); }

    void Finger(int finger, platform::Vector2 p) { Touches().Down(finger, p); }
    void Slide(int finger, platform::Vector2 p) { Touches().Move(finger, p); }
    void Lift(int finger, platform::Vector2 p) { Touches().Up(finger, p); }
};

TEST_F(DebugHostTest, TheChooserStartsTheDemoInEmuWithItsPicture)
{
    StartEmu("Wtb2");
    EXPECT_EQ(GbEmulator::GetRomName(), "Wtb2");
    EXPECT_EQ(GbEmulator::GetPlaySpeed(), 1);
    EXPECT_EQ(Host()->m_step, Emulator::eStep::GameMain);
    auto* picture = At<platform::ui::RawImage>("Canvas/Picture");
    ASSERT_NE(picture, nullptr);
    EXPECT_NE(picture->texture, nullptr);
    EXPECT_EQ(DemoPad(), 0);  // only the pad widgets press keys
    // The overlay stands over it.
    EXPECT_NE(At<platform::ui::Button>("Canvas/TopButton", 1), nullptr);
}

TEST_F(DebugHostTest, TheChooserHandsItsTogglesToTheHostAndKeepsThemForTheRun)
{
    Boot();
    Open(MenuRomSelect, "RomSelect");
    EXPECT_FALSE(At<platform::ui::Toggle>("Canvas/Bilinear")->IsOn());
    Touch(At<platform::ui::Toggle>("Canvas/Bilinear"));
    Touch(At<platform::ui::Button>("Canvas/Roms/Qrn2"));
    ASSERT_TRUE(WaitScene("Emu"));
    Frames(2);
    EXPECT_TRUE(SelectRom::m_useBilinerFilter);
    EXPECT_TRUE(Emulator::m_enableBilinerFilter);
    EXPECT_FALSE(Emulator::m_enableQuickSaveStart);
    for (const auto& texture : GbEmulatorTestAccess::Textures()) {
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->filterMode, platform::FilterMode::Bilinear);
    }
    Touch(At<platform::ui::Button>("Canvas/Exit"));
    ASSERT_TRUE(WaitScene("RomSelect"));
    EXPECT_TRUE(At<platform::ui::Toggle>("Canvas/Bilinear")->IsOn());
    EXPECT_FALSE(At<platform::ui::Toggle>("Canvas/Continue")->IsOn());
}

TEST_F(DebugHostTest, PadButtonsPressTheirBitsWhileTouched)
{
    StartEmu();
    const struct {
        const char* name;
        int bit;
    } buttons[] = {{"Canvas/A", A}, {"Canvas/B", B}, {"Canvas/Start", Start}, {"Canvas/Select", 64}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.name);
        auto* pad = At<PadBtn>(b.name);
        ASSERT_NE(pad, nullptr);
        EXPECT_EQ(pad->m_buttonBit, b.bit);
        const platform::Vector2 p = Centre(pad);
        Finger(0, p);
        EXPECT_EQ(DemoPad(), b.bit);
        Lift(0, p);
        EXPECT_EQ(DemoPad(), 0);
    }
}

TEST_F(DebugHostTest, TheCrossPressesTheArmUnderEachFingerAndKeepsTheSecondWhenTheFirstLifts)
{
    StartEmu();
    const platform::Vector2 up = Centre(Arm("Up")), left = Centre(Arm("Left")), right = Centre(Arm("Right"));
    Finger(0, up);
    EXPECT_EQ(DemoPad(), Up);
    EXPECT_EQ(At<platform::ui::Image>("Canvas/Cross/Up")->color.r, 0.5f);  // grey while pressed
    Finger(1, left);
    EXPECT_EQ(DemoPad(), Up | Left);
    Lift(0, up);
    EXPECT_EQ(DemoPad(), Left);  // the second finger keeps its arm
    EXPECT_EQ(At<platform::ui::Image>("Canvas/Cross/Up")->color.r, 1.0f);
    Lift(1, left);
    EXPECT_EQ(DemoPad(), 0);

    // A finger sliding from arm to arm presses the arm under it.
    Finger(0, up);
    Slide(0, right);
    EXPECT_EQ(DemoPad(), Right);
    Lift(0, right);
    EXPECT_EQ(DemoPad(), 0);
}

TEST_F(DebugHostTest, TheStickPressesTheDirectionsBeyondTwentyPixelsAndItsCentreFollows)
{
    StartEmu();
    // Below the picture, away from every control: the stick takes it.
    const platform::Vector2 p{480, 200};
    auto at = [&](float dx, float dy) { return platform::Vector2{p.x + dx, p.y + dy}; };
    Finger(0, p);
    EXPECT_EQ(DemoPad(), 0);
    Slide(0, at(-25, 25));
    EXPECT_EQ(DemoPad(), Left | Up);
    Lift(0, at(-25, 25));
    EXPECT_EQ(DemoPad(), 0);

    // Released while pressing Left, a new drag presses Left again.
    Finger(0, p);
    Slide(0, at(-25, 0));
    EXPECT_EQ(DemoPad(), Left);
    Lift(0, at(-25, 0));
    EXPECT_EQ(DemoPad(), 0);
    Finger(0, p);
    Slide(0, at(-25, 0));
    EXPECT_EQ(DemoPad(), Left);
    Lift(0, at(-25, 0));

    // 100 pixels right: the centre follows to 40 behind, so 30 back lets go.
    Finger(0, p);
    Slide(0, at(100, 0));
    EXPECT_EQ(DemoPad(), Right);
    auto* stick = At<PadJoyStick>("Canvas/Stick");
    EXPECT_FLOAT_EQ(stick->m_basePos.x, p.x + 60);
    Slide(0, at(70, 0));
    EXPECT_EQ(DemoPad(), 0);
    Slide(0, at(70, -21));
    EXPECT_EQ(DemoPad(), Down);
    Lift(0, at(70, -21));
    EXPECT_EQ(DemoPad(), 0);
    EXPECT_EQ(stick->m_pad, 0);
}

TEST_F(DebugHostTest, TheSpeedButtonTogglesOneAndTwoWithItsCaption)
{
    StartEmu();
    auto* caption = At<platform::ui::Text>("Canvas/Speed/Caption");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text, "Speed");  // as authored until the first press
    const struct {
        int speed;
        const char* caption;
    } presses[] = {{2, "x2"}, {1, "x1"}, {2, "x2"}};
    for (const auto& press : presses) {
        Touch(At<platform::ui::Button>("Canvas/Speed"));
        EXPECT_EQ(GbEmulator::GetPlaySpeed(), press.speed);
        EXPECT_EQ(caption->text, press.caption);
    }
}

TEST_F(DebugHostTest, AStartWithContinueOffStillDeletesTheSuspendFile)
{
    Boot();
    const std::vector<std::uint8_t> bytes(64, 0x5A);
    ASSERT_TRUE(SaveDataManager::Save("Qrn3/Qrn3.qsv", bytes));
    ASSERT_TRUE(SaveDataManager::Save("Qrn1/Qrn1.qsv", bytes));
    OpenEmu("Qrn3");
    Frames(2);
    EXPECT_TRUE(GbEmulator::IsExist());
    EXPECT_FALSE(Exists("Qrn3/Qrn3.qsv"));
    EXPECT_TRUE(Exists("Qrn1/Qrn1.qsv"));  // only the chosen cartridge's
    EXPECT_FALSE(SelectRom::m_useContinue);
}

TEST_F(DebugHostTest, TwoRamWritesAFrameApartGiveOneFileWriteTwoFramesAfterTheSecond)
{
    StartEmu();
    SaveDataManager::Delete("Qrn1/Qrn1.sav");
    Frames(5);
    ASSERT_FALSE(Exists("Qrn1/Qrn1.sav"));
    ASSERT_EQ(Host()->m_backupRamSaveWait, 0);

    // B stores the demo's counter in every frame it is held: two frames.
    const platform::Vector2 b = Centre(At<PadBtn>("Canvas/B"));
    struct Seen {
        int wait;
        bool file;
    };
    std::vector<Seen> seen;
    Backend().TouchDown(0, b.x, b.y);
    for (int i = 0; i < 10; ++i) {
        if (i == 2) Backend().TouchUp(0, b.x, b.y);
        Frames(1);
        seen.push_back({Host()->m_backupRamSaveWait, Exists("Qrn1/Qrn1.sav")});
    }
    // Each frame that saw a new write restarts the wait (1 after it ran);
    // the file comes once, in the frame the wait runs out.
    int firstWrite = -1, lastWrite = -1, fileAt = -1;
    for (int i = 0; i < static_cast<int>(seen.size()); ++i) {
        if (seen[static_cast<std::size_t>(i)].wait == 1) {
            if (firstWrite < 0) firstWrite = i;
            lastWrite = i;
        }
        if (seen[static_cast<std::size_t>(i)].file && fileAt < 0) fileAt = i;
    }
    ASSERT_GE(firstWrite, 0);
    EXPECT_EQ(lastWrite, firstWrite + 1);  // two writes, a frame apart
    EXPECT_EQ(fileAt, lastWrite + 1);      // two frames after the second write
    EXPECT_EQ(seen[static_cast<std::size_t>(fileAt)].wait, 0);

    // Nothing more was pending: no second write.
    SaveDataManager::Delete("Qrn1/Qrn1.sav");
    Frames(5);
    EXPECT_FALSE(Exists("Qrn1/Qrn1.sav"));
    EXPECT_EQ(Host()->m_backupRamData.size(), 8192u + 6u);
}

TEST_F(DebugHostTest, APauseWritesAPendingBatteryRamImageAtOnce)
{
    StartEmu();
    SaveDataManager::Delete("Qrn1/Qrn1.sav");
    const platform::Vector2 b = Centre(At<PadBtn>("Canvas/B"));
    Backend().TouchDown(0, b.x, b.y);
    for (int i = 0; i < 5 && Host()->m_backupRamSaveWait == 0; ++i) Frames(1);
    Backend().TouchUp(0, b.x, b.y);
    ASSERT_GT(Host()->m_backupRamSaveWait, 0);
    ASSERT_FALSE(Exists("Qrn1/Qrn1.sav"));
    Backend().Pause();
    Frames(1);
    EXPECT_TRUE(Exists("Qrn1/Qrn1.sav"));
    EXPECT_EQ(Host()->m_backupRamSaveWait, 0);
    Backend().Resume();
    Frames(3);
    // The image written is one the host takes back.
    const auto file = SaveDataManager::Load("Qrn1/Qrn1.sav", SaveDataManager::BatteryRamFileLimit);
    ASSERT_TRUE(file);
    EXPECT_TRUE(GbEmulator::SetSaveRamData(*file));
}

TEST_F(DebugHostTest, AQuitWritesTheSuspendFileWhichContinueRestoresAndDeletes)
{
    platform::TempDataFolder scratch;
    const std::vector<std::string> data{"--data", scratch.Root() + "/data"};
    StartEmu("Qrn1", data);
    const int startX = SpriteX();
    const platform::Vector2 right = Centre(Arm("Right"));
    Finger(0, right);
    Frames(30);
    Lift(0, right);
    Frames(2);
    const int movedX = SpriteX();
    ASSERT_NE(movedX, startX);
    platform::Application::Quit();
    EXPECT_FALSE(application->Step(1));
    const auto image = platform::DataFolder::ReadFile(scratch.Root() + "/data/Qrn1/Qrn1.qsv", SaveDataManager::SuspendFileLimit);
    ASSERT_TRUE(image);
    EXPECT_TRUE(GBE::Gameboy::CheckSaveBuff(*image));
    application.reset();

    // Continue on: the state comes back (the sprite where it was) and the
    // file goes; the toggle is kept for the rest of the run.
    StartEmu("Qrn1", data, true);
    EXPECT_TRUE(SelectRom::m_useContinue);
    EXPECT_TRUE(Emulator::m_enableQuickSaveStart);
    EXPECT_EQ(SpriteX(), movedX);
    EXPECT_FALSE(Exists("Qrn1/Qrn1.qsv"));
    // Without it: the power-on state.
    Touch(At<platform::ui::Button>("Canvas/Exit"));
    ASSERT_TRUE(WaitScene("RomSelect"));
    EXPECT_TRUE(At<platform::ui::Toggle>("Canvas/Continue")->IsOn());
}

TEST_F(DebugHostTest, ExitReturnsToTheChooserAndTheHostGoesWithTheScene)
{
    StartEmu();
    Touch(At<platform::ui::Button>("Canvas/Exit"));
    ASSERT_TRUE(WaitScene("RomSelect"));
    EXPECT_FALSE(GbEmulator::IsExist());
    EXPECT_EQ(Emulator::m_instance, nullptr);
}

TEST_F(DebugHostTest, AMissingCartridgeGoesBackToTheChooserAndAMissingBundleRunsWithoutMusic)
{
    platform::AssetLoader::InjectFailure("Rom/Qrn2", "no such cartridge");
    Boot();
    testing::internal::CaptureStderr();
    OpenEmu("Qrn2");
    const bool back = WaitScene("RomSelect");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(back);
    EXPECT_FALSE(GbEmulator::IsExist());
    EXPECT_NE(err.find("error: the cartridge image \"Rom/Qrn2\" did not load"), std::string::npos) << err;

    // With its bundle the demo's first music plays; without, none does.
    Touch(At<platform::ui::Button>("Canvas/Roms/Qrn1"));
    ASSERT_TRUE(WaitScene("Emu"));
    Frames(20);
    EXPECT_NE(GbEmulatorTestAccess::BgmObject(), nullptr);
    Touch(At<platform::ui::Button>("Canvas/Exit", 0));
    ASSERT_TRUE(WaitScene("RomSelect"));
    platform::AssetLoader::InjectFailure("Qrn1AudioData", "no such bundle");
    testing::internal::CaptureStderr();
    Touch(At<platform::ui::Button>("Canvas/Roms/Wtb1"));
    ASSERT_TRUE(WaitScene("Emu"));
    Frames(20);
    const std::string err2 = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(GbEmulator::IsExist());
    EXPECT_EQ(GbEmulatorTestAccess::BgmObject(), nullptr);
    EXPECT_NE(err2.find("error: the music bundle \"Qrn1AudioData\" did not load"), std::string::npos) << err2;
    const platform::Vector2 a = Centre(At<PadBtn>("Canvas/A"));
    Finger(0, a);
    EXPECT_EQ(DemoPad(), A);
    Lift(0, a);
}

}  // namespace
