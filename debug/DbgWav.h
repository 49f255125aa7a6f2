#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The audio recorder: re-synthesises the emulated machine's four sound
// channels from a snapshot of their parameters, keeps up to 300 seconds of
// the stereo mix and writes it, with the silence at both ends cut off, as a
// 16-bit stereo PCM WAVE file at 44100 Hz.
//
// Time is counted in the machine's clocks (4194304 a second). The caller sets
// m_param and calls UpdateTick 256 times a second of sound; each call moves
// 16384 clocks on. Within a call the channels are measured over every
// 1/88200 second, mixed, and every second mixed value is kept after a
// three-tap smoothing filter.
//
// A channel whose period is 0 or less is silent and keeps its position.
class DbgWav {
public:
    // The channel parameters, set before each tick.
    struct Param {
        int m_nr10Lp = 0;       // channel 1 (square): period in clocks
        int m_nr10DutyCmp = 0;  // clocks high at the start of each period (limited to 0..period)
        float m_nr10VolR = 0, m_nr10VolL = 0;
        int m_nr20Lp = 0;  // channel 2 (square)
        int m_nr20DutyCmp = 0;
        float m_nr20VolR = 0, m_nr20VolL = 0;
        int m_nr30Lp = 0;  // channel 3 (wave): clocks for one pass over its 32 samples
        float m_nr30VolR = 0, m_nr30VolL = 0;
        // 32 four-bit samples, two a byte, the even-numbered one in the upper bits.
        std::array<std::uint8_t, 16> m_nr30WavData{};
        int m_nr40Lp = 0;  // channel 4 (noise): clocks per step of its shift register
        float m_nr40VolR = 0, m_nr40VolL = 0;
        int m_nr40CounterStep = 0;    // not 0: the short noise sequence
        std::uint8_t m_nr40Restart = 0;  // not 0: the noise restarts at every tick while set
    };

    static constexpr int kClocksPerTick = 16384;
    static constexpr int kSampleRate = 44100;
    // Floats a second (left and right), and the most the recording keeps.
    static constexpr int kFloatsPerSecond = 2 * kSampleRate;
    static constexpr int kMaxSeconds = 300;
    static constexpr int kMaxFloats = kFloatsPerSecond * kMaxSeconds;
    static constexpr int kHeaderSize = 44;
    // Where SaveFile writes, below the data folder.
    static constexpr const char* kFolder = "Capture";
    // The noise divisors in clocks for the divisor codes 0 to 7.
    static constexpr int m_nr40ClockTbl[8] = {8, 16, 32, 48, 64, 80, 96, 112};

    DbgWav();

    // Names the file: a plain file name, written under "Capture/" of the
    // data folder. The recording goes on as it was.
    void RecordStart(const std::string& filename) { m_filename = filename; }
    // 16384 clocks with the current m_param.
    void UpdateTick();
    // One step of the noise shift register.
    void UpdateNr40Lfsr(int nr40CounterStep);
    // Whether the channel count is one the recorder takes (1 or 2).
    bool SetBuffer(int sampleHz, int channelNum, const std::vector<float>& buffer) const;
    // Builds the WAVE image of the recording so far into m_buffer and writes
    // it; false when the name is refused (empty, a folder part, "..") or the
    // write failed, and then nothing is written.
    bool SaveFile();
    // Whether `name` may be the file's name: one plain name, without "/",
    // "\", ":", ".." or NUL.
    static bool IsPlainName(const std::string& name);
    // The file's full path for a name.
    static std::string FilePath(const std::string& name);

    // Writers into m_buffer; each returns the offset after what it wrote.
    // Bytes that would fall outside m_buffer are not written.
    int SetBufferStr(int ofs, const std::string& data);
    int SetBuffer32(int ofs, int data);
    int SetBuffer16(int ofs, int data);

    // The recorded float at `index` (left and right interleaved).
    float Sample(int index) const;
    // Room for floats made so far (grows a second at a time).
    int Capacity() const { return static_cast<int>(m_blocks.size()) * kFloatsPerSecond; }

    Param m_param;
    int m_sndFrameClock = 4194304;
    float m_wavTick = 0;
    int m_nr10FeqCnt = 0, m_nr20FeqCnt = 0, m_nr30FeqCnt = 0, m_nr40FeqCnt = 0;
    int m_nr10OldLp = -1, m_nr20OldLp = -1, m_nr30OldLp = -1, m_nr40OldLp = -1;
    int m_nr40Lfsr = 0x7FFF;
    int m_nr40LfsrVol = 0;
    int m_nr10FeqTriCnt = 0, m_nr20FeqTriCnt = 0, m_nr40FeqTriCnt = 0;
    int m_nr30FeqLevel = 0;
    int m_nr10FeqTriMax = 0, m_nr20FeqTriMax = 0, m_nr30FeqTriMax = 0, m_nr40FeqTriMax = 0;
    float m_SndEnvL0 = 0, m_SndEnvL1 = 0, m_SndEnvL2 = 0;
    float m_SndEnvR0 = 0, m_SndEnvR1 = 0, m_SndEnvR2 = 0;
    int m_SndEnvCnt = 0;
    int m_recordOfs = 0;
    bool m_pause = false;
    bool m_isFastRecord = true;
    std::string m_filename;
    std::vector<std::uint8_t> m_buffer;

private:
    void Store(float left, float right);
    // The first kept float and the end of the kept floats.
    void Trim(int& begin, int& end) const;

    // The recording in blocks of one second each.
    std::vector<std::unique_ptr<float[]>> m_blocks;
};
