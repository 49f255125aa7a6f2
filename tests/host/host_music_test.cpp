// Recorded music and effects through the demo: the core's requests play
// copies of the bundle's templates at the saved volumes.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "host/AudioClipDatas.h"
#include "host/GbEmulator.h"
#include "platform/Layout.h"
#include "platform/TempDataFolder.h"
#include "tests/host/HostFixture.h"

namespace {

// Adds a way to wait for the end of the music to the shared host fixture. A test boots, starts a
// title with StartHost and then steers the demo with pad presses, which make it request music and
// effects.
class HostMusic : public HostFixture {
protected:
    // Steps until the music object stops playing (at most `limit` frames).
    int StepUntilSilent(int limit)
    {
        // Counts the frames stepped. The result is 0 if there is no music or it is already silent,
        // and equals the limit if it was still playing when the count ran out.
        int n = 0;
        while (Access::Bgm() && Access::Bgm()->IsPlaying() && n < limit) {
            application->Step(1);
            ++n;
        }
        return n;
    }
    static constexpr int Start = GbEmulator::PadBit_Start;
};

TEST_F(HostMusic, MusicOnePlaysAtPowerOnAndARepeatDoesNotRestartIt)
{
    Boot();
    StartHost("Qrn1");
    platform::GameObject* music = Access::BgmObject();
    ASSERT_NE(music, nullptr);
    ASSERT_NE(Access::Bgm(), nullptr);
    EXPECT_TRUE(Access::Bgm()->IsPlaying());
    EXPECT_TRUE(Access::Bgm()->GetLoop());
    // Being a child of the host's object, the music is destroyed together with it.
    EXPECT_EQ(music->GetParent(), Access::Host()->GetGameObject());
    EXPECT_EQ(Access::OldBgmNo(), 1);
    EXPECT_EQ(Access::PlyBgmNo(), 1);
    EXPECT_FLOAT_EQ(Access::BgmSrcVol(), 0.8f);
    EXPECT_FLOAT_EQ(Access::Bgm()->GetVolume(), 0.8f * Save().VolumeBGM);
    // The demo asks for the same music every second: the object plays on.
    const float before = Access::Bgm()->GetTime();
    // 75 frames are 1.25 seconds, long enough to take in at least one of the demo's repeated
    // requests.
    application->Step(75);
    EXPECT_EQ(Access::BgmObject(), music);
    EXPECT_TRUE(Access::Bgm()->IsPlaying());
    // The clip lasts 2 seconds and loops, so the expected time wraps: from 1.0 it would be 2.25,
    // which is 0.25 after fmod. A restart at the repeated request would put the time elsewhere.
    EXPECT_NEAR(std::fmod(before + 75.0f / 60.0f, 2.0f), Access::Bgm()->GetTime(), 0.05f);
}

// Start moves the demo through music 1, 2, 3 and 9 and back to 1. Two numbers are followed:
// OldBgmNo is the last one requested, PlyBgmNo the last one that really played, and they part at
// the empty slot.
TEST_F(HostMusic, AnotherNumberReplacesTheMusicAndAnEmptySlotStopsIt)
{
    Boot();
    StartHost("Wtb2");
    platform::GameObject* first = Access::BgmObject();
    Press(Start);
    ASSERT_NE(Access::BgmObject(), nullptr);
    EXPECT_NE(Access::BgmObject(), first);
    EXPECT_EQ(Access::PlyBgmNo(), 2);
    EXPECT_FLOAT_EQ(Access::BgmSrcVol(), 0.7f);
    Press(Start);
    EXPECT_EQ(Access::PlyBgmNo(), 3);
    // Music 9 has no template: nothing plays, the last one played stays noted.
    Press(Start);
    EXPECT_EQ(Access::BgmObject(), nullptr);
    EXPECT_EQ(Access::OldBgmNo(), 9);
    EXPECT_EQ(Access::PlyBgmNo(), 3);
    // More than a second, so the demo asks for 9 again at least once.
    application->Step(70);  // the repeat of 9 changes nothing
    EXPECT_EQ(Access::BgmObject(), nullptr);
    Press(Start);
    ASSERT_NE(Access::Bgm(), nullptr);
    EXPECT_TRUE(Access::Bgm()->IsPlaying());
    EXPECT_EQ(Access::PlyBgmNo(), 1);
}

// Select asks for the loop to be switched off. All six titles are tried because only those ending
// in 3 obey it.
TEST_F(HostMusic, LoopOffComesOnlyFromTheThirdTitlesAndARepeatDoesNotRestart)
{
    for (const char* name : {"Qrn1", "Qrn2", "Qrn3", "Wtb1", "Wtb2", "Wtb3"}) {
        SCOPED_TRACE(name);
        Boot();
        StartHost(name);
        ASSERT_NE(Access::Bgm(), nullptr);
        Press(GbEmulator::PadBit_Select);
        const bool third = std::string(name).back() == '3';
        EXPECT_EQ(Access::Bgm()->GetLoop(), !third);
        if (third) {
            // The music plays to its end and stops; the object stays, and the
            // demo's repeated request of the same number does not start it.
            platform::GameObject* music = Access::BgmObject();
            // The clip's 2 seconds are 120 frames, so silence must come within 121. The limit of
            // 150 lies above that, so music that still loops returns 150 and fails.
            EXPECT_LE(StepUntilSilent(150), 121);
            EXPECT_FALSE(Access::Bgm()->IsPlaying());
            // Over two seconds, which covers at least two repeated requests for the finished
            // music.
            application->Step(130);
            EXPECT_EQ(Access::BgmObject(), music);
            EXPECT_FALSE(Access::Bgm()->IsPlaying());
            // Another number plays (and loops) again.
            Press(Start);
            ASSERT_NE(Access::Bgm(), nullptr);
            EXPECT_TRUE(Access::Bgm()->IsPlaying());
            EXPECT_TRUE(Access::Bgm()->GetLoop());
        }
        // The host is released while its application still exists, then the application goes, so
        // the next title starts from nothing.
        GbEmulator::Release();
        application.reset();
    }
}

// The demo stores an effect number every frame, and 0 means no request. Any other number starts a
// new object, even when the same effect is still playing.
TEST_F(HostMusic, EffectZeroIsIgnoredAndTheSameEffectRestarts)
{
    Boot();
    StartHost("Qrn3");
    EXPECT_EQ(Access::SeObject(), nullptr);
    Hold(GbEmulator::PadBit_A, 1);
    platform::GameObject* effect = Access::SeObject();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(Access::PlySeNo(), 1);
    EXPECT_TRUE(Access::Se()->IsPlaying());
    // The template's own volume of 0.6 is scaled by the saved effect volume.
    EXPECT_FLOAT_EQ(Access::Se()->GetVolume(), 0.6f * Save().VolumeSE);
    // The frames after it store 0: the effect plays on.
    Hold(0, 3);
    EXPECT_EQ(Access::SeObject(), effect);
    EXPECT_TRUE(Access::Se()->IsPlaying());
    Hold(GbEmulator::PadBit_A, 1);
    EXPECT_NE(Access::SeObject(), nullptr);
    EXPECT_NE(Access::SeObject(), effect);
    // The new copy starts from the beginning within the frame that requested it.
    EXPECT_FLOAT_EQ(Access::Se()->GetTime(), 0.0f);
    Hold(0, 2);
    Hold(GbEmulator::PadBit_B, 1);
    EXPECT_EQ(Access::PlySeNo(), 2);
    // Played through, the object stays until the next effect.
    Hold(0, 30);
    // Half a second later the clip has run out, but the object is still there and merely silent.
    ASSERT_NE(Access::Se(), nullptr);
    EXPECT_FALSE(Access::Se()->IsPlaying());
}

// Music volume is applied again every frame, effect volume only when an effect starts. A changed
// setting is therefore heard at once in the music but only from the next effect on.
TEST_F(HostMusic, TheMusicVolumeFollowsTheSettingAlsoWhileHeldEffectsKeepTheirs)
{
    Boot();
    StartHost("Wtb1");
    Save().VolumeSE = 0.5f;
    Hold(GbEmulator::PadBit_A, 1);
    ASSERT_NE(Access::Se(), nullptr);
    // The template's 0.6 times the setting of 0.5.
    EXPECT_FLOAT_EQ(Access::Se()->GetVolume(), 0.3f);

    GbEmulator::SetSystemPause(true);
    Save().VolumeBGM = 0.25f;
    Save().VolumeSE = 1.0f;
    // One frame is enough for the new music setting to arrive, even though the core is held: 0.8 *
    // 0.25 = 0.2.
    application->Step(1);
    EXPECT_FLOAT_EQ(Access::Bgm()->GetVolume(), 0.8f * 0.25f);
    EXPECT_TRUE(Access::Bgm()->IsPlaying());  // holding the core does not stop the music
    EXPECT_FLOAT_EQ(Access::Se()->GetVolume(), 0.3f);
    // Both helpers multiply by the setting in force, here 0.25 for music and 1.0 for effects, so
    // 0.5 gives 0.125 and 0.5.
    EXPECT_FLOAT_EQ(GbEmulator::calcBgmVol(0.5f), 0.125f);
    EXPECT_FLOAT_EQ(GbEmulator::calcSeVol(0.5f), 0.5f);
    GbEmulator::SetSystemPause(false);
    // A has to be let go first so that the next hold counts as a new press and starts an effect at
    // the new volume, 0.6 * 1.0.
    Hold(0, 2);
    Hold(GbEmulator::PadBit_A, 1);
    EXPECT_FLOAT_EQ(Access::Se()->GetVolume(), 0.6f);
}

// The request itself is still noted, so OldBgmNo becomes 1, while PlyBgmNo stays 0 because nothing
// could be played.
TEST_F(HostMusic, WithoutABundleRequestsPlayNothing)
{
    Boot();
    StartHost("Qrn2", 10, false);
    EXPECT_EQ(Access::BgmObject(), nullptr);
    EXPECT_EQ(Access::OldBgmNo(), 1);
    EXPECT_EQ(Access::PlyBgmNo(), 0);
    Press(GbEmulator::PadBit_A);
    EXPECT_EQ(Access::SeObject(), nullptr);
}

TEST_F(HostMusic, TheMusicAndTheEffectGoWithTheHost)
{
    Boot();
    StartHost("Qrn1");
    Hold(GbEmulator::PadBit_A, 1);
    // A Ref turns null once its object is destroyed. Plain pointers would dangle after the step
    // below and could not be tested.
    platform::Ref<platform::GameObject> music = Access::BgmObject(), effect = Access::SeObject();
    ASSERT_TRUE(music && effect);
    GbEmulator::Release();
    // Sound stops at the release itself, while the objects are gone only after the next step. Both
    // moments are checked.
    EXPECT_FALSE(music->GetComponent<platform::AudioSource>()->IsPlaying());
    application->Step(1);
    EXPECT_FALSE(music);
    EXPECT_FALSE(effect);
    EXPECT_EQ(application->GetEngine().GetAudio().PlayingCount(), 0);
}

// A bundle whose slot 2 names a clip that is not there and slot 3 a file that
// is no sound: those slots are empty (one line each), the others play.
TEST_F(HostMusic, AClipThatDoesNotLoadEmptiesItsSlot)
{
    Boot();
    namespace fs = std::filesystem;
    platform::TempDataFolder scratch;
    const fs::path generated = scratch.Root() + "/generated";
    fs::create_directories(generated / "Sound");
    // The good clip is copied from the current root, so this has to happen before the root is
    // switched to the scratch folder.
    fs::copy_file(platform::AssetLoader::GeneratedRoot() + "/Sound/Qrn1AudioData/Bgm1.wav", generated / "Sound/Good.wav");
    std::ofstream(generated / "Sound/Bad.wav") << "not a sound";
    // Kept so that the root can be put back once the bundle is built. The demo's assets used
    // further down are not in the scratch folder.
    const std::string oldGenerated = platform::AssetLoader::GeneratedRoot();
    platform::AssetLoader::SetGeneratedRoot(generated.string());
    // The position in each list is the music or effect number, and the leading null keeps 0 free.
    // Slot 1 is good in both lists; Bgm 2 and 3 fail in different ways.
    const platform::Json layout = platform::Json::parse(R"({"root": {"name": "Bundle", "active": false, "components": [
        {"type": "AudioClipDatas",
         "m_audioBgmObjs": [null, {"clip": "Sound/Good", "volume": 0.5, "loop": true},
                            {"clip": "Sound/Missing", "volume": 1, "loop": true},
                            {"clip": "Sound/Bad", "volume": 1, "loop": true}],
         "m_audioSeObjs": [null, {"clip": "Sound/Good", "volume": 1, "loop": false}]}]}})");
    testing::internal::CaptureStderr();
    platform::GameObject* bundle = platform::BuildLayout(layout, nullptr, "test bundle");
    const std::string said = testing::internal::GetCapturedStderr();
    platform::AssetLoader::SetGeneratedRoot(oldGenerated);
    ASSERT_NE(bundle, nullptr);
    EXPECT_NE(said.find("\"Sound/Missing\" (Bgm 2) did not load"), std::string::npos) << said;
    EXPECT_NE(said.find("\"Sound/Bad\" (Bgm 3) did not load"), std::string::npos) << said;

    const AudioClipDatas* clips = bundle->GetComponent<AudioClipDatas>();
    ASSERT_NE(clips, nullptr);
    // An empty slot, a slot whose clip failed, a number past the end and a negative one all give
    // null, so a caller needs just one check.
    EXPECT_EQ(clips->GetBgmObjs(0), nullptr);
    ASSERT_NE(clips->GetBgmObjs(1), nullptr);
    EXPECT_FALSE(clips->GetBgmObjs(1)->GetActiveSelf());
    EXPECT_EQ(clips->GetBgmObjs(2), nullptr);
    EXPECT_EQ(clips->GetBgmObjs(3), nullptr);
    EXPECT_EQ(clips->GetBgmObjs(4), nullptr);
    EXPECT_EQ(clips->GetBgmObjs(-1), nullptr);
    EXPECT_NE(clips->GetSeObjs(1), nullptr);
    EXPECT_EQ(clips->GetSeObjs(-5), nullptr);
    EXPECT_EQ(clips->GetSeObjs(2), nullptr);
    // A copy of the bundle has its own templates, not a second set.
    testing::internal::CaptureStderr();
    platform::GameObject* copy = platform::Instantiate(bundle, nullptr);
    // Loading the clips again for the copy would print the two failure lines a second time, so
    // silence shows that this does not happen.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetChildCount(), bundle->GetChildCount());
    ASSERT_NE(copy->GetComponent<AudioClipDatas>()->GetBgmObjs(1), nullptr);
    // The template sits two levels below its bundle, so its grandparent tells which bundle owns
    // it. A pointer carried over unchanged would lead back to the first bundle instead of the
    // copy.
    EXPECT_EQ(copy->GetComponent<AudioClipDatas>()->GetBgmObjs(1)->GetParent()->GetParent(), copy);
    EXPECT_EQ(copy->GetComponent<AudioClipDatas>()->GetBgmObjs(2), nullptr);

    // Through the demo: music 1 plays; 2 (no clip) stops it.
    GbEmulator::SetRomName("Qrn1");
    // The bundle built above is handed over in place of the title's own, so the demo's requests
    // meet its empty slots.
    GbEmulator::Create(AssetBytes("Rom/Qrn1"), {}, nullptr, nullptr, bundle, AssetBytes("Rom/Qrn1.overlay"));
    application->Step(10);
    ASSERT_NE(Access::Bgm(), nullptr);
    EXPECT_TRUE(Access::Bgm()->IsPlaying());
    EXPECT_FLOAT_EQ(Access::Bgm()->GetVolume(), 0.5f * Save().VolumeBGM);
    Press(Start);
    EXPECT_EQ(Access::BgmObject(), nullptr);
    // Start requested 2, whose slot is empty: the request is noted, but the last music that played
    // is still 1.
    EXPECT_EQ(Access::PlyBgmNo(), 1);
    EXPECT_EQ(Access::OldBgmNo(), 2);
    // The host was given this bundle, so it is released before the bundle is destroyed.
    GbEmulator::Release();
    application->GetEngine().DestroyImmediate(copy);
    application->GetEngine().DestroyImmediate(bundle);
}

}  // namespace
