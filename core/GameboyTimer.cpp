// Divider and timer, and the sound unit's time base. Both are stepped once per
// execution chunk, before the chunk's instructions run. No audio is produced:
// the sound unit keeps only what a game can see of it (the sweep written back
// into NR13/NR14, the envelope and length counters, the status bits of NR52).
#include <bit>
#include <cstdint>

#include "core/Gameboy.h"

namespace GBE {
namespace {

// Adds `clocks` to an accumulator and returns how many whole periods it
// passed, leaving the remainder. The periods in use are powers of two (a shift
// and a mask); any other period (a restored state holds whatever it was given)
// is divided, in 64 bits so that nothing overflows. A period of 0 or less
// never completes, and a negative sum completes nothing.
int TakePeriods(int& accumulator, long long clocks, int period)
{
    long long sum = static_cast<long long>(accumulator) + clocks;
    long long periods = 0;
    if (period > 0 && sum >= period) {
        if ((period & (period - 1)) == 0) {
            periods = sum >> std::countr_zero(static_cast<unsigned>(period));
            sum &= period - 1;
        } else {
            periods = sum / period;
            sum -= periods * period;
        }
    }
    accumulator = static_cast<int>(sum > 0x7FFFFFFF ? 0x7FFFFFFF : sum);
    return static_cast<int>(periods > 0x7FFFFFFF ? 0x7FFFFFFF : periods);
}

// One 256 Hz step of a count-down: true when it has run out (reached 0 or
// below). A value already at 0 or below runs out without being lowered.
bool CountDown(int& counter) { return counter <= 0 || --counter <= 0; }

}  // namespace

const std::array<float, 4> Gameboy::m_nr30VolTbl = {0.0f, 1.0f, 0.5f, 0.25f};
const std::array<int, 8> Gameboy::m_nr40ClockTbl = {8, 16, 32, 48, 64, 80, 96, 112};

void Gameboy::TimerTick(int deltaClock)
{
    const long long clocks = static_cast<long long>(deltaClock) * m_spdMode;
    std::uint8_t* io = m_memData.data();
    const int divSteps = TakePeriods(m_divMaster, clocks, m_divClock);
    io[DIV_OFS] = static_cast<std::uint8_t>(io[DIV_OFS] + divSteps);

    if ((io[TAC_OFS] & 0x04) == 0) return;
    for (int n = TakePeriods(m_tacMaster, clocks, m_tacClock); n > 0; --n) {
        if (io[TIMA_OFS] == 0xFF) {
            io[TIMA_OFS] = io[TMA_OFS];
            Mem_requestInterrupt(InterruptType::Timer);
        } else {
            ++io[TIMA_OFS];
        }
    }
}

void Gameboy::SoundTick(int deltaClock)
{
    for (int n = TakePeriods(m_soundClock, deltaClock, 0x4000); n > 0; --n) SoundStep();
}

// One 256 Hz step: sweep, then each channel's envelope and length in channel
// order.
void Gameboy::SoundStep()
{
    std::uint8_t* io = m_memData.data();

    if (m_nr10SweepTimeMax > 0 && CountDown(m_nr10SweepTime)) {
        const int f = (io[NR14_OFS] & 0x07) * 256 + io[NR13_OFS];
        const int t = f >> (io[NR10_OFS] & 0x07);
        int next = 0;
        if (io[NR10_OFS] & 0x08) {
            next = f - t;
            if (next < 0) {
                next = 0;
                m_nr10SweepTimeMax = 0;
            }
        } else if (f + t < 2048) {
            next = f + t;
        } else {
            next = 2047;
            m_nr10SweepTimeMax = 0;
        }
        io[NR14_OFS] = static_cast<std::uint8_t>((io[NR14_OFS] & ~0x07) | (next >> 8));
        io[NR13_OFS] = static_cast<std::uint8_t>(next & 0xFF);
        m_nr10SweepTime = m_nr10SweepTimeMax;
    }

    const auto envelope = [](int reg, int& timeMax, int& time, int& volume) {
        if (timeMax <= 0 || !CountDown(time)) return;
        if (reg & 0x08) {
            if (volume < 15) ++volume;
            if (volume >= 15) timeMax = 0;
        } else {
            if (volume > 0) --volume;
            if (volume <= 0) timeMax = 0;
        }
        time = timeMax;
    };
    const auto length = [io](int& counter, int statusBit) {
        if (counter > 0 && --counter == 0) io[NR52_OFS] = static_cast<std::uint8_t>(io[NR52_OFS] & ~statusBit);
    };

    envelope(io[NR12_OFS], m_nr10EnvTimeMax, m_nr10EnvTime, m_nr10EnvVol);
    length(m_nr10SndLen, 0x01);
    envelope(io[NR22_OFS], m_nr20EnvTimeMax, m_nr20EnvTime, m_nr20EnvVol);
    length(m_nr20SndLen, 0x02);
    length(m_nr30SndLen, 0x04);
    envelope(io[NR42_OFS], m_nr40EnvTimeMax, m_nr40EnvTime, m_nr40EnvVol);
    length(m_nr40SndLen, 0x08);

    if (m_spdFrame == 1) m_sndParamUpdateCnt ^= 1;
}

void Gameboy::Mem_SoundInit()
{
    for (int i = 0; i < m_sndParamMax; ++i) m_sndParamFree.emplace_back();
}

void Gameboy::SoundRegisterWrite(int address, int value)
{
    std::uint8_t* io = m_memData.data();
    const bool soundOn = (io[NR52_OFS] & 0x80) != 0;
    // A start (bit 7) sets the channel's status bit; every write loads the
    // length counter, from the length register when bit 6 asks for it.
    const auto start = [&](int statusBit, int& length, int lengthWhenOn) {
        if (!soundOn) return;
        if (value & 0x80) io[NR52_OFS] = static_cast<std::uint8_t>(io[NR52_OFS] | statusBit);
        length = (value & 0x40) ? lengthWhenOn : 0;
    };

    switch (address) {
    case NR10_ADR:
        m_nr10SweepTimeMax = m_nr10SweepTime = (value >> 3) & 0x0E;
        break;
    case NR12_ADR:
        m_nr10EnvTimeMax = m_nr10EnvTime = (value & 7) * 4;
        m_nr10EnvVol = value >> 4;
        break;
    case NR22_ADR:
        m_nr20EnvTimeMax = m_nr20EnvTime = (value & 7) * 4;
        m_nr20EnvVol = value >> 4;
        break;
    case NR42_ADR:
        m_nr40EnvTimeMax = m_nr40EnvTime = (value & 7) * 4;
        m_nr40EnvVol = value >> 4;
        break;
    case NR14_ADR:
        start(0x01, m_nr10SndLen, 64 - (io[NR11_OFS] & 0x3F));
        break;
    case NR24_ADR:
        start(0x02, m_nr20SndLen, 64 - (io[NR21_OFS] & 0x3F));
        break;
    case NR32_ADR:
        m_nr30SftVol = static_cast<std::uint8_t>((value >> 5) & 3);
        break;
    case NR34_ADR:
        start(0x04, m_nr30SndLen, 256 - io[NR31_OFS]);
        break;
    case NR44_ADR:
        start(0x08, m_nr40SndLen, 64 - (io[NR41_OFS] & 0x3F));
        if (soundOn) m_nr40Restart = 1;
        break;
    case NR52_ADR:
        io[NR52_OFS] = static_cast<std::uint8_t>((value & 0x80) ? (0x80 | (io[NR52_OFS] & 0x0F)) : 0);
        return;  // the written value itself is not stored
    default:
        break;
    }
    io[address - m_memDataTop] = static_cast<std::uint8_t>(value);
}

}  // namespace GBE
