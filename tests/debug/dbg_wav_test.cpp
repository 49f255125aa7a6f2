// The audio recorder: timing, the channels' levels, the noise register,
// period changes, the trimmed WAVE file and its name.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "debug/DbgWav.h"
#include "platform/DataFolder.h"
#include "platform/TempDataFolder.h"
#include "platform/audio/Audio.h"

namespace {

// One tick is 16384 clocks (4194304 / 256). An output tick is 4194304 / 88200, about 47.55 clocks,
// so a call with n = 1 adds about 344 floats to the recording, or 172 stereo samples. The float
// counts and offsets in the tests below follow from this.
void Ticks(DbgWav& w, int n)
{
    for (int i = 0; i < n; ++i) w.UpdateTick();
}

std::uint32_t Read32(const std::vector<std::uint8_t>& b, std::size_t at)
{
    // Each byte is widened before its shift: a plain byte promotes to int, and one of 0x80 or more
    // shifted by 24 would not fit there. There is no bounds check, so the caller must know that at
    // + 3 lies inside the file.
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::int16_t Read16(const std::vector<std::uint8_t>& b, std::size_t at)
{
    // The unsigned value goes through 16 bits first so that the sign comes out right: bytes FE FF
    // make 0xFFFE, which reads as -2.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(b[at] | b[at + 1] << 8));
}
// The sample values of the file: left, right, left, ...
std::vector<int> Samples(const std::vector<std::uint8_t>& b)
{
    std::vector<int> out;
    // The at + 1 bound keeps Read16 inside the file. A file that ends at its header gives an empty
    // list.
    for (std::size_t at = DbgWav::kHeaderSize; at + 1 < b.size(); at += 2) out.push_back(Read16(b, at));
    return out;
}

// Channel 1 high all the time on the left at half volume.
void SteadyLeft(DbgWav& w, float volume = 0.5f)
{
    // With the duty equal to the period the position stays below the duty, so the channel does not
    // go low and the left side holds +volume. The right volume is left as it was, which keeps the
    // right side at 0 on a fresh recorder.
    w.m_param.m_nr10Lp = 40;
    w.m_param.m_nr10DutyCmp = 40;
    w.m_param.m_nr10VolL = volume;
}

// The test framework builds a new fixture for each test, so each one gets its own temporary data
// folder and sees no file saved by another.
class DbgWavTest : public ::testing::Test {
protected:
    // Saves under a name and returns the file's bytes (none when not written).
    std::vector<std::uint8_t> Save(DbgWav& w, const std::string& name = "take.wav")
    {
        // The tests record first and name the file afterwards, so this relies on RecordStart
        // keeping the samples already taken. An empty result can mean that SaveFile refused or
        // that the file could not be read back; a written file has at least its 44-byte header.
        w.RecordStart(name);
        if (!w.SaveFile()) return {};
        return platform::DataFolder::ReadFile(DbgWav::FilePath(name), 1 << 28).value_or(std::vector<std::uint8_t>{});
    }
    platform::TempDataFolder data;
};

// Checks the clock arithmetic over one and two seconds: 256 ticks of 16384 clocks are 4194304
// clocks, which must give 44100 stereo samples. The tolerance of one sample allows for the
// fraction still waiting in m_wavTick.
TEST_F(DbgWavTest, A256thOfASecondATickMakesASecondOfSamplesIn256Ticks)
{
    DbgWav w;
    w.m_param.m_nr10Lp = 1 << 30;  // a period longer than the run: its position counts the clocks
    Ticks(w, 256);
    EXPECT_EQ(w.m_nr10FeqCnt, 4194304);
    EXPECT_NEAR(w.m_recordOfs / 2, 44100, 1);
    // Left and right are stored together, so the offset has to stay even; an odd one would swap
    // the sides from there on.
    EXPECT_EQ(w.m_recordOfs % 2, 0);
    Ticks(w, 256);
    EXPECT_NEAR(w.m_recordOfs / 2, 88200, 1);
    // The fraction of an output tick carries over, below one output tick.
    EXPECT_GE(w.m_wavTick, 0.0f);
    EXPECT_LT(w.m_wavTick, 4194304.0f / 88200.0f);
}

TEST_F(DbgWavTest, SquareChannelsSettleAtTheirDutyAndTheFirstSampleIsSmoothed)
{
    struct Case {
        int period, duty;
        float level;  // the left level it settles at
    };
    // The duty is compared with a position from 0 to 39: 40 and 100 lie above the whole range and
    // hold the channel high, 0 and -3 hold it low. High is +volume and low is -volume, not 0.
    for (const Case c : {Case{40, 40, 0.5f}, Case{40, 0, -0.5f}, Case{40, 100, 0.5f}, Case{40, -3, -0.5f}}) {
        SCOPED_TRACE(std::to_string(c.period) + "/" + std::to_string(c.duty));
        DbgWav w;
        w.m_param.m_nr10Lp = c.period;
        w.m_param.m_nr10DutyCmp = c.duty;
        w.m_param.m_nr10VolL = 0.5f;
        Ticks(w, 4);
        // Starts 100 stereo samples in, past the smoothed beginning. Even offsets are the left
        // side; the odd ones must be exactly 0 because no right volume was set.
        for (int i = 200; i < w.m_recordOfs; i += 2) {
            ASSERT_NEAR(w.Sample(i), c.level, 1e-5) << i;
            ASSERT_EQ(w.Sample(i + 1), 0.0f);
        }
    }
    // History starts at 0: the first sample is 0.6 x the first mix + 0.2 x the second.
    DbgWav w;
    SteadyLeft(w);
    Ticks(w, 1);
    // This comes to 0.3 + 0.1 = 0.4; the missing 0.1 is the 0.2 share of the empty history. From
    // the next stereo sample on, the weights add up to 1 over equal values, hence the full 0.5.
    EXPECT_FLOAT_EQ(w.Sample(0), 0.6f * 0.5f + 0.2f * 0.5f);
    EXPECT_FLOAT_EQ(w.Sample(2), 0.5f);
    // Channel 2 on the right the same way.
    DbgWav two;
    two.m_param.m_nr20Lp = 40;
    two.m_param.m_nr20DutyCmp = 40;
    two.m_param.m_nr20VolR = 0.25f;
    Ticks(two, 1);
    EXPECT_FLOAT_EQ(two.Sample(5), 0.25f);
    EXPECT_FLOAT_EQ(two.Sample(4), 0.0f);
}

TEST_F(DbgWavTest, TheWaveChannelPlaysItsTableAndTheNoiseItsRegister)
{
    DbgWav w;
    // One tick of 16384 clocks covers 16 of the 32 table samples, at about 21 output ticks each.
    // That is long enough for the smoothing to settle, so both extremes are reached: 15 gives +1
    // and 0 gives -1.
    w.m_param.m_nr30Lp = 32 * 1024;  // 1024 clocks a sample: many output ticks each
    w.m_param.m_nr30VolL = 1.0f;
    w.m_param.m_nr30WavData.fill(0xF0);  // even samples 15, odd ones 0
    Ticks(w, 1);
    float high = 0, low = 0;
    for (int i = 0; i < w.m_recordOfs; i += 2) {
        high = std::max(high, w.Sample(i));
        low = std::min(low, w.Sample(i));
    }
    EXPECT_NEAR(high, 1.0f, 1e-5);
    EXPECT_NEAR(low, -1.0f, 1e-5);

    // Channel 3 without volume does not move.
    DbgWav quiet;
    // The old period is set equal to the new one so that no rescaling can touch the position; what
    // is left to move it would be the channel running.
    quiet.m_param.m_nr30Lp = 64;
    quiet.m_nr30FeqCnt = 9;
    quiet.m_nr30OldLp = 64;
    Ticks(quiet, 1);
    EXPECT_EQ(quiet.m_nr30FeqCnt, 9);

    // The noise register: from 0x7FFF the long sequence gives 0x5FFF and
    // output 0, the short one 0x3F9F.
    DbgWav n;
    // Shifted right, 0x7FFF is 0x3FFF. The long sequence then flips 0x6000, giving 0x5FFF, and the
    // short one flips 0x0060, giving 0x3F9F.
    n.UpdateNr40Lfsr(0);
    EXPECT_EQ(n.m_nr40Lfsr, 0x5FFF);
    EXPECT_EQ(n.m_nr40LfsrVol, 0);
    // The step above changed the register, so it is set back to let both sequences start from the
    // same state.
    n.m_nr40Lfsr = 0x7FFF;
    n.UpdateNr40Lfsr(1);
    EXPECT_EQ(n.m_nr40Lfsr, 0x3F9F);
    n.m_nr40Lfsr = 0x0004;  // bits 0 and 1 clear: output 1, no tap
    n.UpdateNr40Lfsr(0);
    EXPECT_EQ(n.m_nr40Lfsr, 0x0002);
    EXPECT_EQ(n.m_nr40LfsrVol, 1);

    // A restart sets the register for the sequence and starts the step over.
    for (const auto& [step, start] : {std::pair{0, 0x1FFF}, std::pair{1, 0x7F9F}}) {
        DbgWav r;
        r.m_param.m_nr40Restart = 1;
        r.m_param.m_nr40CounterStep = step;
        r.m_param.m_nr40Lp = 1 << 20;  // no step within the tick
        // The old position of 77 must be dropped: after the tick the count is exactly 16384, where
        // carrying on would give 16461.
        r.m_nr40FeqCnt = 77;
        Ticks(r, 1);
        EXPECT_EQ(r.m_nr40Lfsr, start);
        EXPECT_EQ(r.m_nr40FeqCnt, 16384);
        EXPECT_EQ(r.m_nr40OldLp, 1 << 20);
    }
}

TEST_F(DbgWavTest, APeriodChangeKeepsTheFractionOfThePeriod)
{
    // Member pointers let one loop check the four channels. The period lies inside m_param, which
    // a pointer to a member of DbgWav cannot reach here, so it is set through a function.
    struct Channel {
        const char* name;
        std::function<void(DbgWav&, int)> period;
        int DbgWav::*position;
        int DbgWav::*oldPeriod;
        bool moves;  // within the tick (channel 3 only with a volume)
    };
    const Channel channels[] = {
        {"1", [](DbgWav& w, int p) { w.m_param.m_nr10Lp = p; }, &DbgWav::m_nr10FeqCnt, &DbgWav::m_nr10OldLp, true},
        {"2", [](DbgWav& w, int p) { w.m_param.m_nr20Lp = p; }, &DbgWav::m_nr20FeqCnt, &DbgWav::m_nr20OldLp, true},
        {"3", [](DbgWav& w, int p) { w.m_param.m_nr30Lp = p; }, &DbgWav::m_nr30FeqCnt, &DbgWav::m_nr30OldLp, false},
        {"4", [](DbgWav& w, int p) { w.m_param.m_nr40Lp = p; }, &DbgWav::m_nr40FeqCnt, &DbgWav::m_nr40OldLp, true},
    };
    for (const Channel& c : channels) {
        SCOPED_TRACE(c.name);
        DbgWav w;
        w.*(c.position) = 30;
        w.*(c.oldPeriod) = 40;
        c.period(w, 20);  // halved: 30 of 40 becomes 15 of 20
        Ticks(w, 1);
        EXPECT_EQ(w.*(c.oldPeriod), 20);
        // The rescaling comes before the running: 30 x 20 / 40 = 15, then (15 + 16384) % 20 = 19.
        // Channel 3 has no volume here and stays at the rescaled 15.
        EXPECT_EQ(w.*(c.position), c.moves ? (15 + 16384) % 20 : 15);

        DbgWav same;  // unchanged: it just runs on
        same.*(c.position) = 30;
        same.*(c.oldPeriod) = 40;
        c.period(same, 40);
        Ticks(same, 1);
        EXPECT_EQ(same.*(c.position), c.moves ? (30 + 16384) % 40 : 30);
    }
    // Position times period beyond 32 bits.
    DbgWav big;
    // The product is 1.5e18, far above the 32-bit range, so the scaling has to multiply in a wider
    // type. Divided by the old period it gives 750000000, and the tick's clocks are added without
    // reaching the new period.
    big.m_nr40FeqCnt = 1000000000;
    big.m_nr40OldLp = 2000000000;
    big.m_param.m_nr40Lp = 1500000000;
    Ticks(big, 1);
    EXPECT_EQ(big.m_nr40FeqCnt, 750000000 + 16384);
}

TEST_F(DbgWavTest, AChannelWithoutAPeriodIsSilentAndKeepsItsPosition)
{
    // Zero and negative periods could divide by zero or loop without end when the position is
    // wrapped. The volumes are set to full so that the silence checked below comes from the
    // missing period alone.
    for (int period : {0, -40}) {
        SCOPED_TRACE(period);
        DbgWav w;
        w.m_param.m_nr10Lp = w.m_param.m_nr20Lp = w.m_param.m_nr30Lp = w.m_param.m_nr40Lp = period;
        w.m_param.m_nr10DutyCmp = w.m_param.m_nr20DutyCmp = 20;
        w.m_param.m_nr10VolL = w.m_param.m_nr20VolL = w.m_param.m_nr30VolL = w.m_param.m_nr40VolL = 1.0f;
        w.m_param.m_nr10VolR = w.m_param.m_nr20VolR = w.m_param.m_nr30VolR = w.m_param.m_nr40VolR = 1.0f;
        w.m_nr10FeqCnt = w.m_nr20FeqCnt = w.m_nr30FeqCnt = w.m_nr40FeqCnt = 7;
        Ticks(w, 2);  // returns
        // Time still passes without a running channel: two ticks store their usual 344 or so
        // stereo samples, as zeros.
        EXPECT_NEAR(w.m_recordOfs / 2, 344, 1);
        for (int i = 0; i < w.m_recordOfs; ++i) ASSERT_EQ(w.Sample(i), 0.0f) << i;
        for (int DbgWav::*p : {&DbgWav::m_nr10FeqCnt, &DbgWav::m_nr20FeqCnt, &DbgWav::m_nr30FeqCnt, &DbgWav::m_nr40FeqCnt})
            EXPECT_EQ(w.*p, 7);
        // Given its period again it goes on from there.
        w.m_param.m_nr10Lp = 40;
        // Matching the old period avoids a rescaling, so the kept position of 7 simply runs on: (7
        // + 16384) % 40 = 31.
        w.m_nr10OldLp = 40;
        Ticks(w, 1);
        EXPECT_EQ(w.m_nr10FeqCnt, (7 + 16384) % 40);
    }
    DbgWav paused;
    SteadyLeft(paused);
    paused.m_pause = true;
    Ticks(paused, 3);
    EXPECT_EQ(paused.m_recordOfs, 0);
}

TEST_F(DbgWavTest, TheFileHasItsHeaderAndLoadsAsStereo44100)
{
    DbgWav w;
    SteadyLeft(w);
    Ticks(w, 2);
    const std::vector<std::uint8_t> file = Save(w);
    ASSERT_GE(file.size(), 44u);
    EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "RIFF");
    // The RIFF size leaves out its own 8-byte chunk head, while the data size further down leaves
    // out the whole 44-byte header.
    EXPECT_EQ(Read32(file, 4), file.size() - 8);
    EXPECT_EQ(std::string(file.begin() + 8, file.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(Read32(file, 16), 16u);
    // Format 1 is uncompressed PCM. The rates below depend on each other: 2 channels x 2 bytes
    // make a block of 4, and 44100 x 4 = 176400 bytes a second.
    EXPECT_EQ(Read16(file, 20), 1);
    EXPECT_EQ(Read16(file, 22), 2);
    EXPECT_EQ(Read32(file, 24), 44100u);
    EXPECT_EQ(Read32(file, 28), 176400u);
    EXPECT_EQ(Read16(file, 32), 4);
    EXPECT_EQ(Read16(file, 34), 16);
    EXPECT_EQ(std::string(file.begin() + 36, file.begin() + 40), "data");
    EXPECT_EQ(Read32(file, 40), file.size() - 44);
    // After a save m_buffer still holds the complete file image, header included.
    EXPECT_EQ(file, w.m_buffer);

    std::string error;
    auto clip = platform::AudioClip::DecodeWav(file, error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->channels, 2);
    EXPECT_EQ(clip->sampleRate, 44100);
    EXPECT_EQ(clip->FrameCount(), static_cast<int>(file.size() - 44) / 4);
    EXPECT_NEAR(clip->samples[200], 16383.0f / 32768.0f, 1e-3);  // a left sample, 0.5

    // Saved again, it writes the recording so far, longer now.
    Ticks(w, 1);
    EXPECT_GT(Save(w).size(), file.size());
}

TEST_F(DbgWavTest, SamplesAreTruncatedAndClipped)
{
    DbgWav w;
    SteadyLeft(w, 2.0f);  // +2 on the left
    w.m_param.m_nr20Lp = 40;
    w.m_param.m_nr20DutyCmp = 0;
    w.m_param.m_nr20VolR = 2.0f;  // -2 on the right
    Ticks(w, 1);
    const std::vector<int> s = Samples(Save(w));
    ASSERT_GT(s.size(), 100u);
    // Unclipped, +2 and -2 would be 65534 and -65534. The limits are those of a 16-bit sample and
    // so not symmetric; index 100 is a left value, 101 the right one beside it.
    EXPECT_EQ(s[100], 32767);
    EXPECT_EQ(s[101], -32768);

    DbgWav half;
    SteadyLeft(half);
    half.m_param.m_nr20Lp = 40;
    half.m_param.m_nr20VolR = 0.5f;  // duty 0: -0.5
    Ticks(half, 1);
    const std::vector<int> h = Samples(Save(half));
    EXPECT_EQ(h[100], 16383);  // 0.5 x 32767, toward zero
    EXPECT_EQ(h[101], -16383);
}

TEST_F(DbgWavTest, SilenceIsTrimmedTo16SamplesBeforeAnd32After)
{
    DbgWav w;
    Ticks(w, 3);  // silent
    SteadyLeft(w);
    Ticks(w, 1);
    w.m_param.m_nr10VolL = 0;
    Ticks(w, 3);
    int first = -1, last = -1;
    // A sample counts as sound from one 16-bit step upward. This finds the first and last such
    // floats in the untrimmed recording, on either side, to compare with what the file keeps.
    for (int i = 0; i < w.m_recordOfs; ++i)
        if (std::fabs(w.Sample(i) * 32768.0f) >= 1.0f) {
            if (first < 0) first = i;
            last = i;
        }
    // Makes sure there is more silence than the trim keeps: over 50 stereo samples before the
    // sound and about 100 after it. Otherwise the count below would not hold.
    ASSERT_GT(first, 100);
    ASSERT_LT(last, w.m_recordOfs - 200);
    const std::vector<int> s = Samples(Save(w));
    const int firstPair = first / 2, lastPair = last / 2;
    // Both ends are included, hence the + 1: sound in pairs 500 to 600 would keep pairs 484 to
    // 632, which is 149 pairs or 298 values.
    const int kept = (lastPair + 32) - (firstPair - 16) + 1;
    ASSERT_EQ(static_cast<int>(s.size()), 2 * kept);
    for (int i = 0; i < 32; ++i) EXPECT_EQ(s[static_cast<std::size_t>(i)], 0) << i;  // 16 silent stereo samples
    EXPECT_NE(s[32], 0);
    for (int i = 0; i < 64; ++i) EXPECT_EQ(s[s.size() - 1 - static_cast<std::size_t>(i)], 0) << i;  // 32 after
    // The last sounding pair lies just before the 64 silent values. Its sides are joined with |
    // because sound on one of them is enough.
    EXPECT_NE(s[s.size() - 65] | s[s.size() - 66], 0);

    // Sound from the very start keeps the start: less silence than 16 samples is kept whole.
    DbgWav early;
    SteadyLeft(early);
    Ticks(early, 1);
    const std::vector<int> e = Samples(Save(early));
    EXPECT_EQ(static_cast<int>(e.size()), early.m_recordOfs);
    EXPECT_NE(e[0], 0);
}

TEST_F(DbgWavTest, AHundredSamplesWithSoundAtBothEndsMakeA444ByteFile)
{
    DbgWav w;
    SteadyLeft(w);
    Ticks(w, 1);
    // Cutting the offset back ends the recording in the middle of the sound, so there is no
    // silence to trim: 100 stereo samples x 4 bytes + 44 = 444.
    w.m_recordOfs = 200;  // the first 100 stereo samples
    const std::vector<std::uint8_t> file = Save(w);
    ASSERT_EQ(file.size(), 444u);
    EXPECT_EQ(Read32(file, 4), 436u);
    EXPECT_EQ(Read32(file, 40), 400u);
}

TEST_F(DbgWavTest, ARecordingSilentThroughoutGivesAnEmptyDataChunk)
{
    DbgWav w;
    Ticks(w, 10);
    ASSERT_GT(w.m_recordOfs, 100);
    const std::vector<std::uint8_t> file = Save(w);
    ASSERT_EQ(file.size(), 44u);
    EXPECT_EQ(Read32(file, 4), 36u);
    EXPECT_EQ(Read32(file, 40), 0u);
    std::string error;
    auto clip = platform::AudioClip::DecodeWav(file, error);
    // The decoder may refuse a file without samples or return an empty clip; either is accepted.
    if (clip) {
        EXPECT_EQ(clip->FrameCount(), 0);
    }

    DbgWav none;  // nothing recorded
    EXPECT_EQ(Save(none).size(), 44u);
}

TEST_F(DbgWavTest, OnlyAPlainNameIsWrittenAndOnlyUnderCapture)
{
    DbgWav w;
    SteadyLeft(w);
    Ticks(w, 1);
    // The last name needs its explicit length of 8, since the string would otherwise end at the
    // zero byte and become a plain "nul".
    const std::string names[] = {"", ".", "..", "../up.wav", "a/b.wav", "/abs.wav", "a\\b.wav", "c:d.wav", "x..y.wav",
                                 std::string("nul\0.wav", 8)};
    for (const std::string& name : names) {
        w.RecordStart(name);
        EXPECT_FALSE(w.SaveFile()) << name;
    }
    // Walks the whole temporary root instead of just the Capture folder, so that a file which
    // ended up elsewhere below it would be counted too.
    const std::filesystem::path root = data.Root();
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.is_regular_file()) ++files;
    EXPECT_EQ(files, 0);

    w.RecordStart("take 1.wav");
    EXPECT_TRUE(w.SaveFile());
    EXPECT_TRUE(platform::DataFolder::IsFile(data.DataPath() + "/Capture/take 1.wav"));

    // A write that fails answers false.
    platform::DataFolder::InjectedFaults().writeFault = platform::DataFolder::WriteFault::Create;
    // The same recorder has just written a file under a name of the same form, so the false below
    // comes from the failed creation and not from the name check.
    platform::DataFolder::InjectedFaults().writeFaultCount = 1;
    w.RecordStart("take 2.wav");
    EXPECT_FALSE(w.SaveFile());
    EXPECT_FALSE(platform::DataFolder::IsFile(data.DataPath() + "/Capture/take 2.wav"));
}

TEST_F(DbgWavTest, TheBufferGrowsASecondAtATimeUpToItsEnd)
{
    DbgWav w;
    EXPECT_EQ(w.Capacity(), 0);
    Ticks(w, 1);
    EXPECT_EQ(w.Capacity(), DbgWav::kFloatsPerSecond);
    // This makes 257 ticks, one more than a second holds, so the recording runs past the first
    // block and a second one is added.
    Ticks(w, 256);
    EXPECT_EQ(w.Capacity(), 2 * DbgWav::kFloatsPerSecond);

    DbgWav full;
    // The offset is set by hand with no buffer behind it. A capacity still at 0 afterwards shows
    // that a full recorder neither stores nor allocates, while the position runs on to 32768 % 40
    // = 8.
    full.m_recordOfs = DbgWav::kMaxFloats;  // 300 seconds recorded
    SteadyLeft(full);
    Ticks(full, 2);
    EXPECT_EQ(full.m_recordOfs, DbgWav::kMaxFloats);
    EXPECT_EQ(full.Capacity(), 0);
    EXPECT_EQ(full.m_nr10FeqCnt, (2 * 16384) % 40);  // the channels still run
}

TEST_F(DbgWavTest, TheWritersPutLittleEndianBytesAndStayInsideTheBuffer)
{
    DbgWav w;
    w.m_buffer.assign(8, 0);
    EXPECT_EQ(w.SetBuffer32(0, 0x11223344), 4);
    EXPECT_EQ(w.SetBuffer16(4, -2), 6);
    // The writers return the offset plus the full length even when bytes are dropped, so a
    // caller's running offset stays in step with the layout.
    EXPECT_EQ(w.SetBufferStr(6, "abc"), 9);  // the last byte would fall outside
    EXPECT_EQ(w.m_buffer, (std::vector<std::uint8_t>{0x44, 0x33, 0x22, 0x11, 0xFE, 0xFF, 'a', 'b'}));
    // Bounds are checked byte by byte: 04 and 03 would fall at -2 and -1 and are dropped, while 02
    // and 01 land at 0 and 1.
    EXPECT_EQ(w.SetBuffer32(-2, 0x01020304), 2);
    EXPECT_EQ(w.m_buffer[0], 0x02);
    EXPECT_EQ(w.m_buffer[1], 0x01);
    EXPECT_EQ(w.SetBuffer16(100, 1), 102);

    for (int channels : {-1, 0, 1, 2, 3}) EXPECT_EQ(w.SetBuffer(44100, channels, {}), channels == 1 || channels == 2);
    EXPECT_EQ(DbgWav::m_nr40ClockTbl[0], 8);
    EXPECT_EQ(DbgWav::m_nr40ClockTbl[7], 112);
}

}  // namespace
