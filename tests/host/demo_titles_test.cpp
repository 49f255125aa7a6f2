// The demo cartridge under each of the six image names: the title's request
// bytes, loop-off, the ending with its clear flag, System.dat and the clear
// achievements, and the rebuild after the ending of titles 1 and 3.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include "host/Achievements.h"
#include "host/GbEmulator.h"
#include "tests/core/GameboyTestAccess.h"
#include "tests/host/HostFixture.h"

namespace {

using A = Achievements::Achievement;
constexpr int Select = GbEmulator::PadBit_Select;

const char* const kNames[] = {"Qrn1", "Qrn2", "Qrn3", "Wtb1", "Wtb2", "Wtb3"};

class DemoTitles : public HostFixture {
protected:
    // Holds Select until the demo reads the game-clear offsets (120 frames),
    // then lets go.
    void PlayToTheEnding()
    {
        Hold(Select, 121);
        Hold(0, 1);
    }
    // The demo's state byte: 0 playing, 1 the ending.
    static int DemoState() { return GbEmulator::GetRam0()[7]; }
    // The saved clear flag of `name` in System.dat, or -1 when the file or
    // the member is missing.
    static int SavedClearFlag(const std::string& name)
    {
        const auto bytes = platform::DataFolder::ReadFile(SystemDatPath(), 1 << 20);
        if (!bytes) return -1;
        const nlohmann::json doc = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
        const auto it = doc.find("m_" + name + "GameClear");
        return it != doc.end() && it->is_number_integer() ? it->get<int>() : -1;
    }
    static SystemSave::GameClear ClearFlag(const std::string& name)
    {
        SystemSaveData& s = Save();
        if (name == "Qrn1") return s.Qrn1GameClear;
        if (name == "Qrn2") return s.Qrn2GameClear;
        if (name == "Qrn3") return s.Qrn3GameClear;
        if (name == "Wtb1") return s.Wtb1GameClear;
        if (name == "Wtb2") return s.Wtb2GameClear;
        return s.Wtb3GameClear;
    }
    static A ClearOf(const std::string& name)
    {
        return name.back() == '1' ? A::ClearZolt1 : name.back() == '2' ? A::ClearZolt2 : A::ClearZolt3;
    }
};

TEST_F(DemoTitles, EachNameAsksThroughItsTitlesBytes)
{
    for (const char* name : kNames) {
        SCOPED_TRACE(name);
        Boot();
        StartHost(name);
        // Music 1 at power-on and effect 1 on A, from that title's bundle.
        ASSERT_NE(Access::Bgm(), nullptr);
        EXPECT_TRUE(Access::Bgm()->IsPlaying());
        EXPECT_EQ(Access::Bgm()->clip->address, "Sound/" + GbEmulator::GetBgmDataFilePath() + "/Bgm1");
        Hold(GbEmulator::PadBit_A, 1);
        ASSERT_NE(Access::Se(), nullptr);
        EXPECT_EQ(Access::Se()->clip->address, "Sound/" + GbEmulator::GetBgmDataFilePath() + "/Se1");
        // The picture: the A box lit while held.
        EXPECT_EQ(DemoPad(), GbEmulator::PadBit_A);
        GbEmulator::Release();
        application.reset();
    }
}

TEST_F(DemoTitles, AnotherNameRaisesNoRequestAndNoClear)
{
    Boot();
    GbEmulator::SetRomName("Qrn1");
    platform::GameObject* bundle = LoadBundle("Qrn1AudioData");
    GbEmulator::SetRomName("Demo");
    GbEmulator::Create(AssetBytes("Rom/Qrn1"), {}, nullptr, nullptr, bundle, std::nullopt);
    application->Step(10);
    EXPECT_EQ(GbEmulator::GetGameKind(), GbEmulator::eGameKind::Unknown);
    EXPECT_EQ(Access::BgmObject(), nullptr);
    Press(GbEmulator::PadBit_A);
    EXPECT_EQ(Access::SeObject(), nullptr);
    PlayToTheEnding();
    EXPECT_EQ(DemoState(), 1);
    EXPECT_FALSE(Access::IsGameClear());
    EXPECT_FALSE(platform::DataFolder::IsFile(SystemDatPath()));
}

TEST_F(DemoTitles, TheEndingMarksTheTitleClearedAndWritesSystemDatOnce)
{
    for (const char* name : kNames) {
        SCOPED_TRACE(name);
        Boot();
        StartHost(name);
        ASSERT_EQ(ClearFlag(name), SystemSave::GameClear::None);
        ASSERT_FALSE(platform::DataFolder::IsFile(SystemDatPath()));
        PlayToTheEnding();
        EXPECT_EQ(DemoState(), 1);
        EXPECT_TRUE(Access::IsGameClear());
        EXPECT_EQ(ClearFlag(name), SystemSave::GameClear::Clear);
        EXPECT_EQ(SavedClearFlag(name), 1);
        application->Step(1);  // the service answers in a later frame
        EXPECT_TRUE(Achievements::IsUnlock(ClearOf(name)));
        EXPECT_FALSE(Achievements::IsUnlock(A::ClearAll));

        // Out of the ending (titles 1 and 3: the rebuild; title 2: the demo
        // leaves it on A after 180 frames) and to it again: no new file.
        platform::DataFolder::DeleteFile(SystemDatPath());
        application->Step(185);
        Press(GbEmulator::PadBit_A, 10);
        EXPECT_EQ(DemoState(), 0);
        PlayToTheEnding();
        EXPECT_EQ(DemoState(), 1);
        EXPECT_EQ(ClearFlag(name), SystemSave::GameClear::Clear);
        EXPECT_FALSE(platform::DataFolder::IsFile(SystemDatPath()));
        GbEmulator::Release();
        application.reset();
    }
}

TEST_F(DemoTitles, AllClearComesWithTheClearThatCompletesTheThreeTitles)
{
    Boot();
    for (const char* name : {"Qrn1", "Wtb3"}) {
        StartHost(name);
        PlayToTheEnding();
        GbEmulator::Release();
        application->Step(2);
    }
    EXPECT_TRUE(Achievements::IsUnlock(A::ClearZolt1));
    EXPECT_FALSE(Achievements::IsUnlock(A::ClearZolt2));
    EXPECT_TRUE(Achievements::IsUnlock(A::ClearZolt3));
    EXPECT_FALSE(Achievements::IsUnlock(A::ClearAll));
    EXPECT_FALSE(Save().IsAllClear());
    StartHost("Wtb2");
    PlayToTheEnding();
    application->Step(1);
    EXPECT_TRUE(Achievements::IsUnlock(A::ClearZolt2));
    EXPECT_TRUE(Achievements::IsUnlock(A::ClearAll));
    EXPECT_TRUE(Save().IsAllClear());
}

// After the ending of titles 1 and 3 the host counts 120 stepped frames; then
// the next newly pressed A, B, Select or Start starts the game again from
// power-on, keeping the cartridge RAM and the music. Title 2 never does.
TEST_F(DemoTitles, TheFirstAndThirdTitlesStartAgainOnAFreshPressAfterTheEnding)
{
    for (const char* name : kNames) {
        SCOPED_TRACE(name);
        const bool rebuilds = std::string(name).back() != '2';
        Boot();
        StartHost(name);
        Press(GbEmulator::PadBit_A);
        Press(GbEmulator::PadBit_A);
        ASSERT_EQ(DemoCounter(), 2);
        platform::GameObject* music = Access::BgmObject();
        ASSERT_NE(music, nullptr);
        PlayToTheEnding();  // 1 counted frame after the clear
        ASSERT_TRUE(Access::IsGameClear());
        const GBE::Gameboy* ended = Access::Core();

        // Presses within the first 120 stepped frames, and frames with the
        // core held, which do not count.
        Hold(0, 20);
        Press(GbEmulator::PadBit_A, 20);
        GbEmulator::SetSystemPause(true);
        Hold(GbEmulator::PadBit_Start, 150);
        GbEmulator::SetSystemPause(false);
        Hold(0, 1);
        Press(GbEmulator::PadBit_Start, 20);
        // B held from before the 120th counted frame to after it.
        Hold(GbEmulator::PadBit_B, 70);
        Hold(0, 2);
        // Directions never count.
        Press(GbEmulator::PadBit_Left | GbEmulator::PadBit_Up, 3);
        EXPECT_EQ(Access::Core(), ended);
        EXPECT_EQ(DemoState(), 1);

        // A fresh press of B.
        Press(GbEmulator::PadBit_B, 10);
        if (!rebuilds) {
            EXPECT_EQ(Access::Core(), ended);
            EXPECT_TRUE(Access::IsGameClear());
            GbEmulator::Release();
            application.reset();
            continue;
        }
        EXPECT_NE(Access::Core(), ended);
        EXPECT_FALSE(Access::IsGameClear());
        EXPECT_EQ(DemoState(), 0);            // from power-on
        EXPECT_EQ(DemoCounter(), 2);          // the cartridge RAM kept
        EXPECT_EQ(Access::BgmObject(), music);  // the music object is left alone
        // (in the third titles Select turned its looping off, so it ended)
        EXPECT_EQ(Access::Bgm()->IsPlaying(), std::string(name).back() == '1');
        // The new core has the overlay table again, and no overlay active.
        const std::size_t entries = std::string(name) == "Wtb1" ? 21 : std::string(name) == "Qrn3" ? 2 : 5;
        EXPECT_EQ(GBE::GameboyTestAccess::OverlayTableOf(*Access::Core()).size(), entries);
        EXPECT_EQ(GBE::GameboyTestAccess::ActiveOverlaysOf(*Access::Core()), 0u);
        // Its own ending counts from the start again.
        Press(GbEmulator::PadBit_A);
        EXPECT_EQ(DemoCounter(), 3);
        PlayToTheEnding();
        EXPECT_TRUE(Access::IsGameClear());
        const GBE::Gameboy* second = Access::Core();
        Press(GbEmulator::PadBit_B, 60);
        EXPECT_EQ(Access::Core(), second);
        GbEmulator::Release();
        application.reset();
    }
}

}  // namespace
