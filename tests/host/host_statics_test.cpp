// The emulator host's static operations: neutral answers without a host,
// clamps, file names, the touch-bit translation, creation refused.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "host/GbEmulator.h"
#include "input/KeyConfigDefault.h"
#include "tests/host/HostFixture.h"

namespace {

using Key = GameInputManager::Key;
using SystemSave::ButtonId;

// Exercises the static functions of GbEmulator with a host, without one, and across its creation
// and release. Boot brings up the application, StartHost or a direct Create makes the one host,
// and application->Step runs frames. Results are read back through the statics, through Access for
// the host's inner state, and through DemoPad for the pad byte the demo cartridge last read. A
// host left over would make a later Create do nothing, so tests that create twice release the
// first one in between.
class HostStatics : public HostFixture {};

TEST_F(HostStatics, WithoutAHostEveryOperationIsNeutral)
{
    Boot();
    ASSERT_FALSE(GbEmulator::IsExist());
    GbEmulator::SetRomName("Qrn2");
    GbEmulator::SetPlaySpeed(2);
    GbEmulator::SetActiveScreenNo(2);
    GbEmulator::SetPadData(0xFF);
    GbEmulator::KeyDownTouchPad(0xFF);
    GbEmulator::SetSystemPause(true);
    GbEmulator::SetPause(true);
    GbEmulator::SetPauseStep();
    GbEmulator::EnableBilinerFilter(true);
    GbEmulator::ClearUpdateSaveRam();
    GbEmulator::SetBackupFileName("elsewhere.sav");
    GbEmulator::SetQuickSaveData(std::vector<std::uint8_t>(16, 1));
    // The values set above are dropped, not kept for a later host: speed 2 still reads as the
    // neutral 1 and screen 2 as 0.
    EXPECT_EQ(GbEmulator::GetPlaySpeed(), 1);
    EXPECT_EQ(GbEmulator::GetActiveScreenNo(), 0);
    EXPECT_FALSE(GbEmulator::GetPause());
    EXPECT_EQ(GbEmulator::GetGameKind(), GbEmulator::eGameKind::Unknown);
    EXPECT_TRUE(GbEmulator::GetRam0().empty());
    EXPECT_FALSE(GbEmulator::IsUpdateSaveRam());
    EXPECT_FALSE(GbEmulator::GetSaveRamData());
    // Storing save RAM reports success even though there is no host to take it, so true here does
    // not prove that anything was stored.
    EXPECT_TRUE(GbEmulator::SetSaveRamData(std::vector<std::uint8_t>(3, 0)));
    EXPECT_FALSE(GbEmulator::GetQuickSaveData());
    // The cartridge name is the one setting that survives without a host. The file name given
    // above is lost, and the default built from "Qrn2" is returned.
    EXPECT_EQ(GbEmulator::GetBackupFileName(), "Qrn2/Qrn2.sav");
    EXPECT_EQ(GbEmulator::CaptureMapImage(), "");
    EXPECT_EQ(GbEmulator::CaptureScreenImage(), "");
    GbEmulator::Release();  // nothing to release
    EXPECT_FALSE(GbEmulator::IsExist());
}

TEST_F(HostStatics, FileNamesAndAddressesFollowTheCartridgeName)
{
    // The two names that end in the same digit share one audio bundle, so "Wtb2" gives
    // "Qrn2AudioData". A name outside the six gets no bundle, yet its ROM, backup and quick save
    // paths are still built from it.
    const struct {
        const char* name;
        const char* bundle;
    } cases[] = {{"Qrn1", "Qrn1AudioData"}, {"Wtb1", "Qrn1AudioData"}, {"Qrn2", "Qrn2AudioData"},
                 {"Wtb2", "Qrn2AudioData"}, {"Qrn3", "Qrn3AudioData"}, {"Wtb3", "Qrn3AudioData"},
                 {"Other", ""},             {"", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GbEmulator::SetRomName(c.name);
        EXPECT_EQ(GbEmulator::GetRomName(), c.name);
        EXPECT_EQ(GbEmulator::GetRomFilePath(), std::string("Rom/") + c.name);
        EXPECT_EQ(GbEmulator::GetBgmDataFilePath(), c.bundle);
        EXPECT_EQ(GbEmulator::GetDefaultBackupFileName(), std::string(c.name) + "/" + c.name + ".sav");
        EXPECT_EQ(GbEmulator::GetQuickSaveFileName(), std::string(c.name) + "/" + c.name + ".qsv");
    }
    // An explicit argument is used in place of the cartridge name that the loop set last.
    EXPECT_EQ(GbEmulator::GetQuickSaveFileName("Wtb3"), "Wtb3/Wtb3.qsv");
}

TEST_F(HostStatics, SpeedAndActiveScreenAreClamped)
{
    Boot();
    StartHost("Qrn1", 1);
    EXPECT_EQ(GbEmulator::GetPlaySpeed(), 1);
    // The speed range is 0 to 2, but the two ends act differently: 7 comes down to 2, while -3
    // becomes the normal speed 1 and not 0. Zero itself is a legal speed and is kept.
    const struct {
        int given, speed;
    } speeds[] = {{-3, 1}, {7, 2}, {0, 0}, {2, 2}, {1, 1}};
    for (const auto& s : speeds) {
        GbEmulator::SetPlaySpeed(s.given);
        EXPECT_EQ(GbEmulator::GetPlaySpeed(), s.speed) << s.given;
    }
    // Here both ends clamp to the nearest index of the three screen images: 5 gives 2 and -1 gives
    // 0.
    const struct {
        int given, active;
    } screens[] = {{5, 2}, {-1, 0}, {1, 1}, {2, 2}};
    for (const auto& s : screens) {
        GbEmulator::SetActiveScreenNo(s.given);
        EXPECT_EQ(GbEmulator::GetActiveScreenNo(), s.active) << s.given;
    }
    EXPECT_EQ(GbEmulator::GetGameKind(), GbEmulator::eGameKind::Zolt1);
    EXPECT_EQ(GbEmulator::GetBackupFileName(), "Qrn1/Qrn1.sav");
    // With a host present the name is kept, unlike in the test without one. Until it is set, the
    // default for the cartridge name applies.
    GbEmulator::SetBackupFileName("Qrn1/other.sav");
    EXPECT_EQ(GbEmulator::GetBackupFileName(), "Qrn1/other.sav");
}

TEST_F(HostStatics, WithoutScreenImagesTheActiveScreenStaysZero)
{
    Boot();
    GbEmulator::SetRomName("Wtb2");
    GbEmulator::Create(AssetBytes("Rom/Wtb2"), {}, nullptr, nullptr, nullptr, AssetBytes("Rom/Wtb2.overlay"));
    ASSERT_TRUE(GbEmulator::IsExist());
    // With no images there is no last index to clamp to, so 3 must give 0 and not -1 or 3.
    for (int n : {3, -2, 0}) {
        GbEmulator::SetActiveScreenNo(n);
        EXPECT_EQ(GbEmulator::GetActiveScreenNo(), 0) << n;
    }
    // It runs all the same, at the root of the scene.
    EXPECT_TRUE(application->Step(3));
    EXPECT_EQ(GbEmulator::GetGameKind(), GbEmulator::eGameKind::Zolt2);
    EXPECT_NE(application->GetEngine().FindRoot("GbEmu"), nullptr);
}

TEST_F(HostStatics, ASecondCreateAndAnImageShorterThanItsHeaderMakeNoNewHost)
{
    Boot();
    GbEmulator::SetRomName("Qrn3");
    testing::internal::CaptureStderr();
    // A Game Boy cartridge header runs to offset 0x14F. An image of 0x149 bytes ends at offset
    // 0x148, so the last header bytes are absent.
    GbEmulator::Create(std::vector<std::uint8_t>(0x149, 0), {}, nullptr, nullptr, nullptr, std::nullopt);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(GbEmulator::IsExist());
    EXPECT_NE(said.find("shorter than its header"), std::string::npos) << said;

    StartHost("Qrn3", 1);
    GbEmulator* first = Access::Host();
    GbEmulator::Create(AssetBytes("Rom/Qrn3"), {}, nullptr, nullptr, nullptr, std::nullopt);
    // Comparing the pointers shows that the second call kept the running host and did not replace
    // it with an equal one.
    EXPECT_EQ(Access::Host(), first);
    // Release takes it away at once for the statics; the object goes at the end of the frame.
    GbEmulator::Release();
    EXPECT_FALSE(GbEmulator::IsExist());
    EXPECT_EQ(GbEmulator::GetPlaySpeed(), 1);
    application->Step(1);
    EXPECT_EQ(view->FindChild("GbEmu"), nullptr);
}

TEST_F(HostStatics, AMissingOrRefusedOverlayTableIsOneLineAndNoOverlays)
{
    Boot();
    GbEmulator::SetRomName("Qrn1");
    testing::internal::CaptureStderr();
    GbEmulator::Create(AssetBytes("Rom/Qrn1"), {}, nullptr, nullptr, nullptr, std::nullopt);
    std::string said = testing::internal::GetCapturedStderr();
    // Each message ends in one newline, so counting newlines proves that the problem is reported
    // once and that nothing else is written.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("no text overlay table for \"Qrn1\""), std::string::npos) << said;
    // The host was created despite the absent table, so it has to be released before the next
    // Create, which would otherwise make no new host and report nothing about its table.
    GbEmulator::Release();
    application->Step(1);

    const std::string text = "gb-overlays 1\n0 3 0 00 11 22\n";  // three bytes for four offsets
    testing::internal::CaptureStderr();
    GbEmulator::Create(AssetBytes("Rom/Qrn1"), {}, nullptr, nullptr, nullptr,
                       std::vector<std::uint8_t>(text.begin(), text.end()));
    said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("was refused"), std::string::npos) << said;
    // A refused table costs only the overlays: the host is still made, and the application goes on
    // stepping.
    EXPECT_TRUE(GbEmulator::IsExist());
    EXPECT_TRUE(application->Step(2));
}

// Touch bits go through the virtual pad's key map in force: a button mapped
// to a game key gives that key's bit, one mapped to any other key gives
// nothing, one the map lacks passes as it is.
TEST_F(HostStatics, TouchBitsAreTranslatedThroughTheVirtualPadMap)
{
    Boot();
    StartHost("Wtb1");
    SystemSaveData& save = Save();
    // Puts a user map in force that differs from the default in VPadA alone; nullopt removes the
    // entry. The default map and the present config are copied before the change, so objects
    // shared with other holders stay as they were. The preset must become User, since under a
    // built-in preset this map is not consulted.
    auto withVPadA = [&](std::optional<Key> key) {
        auto map = std::make_shared<SystemSave::KeyMap>(*KeyConfigDefault::GetDefaultVPad(false));
        if (key)
            (*map)[ButtonId::VPadA] = *key;
        else
            map->erase(ButtonId::VPadA);
        auto config = save.KeyConfig ? save.KeyConfig->Clone() : std::make_shared<SystemSave::KeyConfigData>();
        config->VPad = map;
        save.KeyConfig = config;
        save.KeyPresetVPad = SystemSave::KeyPreset::User;
    };
    withVPadA(Key::GameB);
    EXPECT_EQ(Access::TransKeyConfig(GbEmulator::PadBit_A), GbEmulator::PadBit_B);
    // Decide is a key but not a game key, so the touch is swallowed: 0, and not the untranslated A
    // bit.
    withVPadA(Key::Decide);
    EXPECT_EQ(Access::TransKeyConfig(GbEmulator::PadBit_A), 0);
    withVPadA(std::nullopt);
    EXPECT_EQ(Access::TransKeyConfig(GbEmulator::PadBit_A), GbEmulator::PadBit_A);

    // The built-in map: each touch bit is its own button.
    save.KeyPresetVPad = SystemSave::KeyPreset::PresetA;
    // The config still holds the altered user map at this point, so these results also show that
    // the preset decides which map is read. The loop tries the eight bits singly, and the line
    // after it all of them at once.
    for (int bit = 1; bit <= 128; bit <<= 1) EXPECT_EQ(Access::TransKeyConfig(bit), bit) << bit;
    EXPECT_EQ(Access::TransKeyConfig(GbEmulator::PadBit_ALL), GbEmulator::PadBit_ALL);

    // Key bits and touch bits together: the game reads both (the demo keeps
    // the byte it read at C000); releasing the touch leaves the key.
    GbEmulator::SetPadData(GbEmulator::PadBit_Right | GbEmulator::PadBit_A);
    // A is held by both sources on purpose. When the touch lets go of A and Start, only Start
    // disappears, because the key's A is kept apart from the touch's A and the two are joined for
    // the game.
    GbEmulator::KeyDownTouchPad(GbEmulator::PadBit_A | GbEmulator::PadBit_Start);
    application->Step(2);
    EXPECT_EQ(DemoPad(), GbEmulator::PadBit_Right | GbEmulator::PadBit_A | GbEmulator::PadBit_Start);
    GbEmulator::KeyUpTouchPad(GbEmulator::PadBit_A | GbEmulator::PadBit_Start);
    application->Step(2);
    EXPECT_EQ(DemoPad(), GbEmulator::PadBit_Right | GbEmulator::PadBit_A);
    // Through a user map that turns the touch A into B.
    withVPadA(Key::GameB);
    // With the key bits cleared, the B that the game reads can only come from the touch on A.
    GbEmulator::SetPadData(0);
    GbEmulator::KeyDownTouchPad(GbEmulator::PadBit_A);
    application->Step(2);
    EXPECT_EQ(DemoPad(), GbEmulator::PadBit_B);
}

TEST_F(HostStatics, AHeldCoreIsNotSteppedExceptForASingleStep)
{
    Boot();
    StartHost("Qrn2");
    GbEmulator::SetPause(true);
    EXPECT_TRUE(GbEmulator::GetPause());
    // The pad is set while the core is held, so the demo cannot read it and its byte stays 0. The
    // bit remains on the pad for the single step below.
    Hold(GbEmulator::PadBit_Up, 3);
    EXPECT_EQ(DemoPad(), 0);
    GbEmulator::SetPauseStep();
    application->Step(1);
    EXPECT_EQ(DemoPad(), GbEmulator::PadBit_Up);
    // No frame runs between lifting one pause and setting the other, so the core gets no chance to
    // step in between.
    GbEmulator::SetPause(false);
    GbEmulator::SetSystemPause(true);
    Hold(GbEmulator::PadBit_Down, 3);
    EXPECT_EQ(DemoPad(), GbEmulator::PadBit_Up);
    // The single step does not pass the game screen's pause.
    GbEmulator::SetPauseStep();
    application->Step(1);
    EXPECT_EQ(DemoPad(), GbEmulator::PadBit_Up);
    GbEmulator::SetSystemPause(false);
    // Down is still on the pad from the Hold above, so the first frame without a pause reads it.
    application->Step(1);
    EXPECT_EQ(DemoPad(), GbEmulator::PadBit_Down);
}

}  // namespace
