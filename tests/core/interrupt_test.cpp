// Interrupts, HALT and STOP, through the scenarios of interrupts.s.
#include <gtest/gtest.h>

#include <vector>

#include "GameboyTestUtil.h"

using namespace gbtest;

namespace {

// In an expected log, RL and RH stand for the low and high byte of the label
// address the scenario logs first; every later RL/RH must match them.
constexpr int RL = 0x100;
// Both markers lie above 0xFF, so neither can be confused with a logged byte.
constexpr int RH = 0x101;

// The number selects the scenario and the log is what it must leave in work RAM. The logs in the
// table end in 0xDD, so a run that stalls before its end shows up as a log that is too short.
struct Scenario {
    const char* name;
    int number;
    std::vector<int> log;
};

// Numbers 6, 8 and 9 are absent because a fixed log does not fit them here: 6 logs LY values that
// may vary by a line, 8 needs a KEY1 value set beforehand, and 9 never reaches the closing 0xDD.
// They have their own tests below.
const Scenario kScenarios[] = {
    {"VBlank before Timer; Timer right after RETI", 0,
     {RL, RH, 0x40, RL, RH, 0x11, 0x50, RL, RH, 0x11, 0xDD}},
    {"EI dispatches before the next instruction", 1, {RL, RH, 0x40, RL, RH, 0x00, 0x01, 0xDD}},
    {"HALT with IME on wakes into the handler, returning after HALT", 2, {RL, RH, 0x40, RL, RH, 0x22, 0xDD}},
    {"HALT with IME off and a pending interrupt runs the next byte twice", 3, {0x02, 0xDD}},
    {"halt-skip before a two-byte instruction continues at its operand", 4, {0x01, 0x04, 0xDD}},
    {"HALT with IME off resumes at VBlank without a dispatch", 5, {0x90, 0xDD}},
    {"DI takes effect at once", 7, {0x77, 0xDD}},
    {"STOP ended by VBlank with IME on", 10, {RL, RH, 0x40, RL, RH, 0x33, 0x55, 0xDD}},
    {"LCDC, Timer, Serial, Joypad in bit order", 11,
     {RL, RH, 0x48, RL, RH, 0x44, 0x50, RL, RH, 0x44, 0x58, RL, RH, 0x44, 0x60, RL, RH, 0x44, 0xDD}},
};

// m_memData starts at FE00, so index 0x180 is FF80, the first byte of high RAM. The scenario
// number must be there before the first frame runs. A negative key1 leaves the register as the
// core set it up.
std::unique_ptr<GameboyTestAccess> RunScenario(int number, int frames, int key1 = -1)
{
    auto gb = MakeCore(ReadCartridge("interrupts.gb"));
    gb->m_memData[0x180] = static_cast<std::uint8_t>(number);
    // Stored directly, since a bus write to KEY1 changes only bit 0 and could not set bit 7.
    if (key1 >= 0) gb->m_memData[GameboyTestAccess::KEY1_OFS] = static_cast<std::uint8_t>(key1);
    std::vector<GBE::Color> picture(Gameboy::PIXEL_COUNT);
    for (int i = 0; i < frames; ++i) gb->run(picture, 1);
    return gb;
}

std::vector<int> Log(const GameboyTestAccess& gb)
{
    // The end address is kept low byte first at C1F0 and C1F1, and entries start at C200. An end
    // of C203 gives three entries, and an end at or below C200 gives an empty log. The D000 limit
    // keeps the index into m_ram0 below 0x1000 if the pointer is wild.
    const int end = gb.m_ram0[0x1F0] | (gb.m_ram0[0x1F1] << 8);
    std::vector<int> log;
    for (int a = 0xC200; a < end && a < 0xD000; ++a) log.push_back(gb.m_ram0[a - 0xC000]);
    return log;
}

std::string Hex(const std::vector<int>& v)
{
    std::string s;
    char buf[8];
    for (int x : v) {
        std::snprintf(buf, sizeof buf, "%02X ", x);
        s += buf;
    }
    return s;
}

}  // namespace

TEST(Interrupts, Scenarios)
{
    for (const Scenario& sc : kScenarios) {
        auto gb = RunScenario(sc.number, 2);
        const std::vector<int> log = Log(*gb);
        // The loop below indexes sc.log by the position in log, so the sizes must match first. A
        // mismatch ends the whole test, leaving later scenarios unchecked.
        ASSERT_EQ(log.size(), sc.log.size()) << sc.name << ": log " << Hex(log);
        // Reset for each scenario, because the label address may differ. In scenario 0, entries 0
        // and 1 set lo and hi, and entries 3, 4, 7 and 8 must then repeat them.
        int lo = -1;
        int hi = -1;
        for (std::size_t i = 0; i < log.size(); ++i) {
            int want = sc.log[i];
            if (want == RL) {
                if (lo < 0) lo = log[i];
                want = lo;
            } else if (want == RH) {
                if (hi < 0) hi = log[i];
                want = hi;
            }
            EXPECT_EQ(log[i], want) << sc.name << ": entry " << i << " of " << Hex(log);
        }
    }
}

TEST(Interrupts, HaltEndsAtOnceWhenIeHasBitsFiveToSeven)
{
    auto gb = RunScenario(6, 1);
    const std::vector<int> log = Log(*gb);
    ASSERT_EQ(log.size(), 3u) << Hex(log);
    // LY before and after HALT: the same line, or the next when a line step
    // fell in between (on the first frame line 0 reads FF); not the VBlank line.
    const int next = log[0] == 0xFF ? 1 : log[0] + 1;
    EXPECT_TRUE(log[1] == log[0] || log[1] == next) << Hex(log);
    EXPECT_NE(log[1], 0x90);
    EXPECT_EQ(log[2], 0xDD);
}

TEST(Interrupts, DispatchClearsOnlyItsOwnBit)
{
    auto gb = MakeCore(MakeProgram({}));
    gb->m_memData[GameboyTestAccess::IE_OFS] = 0x05;
    // Bits 0 and 2 are both requested and enabled. Bit 0 is served first and cleared alone, which
    // turns 0xE5 into 0xE4 and leaves the timer request waiting.
    gb->m_memData[GameboyTestAccess::IF_OFS] = 0xE5;
    gb->m_ime = true;
    Step(*gb);  // dispatch to 0040, then the NOP there
    EXPECT_EQ(gb->m_memData[GameboyTestAccess::IF_OFS], 0xE4);
    EXPECT_EQ(gb->m_regPC, 0x0041);
    EXPECT_FALSE(gb->m_ime);
    EXPECT_EQ(gb->m_regSP, 0xFFFC);
    EXPECT_EQ(gb->Mem_getUShort(0xFFFC), 0x0100);  // pushed in high RAM
    EXPECT_EQ(gb->requestedIrq, GameboyTestAccess::InterruptType::Unknown);
    // These two fields still hold the values sampled for the dispatch, so bit 0 is set here
    // although the IF register has lost it.
    EXPECT_EQ(gb->interruptFlag, 0xE5);
    EXPECT_EQ(gb->interruptEnabled, 0x05);
}

TEST(Interrupts, StopWithImeOffStaysStopped)
{
    auto gb = RunScenario(9, 3);
    EXPECT_EQ(Log(*gb), std::vector<int>{0x99});
    EXPECT_EQ(gb->state, GameboyTestAccess::State::STOPPED);
    EXPECT_FALSE(gb->m_enableLcd);
    EXPECT_EQ(gb->m_memData[GameboyTestAccess::IF_OFS] & 0x01, 0x01);  // VBlank pending, not taken
}

TEST(Interrupts, StopEndedByAnInterruptSetsTheLcdFlag)
{
    auto gb = RunScenario(10, 2);
    EXPECT_EQ(gb->state, GameboyTestAccess::State::OPCODE);
    EXPECT_TRUE(gb->m_enableLcd);
}

TEST(Interrupts, StopSpeedSwitchTakesTheSpeedFromKey1Bit7)
{
    struct Case {
        int key1Before;
        int key1After;
        int speed;
    };
    // The two start values differ only in bit 7, which decides between speed 1 and speed 2. The
    // first log entry shows that KEY1 itself comes out unchanged.
    for (const Case c : {Case{0x7E, 0x7E, 1}, Case{0xFE, 0xFE, 2}}) {
        auto gb = RunScenario(8, 1, c.key1Before);
        EXPECT_EQ(Log(*gb), (std::vector<int>{c.key1After, 0x00, 0xDD})) << std::hex << c.key1Before;
        EXPECT_EQ(gb->m_spdMode, c.speed);
        EXPECT_EQ(gb->state, GameboyTestAccess::State::OPCODE);
    }
}

TEST(Interrupts, DispatchVectorsMatchTheHandlerLookup)
{
    // One source at a time, so priority plays no part. For n = 2, IE is 0x04 and IF is 0xE4, the
    // dispatch goes to 0050, and the NOP there leaves PC at 0051.
    for (int n = 0; n < GameboyTestAccess::InterruptTypeNum; ++n) {
        auto gb = MakeCore(MakeProgram({}));
        gb->m_memData[GameboyTestAccess::IE_OFS] = static_cast<std::uint8_t>(1 << n);
        gb->m_memData[GameboyTestAccess::IF_OFS] = static_cast<std::uint8_t>(0xE0 | (1 << n));
        gb->m_ime = true;
        Step(*gb);  // dispatch, then the NOP at the vector
        EXPECT_EQ(gb->m_regPC, GameboyTestAccess::Mem_getHandler(static_cast<GameboyTestAccess::InterruptType>(n)) + 1) << n;
    }
    EXPECT_EQ(GameboyTestAccess::Mem_getHandler(GameboyTestAccess::InterruptType::Unknown), 0);
}
