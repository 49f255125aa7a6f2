// The frame driver: the clock schedule with the credit carried between chunks
// and frames, LCD-off frames, speed, and LY on the first frame.
#include <gtest/gtest.h>

#include <vector>

#include "GameboyTestUtil.h"

using namespace gbtest;

namespace {

constexpr long kLcdOnFrame = 70224;
constexpr long kLcdOffFrame = 70244;

// LD (C000),SP (20 clocks); JP Z,<loop> (16, taken: Z is set after boot).
// 36 clocks a pass, so frames end inside an instruction.
std::vector<std::uint8_t> Loop36(int at)
{
    return {0x08, 0x00, 0xC0, 0xCA, static_cast<std::uint8_t>(at), static_cast<std::uint8_t>(at >> 8)};
}

long Loop36Clocks(long instructions) { return 36 * (instructions / 2) + 20 * (instructions % 2); }

}  // namespace

TEST(Frame, LcdOnFramesGiveTheCpuExactlyTheScheduledClocks)
{
    auto gb = MakeCore(MakeProgram(Loop36(0x100)));
    std::vector<GBE::Color> picture(Gameboy::PIXEL_COUNT);
    for (long frames = 1; frames <= 5; ++frames) {
        gb->run(picture, 1);
        const long charged = Loop36Clocks(static_cast<long>(gb->m_execCount));
        EXPECT_EQ(charged + gb->m_cpuRunClock, frames * kLcdOnFrame) << frames;
        EXPECT_LE(gb->m_cpuRunClock, 0);
        EXPECT_GT(gb->m_cpuRunClock, -20);
        EXPECT_EQ(gb->m_memData[GameboyTestAccess::LY_OFS], 0);  // the frame tail runs with LY 0
    }
    EXPECT_EQ(gb->m_frameCnt, 5);
}

TEST(Frame, ClearingLcdcBit7FinishesTheFrameThenRunsLcdOffFrames)
{
    // LD A,0; LDH (40),A; then the 36-clock loop at 0104.
    std::vector<std::uint8_t> code = {0x3E, 0x00, 0xE0, 0x40};
    const auto loop = Loop36(0x104);
    code.insert(code.end(), loop.begin(), loop.end());
    auto gb = MakeCore(MakeProgram(code));
    const GBE::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    std::vector<GBE::Color> picture(Gameboy::PIXEL_COUNT, red);
    const auto charged = [&] { return 20 + Loop36Clocks(static_cast<long>(gb->m_execCount) - 2); };

    gb->run(picture, 1);  // switched off during this frame: it still runs the LCD-on schedule
    EXPECT_EQ(charged() + gb->m_cpuRunClock, kLcdOnFrame);
    EXPECT_TRUE(gb->lcdEnabled);

    gb->run(picture, 1);
    EXPECT_EQ(charged() + gb->m_cpuRunClock, kLcdOnFrame + kLcdOffFrame);
    EXPECT_FALSE(gb->lcdEnabled);
    EXPECT_FALSE(gb->m_enableLcd);
    EXPECT_EQ(gb->m_memData[GameboyTestAccess::LY_OFS], 0);
    EXPECT_EQ(gb->m_memData[GameboyTestAccess::STAT_OFS] & 0x03, 0);
    for (const GBE::Color& c : picture) ASSERT_EQ(c, gb->GetClrColor());

    gb->Mem_setByte(GameboyTestAccess::LCDC_ADR, 0x91);
    gb->run(picture, 1);
    EXPECT_TRUE(gb->lcdEnabled);
    EXPECT_TRUE(gb->m_enableLcd);
    EXPECT_EQ(charged() + gb->m_cpuRunClock, 2 * kLcdOnFrame + kLcdOffFrame);
}

TEST(Frame, SpeedRunsThatManyFramesAndAtLeastOne)
{
    struct Case {
        int speed;
        int frames;
    };
    for (const Case c : {Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{0, 1}, Case{-4, 1}}) {
        auto gb = MakeCore(MakeProgram({0x18, 0xFE}));  // JR to itself, 12 clocks
        std::vector<GBE::Color> picture(Gameboy::PIXEL_COUNT);
        gb->run(picture, c.speed);
        EXPECT_EQ(gb->m_frameCnt, c.frames) << c.speed;
        EXPECT_EQ(gb->m_spdFrame, 1) << c.speed;
        EXPECT_EQ(12 * static_cast<long>(gb->m_execCount) + gb->m_cpuRunClock, c.frames * kLcdOnFrame) << c.speed;
    }
}

TEST(Frame, LyReadsFFDuringLineZeroOfTheFirstFrame)
{
    // LDH A,(44); LD (C000),A; JR to itself.
    auto gb = MakeCore(MakeProgram({0xF0, 0x44, 0xEA, 0x00, 0xC0, 0x18, 0xFE}));
    std::vector<GBE::Color> picture(Gameboy::PIXEL_COUNT);
    gb->run(picture, 1);
    EXPECT_EQ(gb->m_ram0[0], 0xFF);
}

TEST(Frame, LycZeroIsMatchedInThePreviousFramesTail)
{
    // STAT bit 6 on, LYC 0, IF cleared; interrupts stay off.
    auto gb = MakeCore(MakeProgram({0x3E, 0x40, 0xE0, 0x41, 0xAF, 0xE0, 0x45, 0x3E, 0xE0, 0xE0, 0x0F, 0x18, 0xFE}));
    std::vector<GBE::Color> picture(Gameboy::PIXEL_COUNT);
    gb->run(picture, 1);
    // Lines 1-153 never match; the tail's LY 0 does, before the next frame.
    EXPECT_EQ(gb->m_memData[GameboyTestAccess::IF_OFS] & 0x02, 0x02);
    EXPECT_EQ(gb->m_memData[GameboyTestAccess::STAT_OFS] & 0x04, 0x04);
}
