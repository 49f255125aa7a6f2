// Divider, timer and the sound unit's 256 Hz steps, stepped by hand the way
// the execution loop steps them once per chunk; and, through timer.gb and
// sound.gb, the same units seen from running programs.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "GameboyTestUtil.h"

using namespace gbtest;

namespace {

// Most checks run small scripts: a case holds a list of ops, and RunOps plays them in order on one
// core, so each op starts from the registers and counters the earlier ones left. Ops either act
// (write a register, hand clocks to a unit, set the speed factor) or compare a register or an
// internal field with an expected value. The first mismatch ends a script and comes back as text,
// and an empty text means success. The later tests drive whole frames, or write counters directly,
// to reach states that scripts of register writes do not cover.
constexpr int kStep = 16384;  // clocks per 256 Hz step

struct Op {
    enum Kind { Write, Timer, Sound, Speed, Read, Field };
    Kind kind;
    // The address for Write and Read, the clock count for Timer and Sound, the factor for Speed;
    // unused by Field.
    int a = 0;
    // The value to store for Write and the value expected for Read and Field; the other kinds
    // ignore it.
    int v = 0;
    // Set by F alone. The other builders leave it empty, and calling an empty std::function
    // throws, so RunOps calls it for Field ops only.
    std::function<int(const GameboyTestAccess&)> field;
};

Op Wr(int adr, int v) { return {Op::Write, adr, v, {}}; }
// Clocks are given before the speed factor: with SpeedFactor(2), 128 of them advance DIV by one
// full step of 256.
Op TimerClocks(int n) { return {Op::Timer, n, 0, {}}; }
Op SoundClocks(int n) { return {Op::Sound, n, 0, {}}; }
Op SpeedFactor(int n) { return {Op::Speed, n, 0, {}}; }
Op Rd(int adr, int v) { return {Op::Read, adr, v, {}}; }
template <class T>
Op F(T Gameboy::*field, int v)  // &GameboyTestAccess::m_x is a member of Gameboy
{
    // The member pointer is captured by value because the lambda outlives this call inside the Op.
    // The cast gives fields of different types one int to compare with v.
    return {Op::Field, 0, v, [field](const GameboyTestAccess& g) { return static_cast<int>(g.*field); }};
}

struct Case {
    const char* what;
    std::vector<Op> ops;
};

// Returns a text instead of asserting, so the caller can compare it with "" and a failure prints
// the op and both values next to the case name. It stops at the first mismatch, since later
// expectations build on the state that was just found wrong.
std::string RunOps(GameboyTestAccess& gb, const std::vector<Op>& ops)
{
    for (std::size_t i = 0; i < ops.size(); ++i) {
        const Op& op = ops[i];
        int got = 0;
        switch (op.kind) {
        // Acting ops use continue to skip the comparison below; the two checking kinds break out
        // of the switch and reach it.
        case Op::Write: gb.Mem_setByte(op.a, op.v); continue;
        case Op::Timer: gb.TimerTick(op.a); continue;
        case Op::Sound: gb.SoundTick(op.a); continue;
        case Op::Speed: gb.m_spdMode = op.a; continue;
        case Op::Read: got = gb.Mem_getByte(op.a); break;
        case Op::Field: got = op.field(gb); break;
        }
        if (got != op.v) {
            char buf[96];
            // The op number counts from 0 and includes the writes and clock ops, so it is an index
            // into the case's list.
            std::snprintf(buf, sizeof buf, "op %zu: read %X, expected %X", i, got, op.v);
            return buf;
        }
    }
    return "";
}

using G = GameboyTestAccess;
const int TIMA = G::TIMA_ADR, TMA = G::TMA_ADR, TAC = G::TAC_ADR, DIV = G::DIV_ADR, IF = G::IF_ADR;
const int NR10 = G::NR10_ADR, NR11 = G::NR11_ADR, NR12 = G::NR12_ADR, NR13 = G::NR13_ADR, NR14 = G::NR14_ADR;
const int NR21 = G::NR21_ADR, NR22 = G::NR22_ADR, NR24 = G::NR24_ADR, NR31 = G::NR31_ADR, NR32 = G::NR32_ADR;
const int NR34 = G::NR34_ADR, NR41 = G::NR41_ADR, NR44 = G::NR44_ADR, NR52 = G::NR52_ADR;

}  // namespace

TEST(TimerSound, Steps)
{
    // Two cases traced. TAC 05: 80 clocks at a period of 16 are five steps, so TIMA goes FE, FF,
    // 40 (reloaded from TMA), 41, 42, 43, and IF reads E4 because its top three bits read as 1
    // beside timer bit 2. NR10 11: 0x400 + 0x200 = 0x600 after two steps; the next sum, 0x600 +
    // 0x300 = 0x900, exceeds 2047, so the frequency is held at 7FF and the sweep period becomes 0.
    // NR14 then reads 47, bit 6 beside the high bits 7.
    const std::vector<Case> cases = {
        {"TAC 05: 80 clocks are five TIMA steps, one overflow reloading TMA",
         {Wr(IF, 0), Wr(TMA, 0x40), Wr(TIMA, 0xFE), Wr(TAC, 0x05), TimerClocks(80), Rd(TIMA, 0x43), Rd(IF, 0xE4)}},
        {"TAC 05 then 01 keeps the 16-clock period; 04 restarts at 1024",
         {Wr(TIMA, 0), Wr(TAC, 0x05), TimerClocks(8), Wr(TAC, 0x01), F(&G::m_tacClock, 16), TimerClocks(8), Rd(TIMA, 0), Wr(TAC, 0x05),
          TimerClocks(16), Rd(TIMA, 1), Wr(TAC, 0x04), F(&G::m_tacMaster, 0), F(&G::m_tacClock, 1024),
          TimerClocks(1023), Rd(TIMA, 1), TimerClocks(1), Rd(TIMA, 2)}},
        {"each TAC rate: 64 steps of its period advance TIMA by 64",
         {Wr(TIMA, 0), Wr(TAC, 0x04), TimerClocks(64 * 1024), Rd(TIMA, 64), Wr(TAC, 0x05), TimerClocks(64 * 16),
          Rd(TIMA, 128), Wr(TAC, 0x06), TimerClocks(64 * 64), Rd(TIMA, 192), Wr(TAC, 0x07), TimerClocks(64 * 256 - 1),
          Rd(TIMA, 255)}},
        {"a stopped timer keeps TIMA and its accumulator",
         {Wr(TIMA, 7), Wr(TAC, 0x05), TimerClocks(10), Wr(TAC, 0x01), TimerClocks(1000), Rd(TIMA, 7),
          F(&G::m_tacMaster, 10)}},
        {"DIV: +16 per 4096 clocks; a write reads 0 and keeps the phase",
         {Wr(DIV, 0), F(&G::m_divMaster, 0), TimerClocks(4096), Rd(DIV, 16), TimerClocks(100), Wr(DIV, 0x55), Rd(DIV, 0),
          TimerClocks(155), Rd(DIV, 0), TimerClocks(1), Rd(DIV, 1)}},
        {"double speed counts both units twice as fast",
         {SpeedFactor(2), Wr(DIV, 0), Wr(TIMA, 0), Wr(TAC, 0x05), TimerClocks(128), Rd(DIV, 1), Rd(TIMA, 16)}},
        {"NR11 3F + NR14 C0: status bit 0 clears after one step, not before",
         {Wr(NR11, 0x3F), Wr(NR14, 0xC0), Rd(NR52, 0x81), SoundClocks(kStep - 1), Rd(NR52, 0x81), SoundClocks(1),
          Rd(NR52, 0x80), F(&G::m_nr10SndLen, 0)}},
        {"lengths of channels 2, 3 and 4 from NR21, NR31, NR41",
         {Wr(NR21, 0x3E), Wr(NR24, 0xC0), Wr(NR31, 0xFD), Wr(NR34, 0xC0), Wr(NR41, 0x3C), Wr(NR44, 0xC0), Rd(NR52, 0x8E),
          F(&G::m_nr20SndLen, 2), F(&G::m_nr30SndLen, 3), F(&G::m_nr40SndLen, 4), F(&G::m_nr40Restart, 1),
          SoundClocks(2 * kStep), Rd(NR52, 0x8C), SoundClocks(kStep), Rd(NR52, 0x88), SoundClocks(kStep),
          Rd(NR52, 0x80)}},
        {"a write without bit 6 loads length 0: the channel stays on",
         {Wr(NR11, 0x3F), Wr(NR14, 0xC0), Wr(NR14, 0x80), F(&G::m_nr10SndLen, 0), SoundClocks(10 * kStep),
          Rd(NR52, 0x81)}},
        {"a length write without the start bit sets no status bit",
         {Wr(NR21, 0x00), Wr(NR24, 0x40), Rd(NR52, 0x80), F(&G::m_nr20SndLen, 64)}},
        {"NR52 off clears the status bits; writes while off start nothing and load no length",
         {Wr(NR11, 0x3F), Wr(NR14, 0xC0), Wr(NR52, 0x00), Rd(NR52, 0x00), Wr(NR11, 0x30), Wr(NR14, 0xC0), Rd(NR52, 0x00),
          F(&G::m_nr10SndLen, 1), Rd(NR14, 0xC0), Wr(NR52, 0x80), Rd(NR52, 0x80), Wr(NR52, 0xFF), Rd(NR52, 0x80)}},
        {"NR12 F1: volume 15 down by one every 4 steps, stops at 0",
         {Wr(NR12, 0xF1), F(&G::m_nr10EnvVol, 15), F(&G::m_nr10EnvTimeMax, 4), SoundClocks(3 * kStep),
          F(&G::m_nr10EnvVol, 15), SoundClocks(kStep), F(&G::m_nr10EnvVol, 14), SoundClocks(56 * kStep),
          F(&G::m_nr10EnvVol, 0), F(&G::m_nr10EnvTimeMax, 0), Rd(NR52, 0x80)}},
        {"NR22 0A / NR42 0F: volumes count up to 15 and stop",
         {Wr(NR22, 0x0A), Wr(G::NR42_ADR, 0x0F), SoundClocks(64 * kStep), F(&G::m_nr20EnvVol, 8),
          F(&G::m_nr40EnvVol, 2), SoundClocks(400 * kStep), F(&G::m_nr20EnvVol, 15), F(&G::m_nr20EnvTimeMax, 0),
          F(&G::m_nr40EnvVol, 15), F(&G::m_nr40EnvTimeMax, 0)}},
        {"NR10 11 from 0x400: 0x600 after two steps, 2047 after four and the sweep ends",
         {Wr(NR13, 0x00), Wr(NR14, 0x44), Wr(NR10, 0x11), F(&G::m_nr10SweepTimeMax, 2), SoundClocks(2 * kStep),
          Rd(NR13, 0x00), Rd(NR14, 0x46), SoundClocks(2 * kStep), Rd(NR13, 0xFF), Rd(NR14, 0x47),
          F(&G::m_nr10SweepTimeMax, 0), SoundClocks(4 * kStep), Rd(NR13, 0xFF), Rd(NR14, 0x47)}},
        {"a sum of exactly 2047 is kept and the sweep goes on",
         {Wr(NR13, 0x55), Wr(NR14, 0x05), Wr(NR10, 0x11), SoundClocks(2 * kStep), Rd(NR13, 0xFF), Rd(NR14, 0x07),
          F(&G::m_nr10SweepTimeMax, 2)}},
        {"NR10 1A (decrease, shift 2) from 0x400: 0x300, then 0x240",
         {Wr(NR13, 0x00), Wr(NR14, 0x04), Wr(NR10, 0x1A), SoundClocks(2 * kStep), Rd(NR13, 0x00), Rd(NR14, 0x03),
          SoundClocks(2 * kStep), Rd(NR13, 0x40), Rd(NR14, 0x02)}},
        {"NR31 00 is length 256; NR32 level; plain registers read back as stored",
         {Wr(NR31, 0x00), Wr(NR34, 0x40), F(&G::m_nr30SndLen, 256), Wr(NR32, 0x60), F(&G::m_nr30SftVol, 3), Rd(NR32, 0x60), Wr(NR11, 0xAB), Rd(NR11, 0xAB)}},
        {"the sound steps ignore the speed factor",
         {SpeedFactor(2), Wr(NR11, 0x3F), Wr(NR14, 0xC0), SoundClocks(kStep / 2), Rd(NR52, 0x81)}},
    };
    // Each case gets its own core, so no register, counter or speed factor leaks into the next.
    // The program is JR -2, but RunOps never executes it: time passes only through the clock ops.
    for (const Case& c : cases) {
        auto gb = MakeCore(MakeProgram({0x18, 0xFE}));
        EXPECT_EQ(RunOps(*gb, c.ops), "") << c.what;
    }
}

// Power-on TAC is FF and the period 1024 (no TAC write yet), TMA FF: the timer
// overflows every 1024 clocks from the start. DIV starts at FF too.
TEST(TimerSound, TheTimerRunsFromPowerOn)
{
    auto gb = MakeCore(MakeProgram({0x18, 0xFE}));
    // Clearing IF first means that bit 2, checked below, can only have been set by the call that
    // follows.
    gb->Mem_setByte(GameboyTestAccess::IF_ADR, 0);
    gb->UpdateProcessRom(1024, 256);
    // One step overflows TIMA from FF and reloads FF from TMA, so TIMA looks unchanged and this
    // flag is the evidence that it moved.
    EXPECT_EQ(gb->m_memData[GameboyTestAccess::IF_OFS], 0xE4);
    EXPECT_EQ(gb->m_memData[GameboyTestAccess::TIMA_OFS], 0xFF);
    // 1024 clocks are four DIV steps of 256: FF + 4 wraps to 03.
    EXPECT_EQ(gb->m_memData[GameboyTestAccess::DIV_OFS], 0x03);
}

// timer.gb counts timer interrupts at C000 with TMA F0 (16 steps each) for the
// TAC value the test puts at FF80 (0 leaves the power-on state alone).
TEST(TimerSound, TimerInterruptPeriodsOfEachRate)
{
    struct Rate {
        int tac;
        // TMA F0 leaves 0x100 - 0xF0 = 16 steps to each overflow, hence 16 times the TAC period.
        // The last entry keeps the power-on TMA of FF, where a single step of 1024 clocks
        // overflows.
        long interruptClocks;
    };
    constexpr int kFrames = 20;
    for (const Rate r : {Rate{0x04, 16 * 1024}, Rate{0x05, 16 * 16}, Rate{0x06, 16 * 64}, Rate{0x07, 16 * 256},
                         Rate{0x00, 1024}}) {
        auto gb = MakeCore(ReadCartridge("timer.gb"));
        // m_memData starts at FE00, so index 0x180 is FF80. It must be filled before the first
        // run, because the program picks its TAC value from there.
        gb->m_memData[0x180] = static_cast<std::uint8_t>(r.tac);
        std::vector<GBE::Color> picture(Gameboy::PIXEL_COUNT);
        for (int f = 0; f < kFrames; ++f) gb->run(picture, 1);
        // The counter is 16 bits, low byte first; TAC 05 needs the high byte, with about 5486
        // interrupts.
        const long count = gb->m_ram0[0] | (gb->m_ram0[1] << 8);
        // 20 frames are 1,404,480 clocks, which gives 85 interrupts for TAC 04 and 5486 for TAC
        // 05. The division rounds down and the program needs some clocks before its timer starts,
        // so the check below allows a difference of one.
        const long expected = kFrames * 70224L / r.interruptClocks;
        EXPECT_NEAR(count, expected, 1) << "TAC " << r.tac;
    }
}

// sound.gb starts channel 1 (length 1), 2 (48), 3 (16) and 4 (32) at once and
// logs NR52 at every VBlank from C000; after 16 VBlanks it logs, at C040:
// NR52 after a start without length, after NR52 00, after a start while off
// and after NR52 80.
TEST(TimerSound, StatusBitsOfARunningProgram)
{
    auto gb = MakeCore(ReadCartridge("sound.gb"));
    std::vector<GBE::Color> picture(Gameboy::PIXEL_COUNT);
    // Two frames more than the 16 logged VBlanks leave time for the four later entries at C040.
    for (int f = 0; f < 18; ++f) gb->run(picture, 1);
    // The steps are 16,384 clocks apart; a channel of length L ends between L - 1
    // and L steps after its start, so these VBlanks lie clear of the edges.
    for (int vblank = 0; vblank < 16; ++vblank) {
        // VBlanks are 70,224 clocks apart, about 4.3 steps, and the first comes about 4 steps
        // after the start, when channel 1 is already over: 8E. Channel 3 (16 steps) is gone by the
        // fourth at about 16.9, channel 4 (32) by the eighth at about 34, and channel 2 (48) by
        // the twelfth at about 51.
        const int expected = vblank < 3 ? 0x8E : vblank < 7 ? 0x8A : vblank < 11 ? 0x82 : 0x80;
        EXPECT_EQ(gb->m_ram0[vblank], expected) << "VBlank " << vblank + 1;
    }
    // Channel 1 was started without a length, so nothing ends it before the log.
    EXPECT_EQ(gb->m_ram0[0x40], 0x81);
    EXPECT_EQ(gb->m_ram0[0x41], 0x00);
    EXPECT_EQ(gb->m_ram0[0x42], 0x00);
    // Switching the unit on again revives no channel: bit 7 stands alone.
    EXPECT_EQ(gb->m_ram0[0x43], 0x80);
}

// A restored state carries these fields as the file gave them: periods of 0 or
// less, other periods, accumulators and counters at the ends of their range.
// Stepping never hangs, never overflows, and a usable period still counts.
TEST(TimerSound, StoredCountersOfAnyValueAreSteppedSafely)
{
    auto gb = MakeCore(MakeProgram({0x18, 0xFE}));
    gb->Mem_setByte(GameboyTestAccess::TAC_ADR, 0x05);
    gb->Mem_setByte(GameboyTestAccess::TIMA_ADR, 0);
    // Set after the TAC write, which loads its own period of 16. With 100, the 250 clocks below
    // make two steps and leave 50 in the accumulator.
    gb->m_tacClock = 100;
    gb->TimerTick(250);
    EXPECT_EQ(gb->m_memData[GameboyTestAccess::TIMA_OFS], 2);
    EXPECT_EQ(gb->m_tacMaster, 50);

    gb->m_divClock = 0;
    gb->m_tacClock = -16;
    // Kept because the next call must leave DIV as it is: with a period of zero or less a unit
    // does not count, and must not loop on it either.
    const int div = gb->m_memData[GameboyTestAccess::DIV_OFS];
    gb->TimerTick(256);
    EXPECT_EQ(gb->m_memData[GameboyTestAccess::DIV_OFS], div);
    EXPECT_EQ(gb->m_memData[GameboyTestAccess::TIMA_OFS], 2);

    // The DIV period is usable again, while m_tacClock stays at -16 for the next timer call.
    gb->m_divClock = 256;
    // This is the largest int, so simply adding the next 256 clocks would overflow a signed value,
    // which C++ leaves undefined.
    gb->m_divMaster = 0x7FFFFFFF;
    gb->m_soundClock = 0x7FFFFFFF;
    gb->m_nr10EnvTimeMax = 1;
    // The smallest int, written as a subtraction because 2147483648 does not fit an int before the
    // minus sign applies.
    gb->m_nr10EnvTime = -0x7FFFFFFF - 1;
    gb->m_nr10SweepTimeMax = 1;
    gb->m_nr10SweepTime = -0x7FFFFFFF - 1;
    gb->TimerTick(256);
    gb->SoundTick(256);
    // Being below one period shows that the surplus was worked off and not carried into the next
    // call.
    EXPECT_LT(gb->m_divMaster, 256);
    EXPECT_LT(gb->m_soundClock, 0x4000);
    // Compared with the field and not with 1, because an envelope that reaches its end sets its
    // period to 0.
    EXPECT_EQ(gb->m_nr10EnvTime, gb->m_nr10EnvTimeMax);
}
