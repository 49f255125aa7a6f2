// Suspend bytes: the core's state image carrying the music and effect in
// play, restored into a new host.
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "host/GbEmulator.h"
#include "tests/host/HostFixture.h"

namespace {

class HostSuspend : public HostFixture {
protected:
    // A new host of the same name, not yet stepped.
    void Restart()
    {
        const std::string name = GbEmulator::GetRomName();
        GbEmulator::Release();
        application->Step(1);
        StartHost(name, 0);
    }
};

TEST_F(HostSuspend, TheMusicAndTheEffectTravelInTheImageAndComeBackWhereTheyWere)
{
    Boot();
    StartHost("Qrn1");
    Press(GbEmulator::PadBit_Start);  // music 2
    application->Step(50);
    Hold(GbEmulator::PadBit_B, 1);     // effect 2
    Hold(0, 3);
    ASSERT_TRUE(Access::Bgm() && Access::Se());
    const float bgmAt = Access::Bgm()->GetTime(), seAt = Access::Se()->GetTime();
    EXPECT_GT(bgmAt, 0.5f);
    const auto image = GbEmulator::GetQuickSaveData();
    ASSERT_TRUE(image);
    EXPECT_TRUE(GBE::Gameboy::CheckSaveBuff(*image));
    EXPECT_EQ(Access::Core()->GetQuickSaveBgmNo(), 2);
    EXPECT_FLOAT_EQ(Access::Core()->GetQuickSaveBgmOfs(), bgmAt);
    EXPECT_EQ(Access::Core()->GetQuickSaveSeNo(), 2);
    EXPECT_FLOAT_EQ(Access::Core()->GetQuickSaveSeOfs(), seAt);
    Press(GbEmulator::PadBit_A);
    const int counter = DemoCounter();

    Restart();
    EXPECT_EQ(Access::BgmObject(), nullptr);
    GbEmulator::SetQuickSaveData(*image);
    ASSERT_NE(Access::Bgm(), nullptr);
    EXPECT_TRUE(Access::Bgm()->IsPlaying());
    EXPECT_FLOAT_EQ(Access::Bgm()->GetTime(), bgmAt);
    EXPECT_FLOAT_EQ(Access::Bgm()->GetVolume(), 0.7f * Save().VolumeBGM);
    EXPECT_EQ(Access::OldBgmNo(), 2);
    EXPECT_EQ(Access::PlyBgmNo(), 2);
    ASSERT_NE(Access::Se(), nullptr);
    EXPECT_FLOAT_EQ(Access::Se()->GetTime(), seAt);
    EXPECT_EQ(Access::PlySeNo(), 2);
    // The machine is back as well (the counter from before the last press),
    // and its next request of music 2 does not restart it.
    application->Step(1);
    EXPECT_EQ(DemoCounter(), counter - 1);
    platform::GameObject* music = Access::BgmObject();
    application->Step(70);
    EXPECT_EQ(Access::BgmObject(), music);
    EXPECT_TRUE(Access::Bgm()->IsPlaying());
}

TEST_F(HostSuspend, NoMusicInPlayTravelsAsNumberZero)
{
    Boot();
    StartHost("Wtb3");
    for (int i = 0; i < 3; ++i) Press(GbEmulator::PadBit_Start);  // music 9: none
    ASSERT_EQ(Access::BgmObject(), nullptr);
    application->Step(20);  // no effect playing either
    const auto image = GbEmulator::GetQuickSaveData();
    ASSERT_TRUE(image);
    EXPECT_EQ(Access::Core()->GetQuickSaveBgmNo(), 0);
    EXPECT_EQ(Access::Core()->GetQuickSaveSeNo(), 0);
    Restart();
    GbEmulator::SetQuickSaveData(*image);
    EXPECT_EQ(Access::BgmObject(), nullptr);
    EXPECT_EQ(Access::SeObject(), nullptr);
    EXPECT_EQ(Access::OldBgmNo(), 0);
}

// The numbers and positions come from a file: an image with a valid check
// value may still carry a negative number, one without a template, or a
// position that is no place in the clip.
TEST_F(HostSuspend, NumbersAndPositionsThatAreNoPlaceRestoreNothingOrStartOver)
{
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const struct {
        int bgmNo;
        float bgmOfs;
        int seNo;
        float seOfs;
        bool music, effect;  // restored
        float musicAt;       // where the music starts
    } cases[] = {
        {-2, 0.5f, -1, 0.1f, false, false, 0},
        {9, 0.5f, 7, 0.1f, false, false, 0},
        {1, nan, 1, nan, true, true, 0},
        {1, inf, 2, -inf, true, true, 0},
        {1, -1.0f, 1, 0.05f, true, true, 0},
        {1, 1e9f, 1, 5.0f, true, true, 0},
        {1, 2.0f, 1, 0.05f, true, true, 0},  // the clip's length: past its last sample
        {3, 1.5f, 2, 0.1f, true, true, 1.5f},
    };
    Boot();
    StartHost("Qrn2");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bgmNo << " at " << c.bgmOfs << ", " << c.seNo << " at " << c.seOfs);
        Access::Core()->SetQuickSaveBgmNo(c.bgmNo, c.bgmOfs);
        Access::Core()->SetQuickSaveSeNo(c.seNo, c.seOfs);
        const std::vector<std::uint8_t> image = Access::Core()->GetSaveBuff();
        ASSERT_TRUE(GBE::Gameboy::CheckSaveBuff(image));
        Restart();
        GbEmulator::SetQuickSaveData(image);
        EXPECT_EQ(Access::BgmObject() != nullptr, c.music);
        EXPECT_EQ(Access::SeObject() != nullptr, c.effect);
        if (c.music) {
            EXPECT_FLOAT_EQ(Access::Bgm()->GetTime(), c.musicAt);
            EXPECT_EQ(Access::OldBgmNo(), c.bgmNo);
        } else {
            EXPECT_EQ(Access::OldBgmNo(), 0);
            EXPECT_EQ(Access::PlyBgmNo(), 0);
        }
        if (c.effect) {
            const float at = Access::Se()->GetTime();
            EXPECT_TRUE(std::isfinite(at));
            EXPECT_GE(at, 0.0f);
            EXPECT_LT(at, Access::Se()->clip->Length());
        }
        application->Step(2);  // it runs on from the image
        EXPECT_TRUE(GbEmulator::IsExist());
    }
}

TEST_F(HostSuspend, AnImageOfAnotherVersionRestoresNothing)
{
    Boot();
    StartHost("Qrn1");
    Press(GbEmulator::PadBit_A);
    std::vector<std::uint8_t> image = *GbEmulator::GetQuickSaveData();
    image[3] ^= 1;  // the version
    Restart();
    application->Step(10);
    const int counter = DemoCounter();
    GbEmulator::SetQuickSaveData(image);
    application->Step(1);
    EXPECT_EQ(DemoCounter(), counter);
    EXPECT_EQ(Access::PlyBgmNo(), 1);
}

}  // namespace
