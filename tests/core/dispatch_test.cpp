// The execution loop keeps the program counter in a register; what a memory
// access sees of it must be the program counter of the running instruction,
// as the third titles' overlay rule reads it.
#include <gtest/gtest.h>

#include <vector>

#include "GameboyTestUtil.h"

using namespace gbtest;

TEST(Dispatch, ATitleReadSeesThePcOfTheRunningInstruction)
{
    // MBC5, 64 banks. Bank 5 at 4000; an overlay over ROM offsets 14000-14001.
    std::vector<std::uint8_t> rom = MakeImage(64 * 0x4000, 0x19, 0x05);
    const auto put = [&](int at, std::vector<std::uint8_t> bytes) {
        for (std::size_t i = 0; i < bytes.size(); ++i) rom[at + i] = bytes[i];
    };
    put(0x0100, {0x3E, 0x05, 0xEA, 0x00, 0x20,  // LD A,5; LD (2000),A
                 0x21, 0x00, 0x40,              // LD HL,4000
                 0x7E,                          // LD A,(HL): the first byte starts the overlay
                 0x23,                          // INC HL
                 0xC3, 0xFA, 0x32});            // JP 32FA
    put(0x32FA, {0x7E,                          // LD A,(HL) with PC 32FB: the last byte ends it
                 0x47,                          // LD B,A
                 0x7E,                          // LD A,(HL): the cartridge byte again
                 0x4F,                          // LD C,A
                 0x18, 0xFE});                  // JR to itself
    auto gb = MakeCore(rom, "Qrn3");
    gb->m_gameClearCallback = [] {};
    ASSERT_TRUE(gb->SetMsgOverlapTable({OverlayEntry(0x14000, 0x14001, 0, 0x60)}));
    std::vector<GBE::Color> picture(Gameboy::PIXEL_COUNT);
    gb->run(picture, 1);
    EXPECT_EQ(gb->m_regB, 0x61);
    EXPECT_EQ(gb->m_regC, BankByte(0x14001));
    EXPECT_TRUE(gb->m_overlapMsgs.empty());
}
