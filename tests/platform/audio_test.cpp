// Audio: WAVE files, the mixer (advanced by frame time or pulled by a
// device) and the player component.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/Audio.h"
#include "tests/platform/UiFixture.h"

using namespace platform;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends the low n bytes of v, lowest first, as WAVE files store numbers: 0x1234 with n = 2 gives
// 34 12. n must not exceed 4, since shifting a 32-bit value by 32 or more is undefined.
void Put(Bytes& b, std::uint32_t v, int n)
{
    for (int i = 0; i < n; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// A WAVE file: format code, channels, rate, bits and the raw data bytes.
Bytes Wave(int format, int channels, int rate, int bits, const Bytes& data, bool extraChunk = false)
{
    Bytes b = {'R', 'I', 'F', 'F'};
    // The overall size stays 0. The decoder accepts these files all the same, so it does not rely
    // on this field.
    Put(b, 0, 4);
    b.insert(b.end(), {'W', 'A', 'V', 'E'});
    if (extraChunk) {
        b.insert(b.end(), {'L', 'I', 'S', 'T'});
        // The chunk states 3 bytes but takes up 4. A reader that skipped just 3 would look for the
        // format chunk one byte early.
        Put(b, 3, 4);
        b.insert(b.end(), {1, 2, 3, 0});  // odd size: padded
    }
    b.insert(b.end(), {'f', 'm', 't', ' '});
    Put(b, 16, 4);
    Put(b, static_cast<std::uint32_t>(format), 2);
    Put(b, static_cast<std::uint32_t>(channels), 2);
    Put(b, static_cast<std::uint32_t>(rate), 4);
    // Bytes a second, then bytes a frame: 8000 Hz stereo at 16 bits gives 32000 and 4.
    Put(b, static_cast<std::uint32_t>(rate * channels * bits / 8), 4);
    Put(b, static_cast<std::uint32_t>(channels * bits / 8), 2);
    Put(b, static_cast<std::uint32_t>(bits), 2);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    Put(b, static_cast<std::uint32_t>(data.size()), 4);
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

TEST(AudioClipTest, ReadsEachSampleFormatAndRefusesOthersWithAReason)
{
    struct Case {
        const char* what;
        Bytes file;
        std::vector<float> samples;
        int channels;
    };
    // 8-bit samples are unsigned around 128, so 0xFF gives 127 / 128. Wider ones are signed and
    // low byte first: 00 40 is 0x4000, 16384 / 32768 = 0.5. These results are exact in a float, so
    // the vectors can be compared with plain equality.
    const Case cases[] = {
        {"8-bit", Wave(1, 1, 8000, 8, {0x80, 0xFF, 0x00}), {0.0f, 127.0f / 128, -1.0f}, 1},
        {"16-bit stereo", Wave(1, 2, 8000, 16, {0x00, 0x40, 0x00, 0xC0}), {0.5f, -0.5f}, 2},
        {"24-bit", Wave(1, 1, 8000, 24, {0x00, 0x00, 0x40}), {0.5f}, 1},
        {"32-bit", Wave(1, 1, 8000, 32, {0x00, 0x00, 0x00, 0xC0}), {-0.5f}, 1},
        {"float", Wave(3, 1, 8000, 32, {0x00, 0x00, 0x00, 0x3F}), {0.5f}, 1},
        {"an odd chunk before the format", Wave(1, 1, 8000, 16, {0x00, 0x40}, true), {0.5f}, 1},
        {"a cut sample is dropped", Wave(1, 1, 8000, 16, {0x00, 0x40, 0x01}), {0.5f}, 1},
    };
    for (const Case& c : cases) {
        std::string error;
        auto clip = AudioClip::DecodeWav(c.file, error);
        ASSERT_TRUE(clip) << c.what << ": " << error;
        EXPECT_EQ(clip->samples, c.samples) << c.what;
        EXPECT_EQ(clip->channels, c.channels) << c.what;
    }
    Bytes truncated = Wave(1, 1, 8000, 16, {0, 0, 0, 0});
    // The data chunk still states 4 bytes, but just one is left.
    truncated.resize(truncated.size() - 3);
    const std::pair<Bytes, std::string> bad[] = {
        {{'R', 'I', 'F', 'F'}, "not a RIFF WAVE file"},
        {Wave(2, 1, 8000, 4, {0}), "only PCM"},
        {Wave(1, 6, 8000, 16, {0}), "one or two channels"},
        {Wave(1, 1, 10, 16, {0}), "sample rate"},
        {truncated, "past the end"},
    };
    // The text is checked as well as the refusal, so a file turned down for another reason fails
    // the test.
    for (const auto& [file, reason] : bad) {
        std::string error;
        EXPECT_FALSE(AudioClip::DecodeWav(file, error));
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
    // What the tone generator writes reads back.
    AudioClip tone;
    tone.sampleRate = 22050;
    tone.samples = {0.0f, 0.25f, -1.0f};
    std::string error;
    auto back = AudioClip::DecodeWav(AudioClip::EncodeWav16(tone), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->sampleRate, 22050);
    // One 16-bit step is about 0.00003, so the tolerance leaves room for rounding.
    EXPECT_NEAR(back->samples[1], 0.25f, 1e-4f);
}

// Samples of a stereo clip are interleaved, so its length in seconds is samples / channels / rate.
std::shared_ptr<AudioClip> Clip(int rate, std::vector<float> samples, int channels = 1)
{
    auto clip = std::make_shared<AudioClip>();
    clip->sampleRate = rate;
    clip->channels = channels;
    clip->samples = std::move(samples);
    return clip;
}

TEST(AudioMixerTest, VoicesEndOrLoopWhetherTimedOrPulled)
{
    AudioMixer mixer;
    const auto once = mixer.Play(Clip(10, std::vector<float>(10, 0.5f)), 1, false, 0);  // one second
    const auto looped = mixer.Play(Clip(10, std::vector<float>(10, 0.25f)), 1, true, 0.5);
    EXPECT_NEAR(mixer.Time(looped), 0.5, 1e-9);
    // The looped voice goes from 0.5 to 1.25 s in a one-second clip and wraps to 0.25. The other
    // reaches 0.75 and plays on.
    mixer.Advance(0.75);
    EXPECT_TRUE(mixer.IsPlaying(once));
    EXPECT_NEAR(mixer.Time(looped), 0.25, 1e-9);  // wrapped
    mixer.Advance(0.5);
    EXPECT_FALSE(mixer.IsPlaying(once));
    EXPECT_EQ(mixer.Time(once), 0.0);
    EXPECT_TRUE(mixer.IsPlaying(looped));

    // While a device pulls, the frame time moves nothing; the pull does, at
    // its own rate, summing the voices at their volumes (mono to both sides).
    mixer.SetDeviceDriven(true);
    mixer.Advance(10);
    EXPECT_NEAR(mixer.Time(looped), 0.75, 1e-9);
    mixer.SetVolume(looped, 0.5f);
    // Eight samples in two channels are four frames, 0.2 s at 20 a second.
    const auto stereo = mixer.Play(Clip(20, {0.5f, -0.5f, 0.5f, -0.5f, 0.5f, -0.5f, 0.5f, -0.5f}, 2), 1, false, 0);
    float out[4 * 2];
    // Four frames at 40 a second move each voice on by 0.1 s. The looped voice adds 0.25 x 0.5 =
    // 0.125 to both sides, the stereo clip 0.5 to the left and -0.5 to the right.
    mixer.Mix(out, 4, 2, 40);  // 40 frames a second: the stereo clip moves half a frame each
    EXPECT_FLOAT_EQ(out[0], 0.125f + 0.5f);
    EXPECT_FLOAT_EQ(out[1], 0.125f - 0.5f);
    EXPECT_FLOAT_EQ(out[2], 0.125f + 0.5f);  // between two equal frames
    EXPECT_NEAR(mixer.Time(stereo), 0.1, 1e-9);
    EXPECT_NEAR(mixer.Time(looped), 0.85, 1e-9);
    mixer.Mix(out, 4, 2, 40);
    EXPECT_FALSE(mixer.IsPlaying(stereo));  // its last half frame fades to silence, then it ends
    mixer.Stop(looped);
    EXPECT_EQ(mixer.PlayingCount(), 0);
    // An empty clip gets no voice, and 0 is returned in place of an id.
    EXPECT_EQ(mixer.Play(Clip(10, {}), 1, false, 0), 0);  // nothing to play
}

class AudioSourceTest : public UiFixture {};

TEST_F(AudioSourceTest, APlayerAdvancesWithFrameTimeAndStopsWithItsObject)
{
    GameObject* o = GameObject::Create("Player");
    auto* source = o->AddComponent<AudioSource>();
    source->clip = Clip(100, std::vector<float>(50, 0.1f));  // half a second
    source->SetVolume(3);
    EXPECT_EQ(source->GetVolume(), 1.0f);  // clamped
    // A time set before Play is where playing starts.
    source->SetTime(0.25f);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->GetTime(), 0.25f, 1e-6f);
    // The tolerance is a little over one frame, 1/60 s.
    Frames(6);  // a tenth of a second at 60 frames
    EXPECT_NEAR(source->GetTime(), 0.35f, 0.02f);
    // 18 frames in all make 0.3 s, which from 0.25 passes the end at 0.5.
    Frames(12);
    EXPECT_FALSE(source->IsPlaying());

    source->SetLoop(true);
    source->Play();
    Frames(60);
    EXPECT_TRUE(source->IsPlaying());
    // Switching the object off also ends the voice in the mixer, which would otherwise loop on
    // without an owner.
    o->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(engine->GetAudio().PlayingCount(), 0);
    // The flag is set while the object is off and takes effect when it is switched on again.
    source->playOnAwake = true;
    o->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
    engine->DestroyImmediate(o);
    EXPECT_EQ(engine->GetAudio().PlayingCount(), 0);
}

}  // namespace
