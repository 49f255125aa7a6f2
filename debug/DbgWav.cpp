/*
 * Mixes four emulated sound channels into a stereo recording and saves it as a 16-bit WAV file.
 * Each UpdateTick call runs the channels from m_param over a fixed number of clocks, averages
 * their levels per output tick, smooths three ticks and hands every second result to Store.
 * Channel positions, counts and the filter history are kept between calls, so a tick may span two
 * of them. Store appends to blocks allocated as needed, and SaveFile trims the silence, builds the
 * whole file in m_buffer and writes it.
 */
#include "debug/DbgWav.h"

#include <algorithm>
#include <cmath>

#include "platform/DataFolder.h"

namespace {

// A period change keeps a channel at the same fraction of its period. A
// channel without a period (0 or less) keeps its position and its last
// period, so it goes on from there when it gets one again.
void ChangePeriod(int period, int& oldPeriod, int& position)
{
    if (period == oldPeriod || period <= 0) return;
    // Position 30 of period 100 becomes 60 of period 200. The product is formed in 64 bits, as it
    // can exceed an int; a channel that had no period before starts at 0.
    position = oldPeriod > 0 ? static_cast<int>(static_cast<std::int64_t>(position) * period / oldPeriod) : 0;
    oldPeriod = period;
}

// A square channel over `clocks`: high for the first `duty` clocks of each
// period, low for the rest.
void RunSquare(int clocks, int period, int duty, int& position, int& high, int& counted)
{
    if (period <= 0) return;
    duty = std::clamp(duty, 0, period);
    int p = std::clamp(position, 0, period);
    // Each pass runs to the next edge or to the end of the clocks. With period 100, duty 50,
    // position 40 and 30 clocks, 10 count as high, 20 as low, and the position ends at 70. A
    // position equal to the period takes a pass of zero clocks that just wraps it to 0.
    for (int remaining = clocks; remaining > 0;) {
        int k;
        if (p < duty) {
            k = std::min(remaining, duty - p);
            high += k;
            p += k;
        } else {
            k = period - p;
            if (remaining < k) {
                p += remaining;
                k = remaining;
            } else {
                p = 0;
            }
        }
        remaining -= k;
    }
    position = p;
    counted += clocks;
}

// The level of a channel from its counts, -1 to 1; 0 for a channel that
// counted no clocks (silent).
float Level(float high, int counted) { return counted > 0 ? 2 * (high / static_cast<float>(counted) - 0.5f) : 0.0f; }

int ToPcm(float v)
{
    const float x = v * 32767.0f;
    // NaN and out-of-range values are handled before the cast, which is undefined for them. The
    // cast truncates toward zero: 0.5 gives 16383.
    if (std::isnan(x)) return 0;
    if (x >= 32767.0f) return 32767;
    if (x <= -32768.0f) return -32768;
    return static_cast<int>(x);
}

bool Audible(float v) { return std::fabs(v * 32768.0f) >= 1.0f; }

}  // namespace

DbgWav::DbgWav() = default;

void DbgWav::UpdateNr40Lfsr(int nr40CounterStep)
{
    const int old = m_nr40Lfsr;
    // The bit shifted out decides whether the tap mask is applied. The output is high when bit 1
    // of the old value, the new bit 0, is clear; neither mask touches that bit. From 0x7F9F with a
    // non-zero step the next value is 0x3FAF and the output is 0.
    const int tap = (old & 1) == 0 ? 0 : nr40CounterStep != 0 ? 0x60 : 0x6000;
    m_nr40Lfsr = (old >> 1) ^ tap;
    m_nr40LfsrVol = (old & 2) == 0 ? 1 : 0;
}

void DbgWav::Store(float left, float right)
{
    // Once the limit is reached further pairs are dropped, and what is already recorded stays.
    if (m_recordOfs < 0 || m_recordOfs + 2 > kMaxFloats) return;
    const auto block = static_cast<std::size_t>(m_recordOfs / kFloatsPerSecond);
    while (m_blocks.size() <= block) m_blocks.push_back(std::make_unique<float[]>(kFloatsPerSecond));
    // Left lies at even offsets and right at odd ones. The pair stays inside one block as long as
    // kFloatsPerSecond is even.
    float* at = m_blocks[block].get() + m_recordOfs % kFloatsPerSecond;
    at[0] = left;
    at[1] = right;
    m_recordOfs += 2;
}

float DbgWav::Sample(int index) const
{
    // Anything outside the recorded range reads as silence.
    if (index < 0 || index >= m_recordOfs) return 0.0f;
    const auto block = static_cast<std::size_t>(index / kFloatsPerSecond);
    return block < m_blocks.size() ? m_blocks[block][static_cast<std::size_t>(index % kFloatsPerSecond)] : 0.0f;
}

void DbgWav::UpdateTick()
{
    if (m_pause) return;
    const Param& p = m_param;
    const float o = static_cast<float>(m_sndFrameClock) / 88200.0f;  // clocks per output tick, about 47.55
    // The negated comparison also rejects NaN. Without a positive, finite tick length the loop
    // below could not place its output ticks.
    if (!(o > 0) || !std::isfinite(o)) return;
    if (!std::isfinite(m_wavTick) || m_wavTick < 0) m_wavTick = 0;

    // Must come before the ChangePeriod calls: taking over the new period here makes the call for
    // this channel a no-op, so its counter starts at 0 instead of being rescaled. The flag is not
    // cleared here, so the restart repeats on each call while it is non-zero.
    if (p.m_nr40Restart != 0) {
        m_nr40FeqCnt = 0;
        m_nr40OldLp = p.m_nr40Lp;
        m_nr40Lfsr = p.m_nr40CounterStep != 0 ? 0x7F9F : 0x1FFF;
        m_nr40LfsrVol = 0;
    }
    ChangePeriod(p.m_nr10Lp, m_nr10OldLp, m_nr10FeqCnt);
    ChangePeriod(p.m_nr20Lp, m_nr20OldLp, m_nr20FeqCnt);
    ChangePeriod(p.m_nr30Lp, m_nr30OldLp, m_nr30FeqCnt);
    ChangePeriod(p.m_nr40Lp, m_nr40OldLp, m_nr40FeqCnt);

    for (int done = 0; done < kClocksPerTick;) {
        // Runs in whole clocks to the next output tick, or to the end of the call if that is
        // nearer. With o at 47.55 and m_wavTick at 0, the steps are 48, 48 and 47, as the
        // overshoot is carried on.
        int m = static_cast<int>(std::ceil(o - m_wavTick));
        if (m < 1) m = 1;
        if (done + m > kClocksPerTick) m = kClocksPerTick - done;

        RunSquare(m, p.m_nr10Lp, p.m_nr10DutyCmp, m_nr10FeqCnt, m_nr10FeqTriCnt, m_nr10FeqTriMax);
        RunSquare(m, p.m_nr20Lp, p.m_nr20DutyCmp, m_nr20FeqCnt, m_nr20FeqTriCnt, m_nr20FeqTriMax);

        if (p.m_nr30Lp > 0) {
            // With both volumes at 0 the position stands still, but the clocks are still counted
            // below; the resulting level of -1 is then multiplied by 0.
            if (p.m_nr30VolL > 0 || p.m_nr30VolR > 0) {
                const std::int64_t period = p.m_nr30Lp;
                std::int64_t c = m_nr30FeqCnt;
                if (c < 0 || c >= period) c = 0;
                for (std::int64_t remaining = m; remaining > 0;) {
                    const std::int64_t i = (c * 32 / period) % 32;
                    // First clock of the next of 32 samples, rounded up. For period 100, sample 0
                    // covers clocks 0 to 3 and the boundary is 4, where the index above becomes 1.
                    // It lies beyond c, so every pass advances.
                    const std::int64_t boundary = ((i + 1) * period + 31) / 32;
                    const std::int64_t k = std::min(boundary - c, remaining);
                    const std::uint8_t byte = p.m_nr30WavData[static_cast<std::size_t>(i / 2)];
                    // Two samples share a byte, the high nibble first.
                    const int value = i % 2 == 0 ? byte >> 4 : byte & 0x0F;
                    m_nr30FeqLevel += static_cast<int>(k) * value;
                    c += k;
                    if (c >= period) c = 0;
                    remaining -= k;
                }
                m_nr30FeqCnt = static_cast<int>(c);
            }
            m_nr30FeqTriMax += m;
        }

        if (p.m_nr40Lp > 0) {
            int q = m_nr40FeqCnt;
            if (q < 0 || q >= p.m_nr40Lp) q = 0;
            for (int remaining = m; remaining > 0;) {
                int k = p.m_nr40Lp - q;
                if (remaining < k) {
                    q += remaining;
                    k = remaining;
                } else {
                    // The register steps before the clocks are added, so the span that completes a
                    // period counts with the new output bit.
                    UpdateNr40Lfsr(p.m_nr40CounterStep);
                    q = 0;
                }
                if (m_nr40LfsrVol == 1) m_nr40FeqTriCnt += k;
                remaining -= k;
            }
            m_nr40FeqCnt = q;
            m_nr40FeqTriMax += m;
        }

        m_wavTick += static_cast<float>(m);
        if (m_wavTick >= o) {
            const float s1 = Level(static_cast<float>(m_nr10FeqTriCnt), m_nr10FeqTriMax);
            const float s2 = Level(static_cast<float>(m_nr20FeqTriCnt), m_nr20FeqTriMax);
            // Dividing by 15 turns the nibble sum into full-scale clocks: 48 clocks at 15 sum to
            // 720, which gives 48 of 48 and a level of 1.
            const float s3 = Level(static_cast<float>(m_nr30FeqLevel) / 15.0f, m_nr30FeqTriMax);
            const float s4 = Level(static_cast<float>(m_nr40FeqTriCnt), m_nr40FeqTriMax);
            const float right = p.m_nr10VolR * s1 + p.m_nr20VolR * s2 + p.m_nr30VolR * s3 + p.m_nr40VolR * s4;
            const float left = p.m_nr10VolL * s1 + p.m_nr20VolL * s2 + p.m_nr30VolL * s3 + p.m_nr40VolL * s4;
            m_SndEnvR0 = m_SndEnvR1;
            m_SndEnvR1 = m_SndEnvR2;
            m_SndEnvR2 = right;
            m_SndEnvL0 = m_SndEnvL1;
            m_SndEnvL1 = m_SndEnvL2;
            m_SndEnvL2 = left;
            m_nr10FeqTriCnt = m_nr20FeqTriCnt = m_nr40FeqTriCnt = m_nr30FeqLevel = 0;
            m_nr10FeqTriMax = m_nr20FeqTriMax = m_nr30FeqTriMax = m_nr40FeqTriMax = 0;
            // Subtracts the tick length instead of setting 0, so the fraction carries over and the
            // rate does not drift.
            m_wavTick -= o;
            // Every second tick is stored, which halves the 88200 ticks to 44100 stereo samples.
            // The weights add up to 1, so a steady level passes unchanged, while alternating 1,
            // -1, 1 shrinks to -0.2.
            if (m_SndEnvCnt == 1)
                Store(0.2f * m_SndEnvL0 + 0.6f * m_SndEnvL1 + 0.2f * m_SndEnvL2,
                      0.2f * m_SndEnvR0 + 0.6f * m_SndEnvR1 + 0.2f * m_SndEnvR2);
            m_SndEnvCnt = 1 - m_SndEnvCnt;
        }
        done += m;
    }
}

bool DbgWav::SetBuffer(int sampleHz, int channelNum, const std::vector<float>& buffer) const
{
    (void)sampleHz;
    (void)buffer;
    // The channel count alone decides the result; no sample is taken over.
    return channelNum == 1 || channelNum == 2;
}

// Leading silence is cut to 16 silent stereo samples before the first
// audible one, trailing silence to 32 after the last (all of it when there is
// less). A recording that is silent throughout and longer than 100 floats
// gives crossed ends: an empty file then.
void DbgWav::Trim(int& begin, int& end) const
{
    const int n = m_recordOfs;
    if (n <= 32) {
        begin = 0;
        end = n;
        return;
    }
    int first = -1, last = -1;
    for (int i = 0; i < n; ++i)
        if (Audible(Sample(i))) {
            if (first < 0) first = i;
            last = i;
        }

    // 32-float windows from the start: the first one holding an audible float.
    begin = 0;
    for (int j = 0; j < n - 32; j += 2) {
        begin = j;
        if (first >= 0 && first < j + 32) {
            // Steps back one stereo sample from the first matching window. If float 100 is the
            // first audible one, j is 70 and begin is 68, which leaves 32 floats in front.
            begin = j == 0 ? 0 : j - 2;
            break;
        }
    }

    // 64-float windows from the end.
    if (n < 65) {
        end = n;
        return;
    }
    for (int e = n;; e -= 2) {
        if (last >= 0 && e - 64 <= last) {
            // If float 501 of 1000 is the last audible one, the search stops at e = 564 and end is
            // 566, which keeps 64 floats after it.
            end = e == n ? n : e + 2;
            return;
        }
        if (e < 67) {
            end = e;
            return;
        }
    }
}

int DbgWav::SetBufferStr(int ofs, const std::string& data)
{
    for (std::size_t i = 0; i < data.size(); ++i) {
        const std::int64_t at = static_cast<std::int64_t>(ofs) + static_cast<std::int64_t>(i);
        // Bytes outside the buffer are skipped, yet the returned offset still moves past them.
        if (at >= 0 && at < static_cast<std::int64_t>(m_buffer.size()))
            m_buffer[static_cast<std::size_t>(at)] = static_cast<std::uint8_t>(data[i]);
    }
    return ofs + static_cast<int>(data.size());
}

int DbgWav::SetBuffer32(int ofs, int data)
{
    const auto u = static_cast<std::uint32_t>(data);
    for (int i = 0; i < 4; ++i) {
        const std::int64_t at = static_cast<std::int64_t>(ofs) + i;
        // Lowest byte first, whatever the host's byte order: 0x12345678 is written as 78 56 34 12.
        if (at >= 0 && at < static_cast<std::int64_t>(m_buffer.size()))
            m_buffer[static_cast<std::size_t>(at)] = static_cast<std::uint8_t>(u >> (8 * i));
    }
    return ofs + 4;
}

int DbgWav::SetBuffer16(int ofs, int data)
{
    const auto u = static_cast<std::uint32_t>(data);
    for (int i = 0; i < 2; ++i) {
        const std::int64_t at = static_cast<std::int64_t>(ofs) + i;
        if (at >= 0 && at < static_cast<std::int64_t>(m_buffer.size()))
            m_buffer[static_cast<std::size_t>(at)] = static_cast<std::uint8_t>(u >> (8 * i));
    }
    return ofs + 2;
}

bool DbgWav::IsPlainName(const std::string& name)
{
    if (name.empty() || name == "." || name.find("..") != std::string::npos) return false;
    // The explicit length 4 keeps the zero byte in the set; built from the literal alone, the
    // string would end before it.
    return name.find_first_of(std::string("/\\:\0", 4)) == std::string::npos;
}

std::string DbgWav::FilePath(const std::string& name)
{
    return platform::DataFolder::PersistentPath() + "/" + kFolder + "/" + name;
}

bool DbgWav::SaveFile()
{
    if (!IsPlainName(m_filename) || platform::DataFolder::PersistentPath().empty()) return false;
    int begin = 0, end = 0;
    Trim(begin, end);
    // Trim can return crossed ends for a silent recording; the count is then 0 and the file is a
    // bare header.
    const int count = std::max(0, end - begin);
    // Each float becomes two bytes. The header fields written below add up to 44 bytes, which
    // kHeaderSize must match for the samples to fit exactly.
    const int size = kHeaderSize + 2 * count;
    m_buffer.assign(static_cast<std::size_t>(size), 0);
    int ofs = SetBufferStr(0, "RIFF");
    // The RIFF size leaves out the tag and the size field itself, hence the 8.
    ofs = SetBuffer32(ofs, size - 8);
    ofs = SetBufferStr(ofs, "WAVE");
    ofs = SetBufferStr(ofs, "fmt ");
    ofs = SetBuffer32(ofs, 16);
    ofs = SetBuffer16(ofs, 1);
    ofs = SetBuffer16(ofs, 2);
    ofs = SetBuffer32(ofs, kSampleRate);
    // Bytes per second: two channels of two bytes make 4 per stereo sample, the same 4 that
    // follows as block size.
    ofs = SetBuffer32(ofs, kSampleRate * 4);
    ofs = SetBuffer16(ofs, 4);
    ofs = SetBuffer16(ofs, 16);
    ofs = SetBufferStr(ofs, "data");
    ofs = SetBuffer32(ofs, size - kHeaderSize);
    for (int i = begin; i < begin + count; ++i) ofs = SetBuffer16(ofs, ToPcm(Sample(i)));
    try {
        // The folder is created before the file is written into it. A FileError from either call
        // becomes false; other exceptions pass to the caller.
        platform::DataFolder::CreateFolder(platform::DataFolder::PersistentPath() + "/" + kFolder);
        platform::DataFolder::WriteFile(FilePath(m_filename), m_buffer);
        return true;
    } catch (const platform::FileError&) {
        return false;
    }
}
