// The bus rules, one table: joypad, register write rules, access flags, echo
// RAM, OAM DMA, both HDMA kinds, palette RAM, the request bytes and the
// 16-bit split rules.
#include <gtest/gtest.h>

#include <vector>

#include "GameboyTestUtil.h"

using namespace gbtest;

namespace {

// Byte i of the plain 32 KB test image (header bytes 147-149 are 0).
int P(int i) { return (i ^ (i >> 8) ^ 0x5A) & 0xFF; }

// Mixing in the high byte makes neighbouring pages differ: P(0) is 0x5A and P(0x100) is 0x5B, so a
// read from the wrong page is noticed. The three header bytes are cleared because the pattern
// would put 0x1C at 147, which declares a cartridge controller. Zeros mean a plain 32 KB ROM
// without RAM, which the ROM write and A000 cases rely on.
std::vector<std::uint8_t> PatternImage()
{
    std::vector<std::uint8_t> rom(0x8000);
    for (int i = 0; i < 0x8000; ++i) rom[i] = static_cast<std::uint8_t>(P(i));
    rom[0x147] = rom[0x148] = rom[0x149] = 0;
    return rom;
}

// The operations run in order on one core, so later reads depend on earlier writes within the same
// case. A case that omits the image gets "Test", a name for which the request addresses act as
// plain RAM.
struct BusCase {
    const char* name;
    std::vector<BusOp> ops;
    const char* image = "Test";  // image name: selects the title's request bytes
};

const auto kCheckTac = [](int clock, int master) {
    // The inner lambda must capture by value: it runs long after the call that received clock and
    // master has returned.
    return [=](GameboyTestAccess& g) { return g.m_tacClock == clock && g.m_tacMaster == master; };
};

// In the joypad cases a held key reads as 0. With Right held and 0x20 written, the low nibble is
// 1110 and the read gives 0x2E. With both groups selected the nibbles are ORed, so 1110 from the
// directions and 1111 from the idle buttons give 0x0F, and the held key disappears. For opposite
// directions, pad value 0x03 reads 0x2D: bit 1 (Left) is low while bit 0 (Right) is back at 1.
const std::vector<BusCase>& Cases()
{
    // In the HDMA cases, the low seven bits n of the FF55 write ask for (n + 1) * 16 bytes, so
    // 0x01 copies 32 and 0x7F copies 2048. Bit 7 selects one block per HBlank. The masked case
    // writes source C20F, which is used as C200, and destination E12F, which becomes offset 0120
    // in video RAM, so the copy fills 8120 to 813F and 8140 stays 0. After 0x81, FF55 reads 0x01,
    // then 0x00 after one HBlank, then 0xFF when nothing is left.
    static const std::vector<BusCase> cases = {
        // ---- joypad (FF00) and SetInputPad
        {"FF00 reads FF before the first write", {R(0xFF00, 0xFF)}},
        {"FF00 directions with Right held", {PadIn(0x01, 0x00), W(0xFF00, 0x20), R(0xFF00, 0x2E)}},
        {"FF00 buttons with A and Start held", {PadIn(0x00, 0x09), W(0xFF00, 0x10), R(0xFF00, 0x16)}},
        {"FF00 with neither group selected", {PadIn(0x0F, 0x0F), W(0xFF00, 0x30), R(0xFF00, 0x30)}},
        {"FF00 with both groups ORs them", {PadIn(0x01, 0x00), W(0xFF00, 0x00), R(0xFF00, 0x0F)}},
        {"FF00 stores only the select bits", {W(0xFF00, 0xFF), R(0xFF00, 0x30)}},
        {"Left cancels Right", {PadIn(0x03, 0x00), W(0xFF00, 0x20), R(0xFF00, 0x2D)}},
        {"Up cancels Down", {PadIn(0x0C, 0x00), W(0xFF00, 0x20), R(0xFF00, 0x2B)}},
        {"all keys: Left and Up win",
         {PadIn(0x0F, 0x0F), W(0xFF00, 0x20), R(0xFF00, 0x29), W(0xFF00, 0x10), R(0xFF00, 0x10)}},
        {"pad bits above the nibble are ignored", {PadIn(0xF0, 0xF0), W(0xFF00, 0x00), R(0xFF00, 0x0F)}},

        // ---- register write rules
        {"STAT keeps its mode and coincidence bits", {R(0xFF41, 0x82), W(0xFF41, 0xFF), R(0xFF41, 0xFA)}},
        {"LYC equal to LY sets the coincidence bit without an interrupt",
         {W(0xFF0F, 0x00), W(0xFF41, 0x40), W(0xFF45, 0xFF), R(0xFF41, 0x46), R(0xFF0F, 0xE0), W(0xFF45, 0x10),
          R(0xFF41, 0x42)}},
        {"IF reads its top three bits set", {W(0xFF0F, 0x00), R(0xFF0F, 0xE0), W(0xFF0F, 0x1F), R(0xFF0F, 0xFF)}},
        {"SC start requests the serial interrupt at once",
         {W(0xFF0F, 0x00), W(0xFF01, 0x5A), W(0xFF02, 0x81), R(0xFF02, 0xFF), R(0xFF0F, 0xE8), R(0xFF01, 0x5A),
          W(0xFF0F, 0x00), W(0xFF02, 0x01), R(0xFF02, 0x7F), R(0xFF0F, 0xE0)}},
        {"DIV write clears it", {W(0xFF04, 0x12), R(0xFF04, 0x00)}},
        {"TAC with bit 2 restarts the timer at its period",
         {W(0xFF07, 0x05), R(0xFF07, 0x05), Expect("period 16, accumulator 0", kCheckTac(16, 0)),
          W(0xFF07, 0x01), R(0xFF07, 0x01), Expect("period kept", kCheckTac(16, 0)), W(0xFF07, 0x04),
          Expect("period 1024", kCheckTac(1024, 0)), W(0xFF07, 0x06), Expect("period 64", kCheckTac(64, 0)),
          W(0xFF07, 0x07), Expect("period 256", kCheckTac(256, 0))}},
        {"KEY1 takes only bit 0", {W(0xFF4D, 0xFF), R(0xFF4D, 0x7F), W(0xFF4D, 0x00), R(0xFF4D, 0x7E)}},
        {"FF6C and FF75 force their fixed bits", {W(0xFF6C, 0x00), R(0xFF6C, 0xFE), W(0xFF75, 0x00), R(0xFF75, 0x8F)}},
        {"FF50 stores nothing", {W(0xFF50, 0x00), R(0xFF50, 0xFF), Expect("boot flag 1", [](GameboyTestAccess& g) {
                                     return g.m_dmgBoostrap == 1;
                                 })}},
        {"LCDC write decodes the control bits",
         {W(0xFF40, 0xE7), R(0xFF40, 0xE7), Expect("decoded", [](GameboyTestAccess& g) {
              // 0xE7 is 1110 0111. Bit 6 puts the window map at 9C00 and bit 5 enables the window.
              // Bit 4 is clear, which gives signed tile numbers based at 9000, and bit 3 is clear,
              // which gives the background map at 9800. Bit 2 makes sprites 16 high and bit 0 sets
              // the background priority flag.
              return g.m_lcdcSpriteHeight == 16 && g.m_lcdcBgMapAdr == 0x9800 && g.m_lcdcWndMapAdr == 0x9C00 &&
                     g.m_lcdcIsWindowEnable && g.m_lcdcTileDat == 0x9000 && g.m_lcdcTileIdSigned &&
                     g.m_lcdcEnableBgPrio;
          })}},
        {"write-ignored registers",
         {W(0xFF03, 0x12), R(0xFF03, 0xFF), W(0xFF44, 0x12), R(0xFF44, 0xFF), W(0xFF4C, 0), R(0xFF4C, 0xFF),
          W(0xFF60, 0), R(0xFF60, 0xFF), W(0xFF7F, 0), R(0xFF7F, 0xFF)}},
        {"plain storage in FE00-FFFF",
         {W(0xFE00, 0x01), R(0xFE00, 0x01), W(0xFEA0, 0x02), R(0xFEA0, 0x02), W(0xFF01, 0x03), R(0xFF01, 0x03),
          W(0xFF80, 0x04), R(0xFF80, 0x04), W(0xFFFF, 0x1F), R(0xFFFF, 0x1F), W(0xFF30, 0x05), R(0xFF30, 0x05)}},
        {"VBK reads FF and selects nothing",
         {W(0xFF4F, 0x01), R(0xFF4F, 0xFF), W(0x8000, 0x55), R(0x8000, 0x55), Expect("bank 1 untouched", [](GameboyTestAccess& g) {
              // Reading 8000 back cannot tell the banks apart, since the write and the read would
              // use the same one. Only the two arrays show where the byte landed.
              return g.m_vram0[0] == 0x55 && g.m_vram1[0] == 0x00;
          })}},
        {"SVBK selects nothing", {W(0xD000, 0x11), W(0xFF70, 0x02), R(0xD000, 0x11)}},
        {"ROM writes change no ROM byte", {W(0x0150, 0x00), W(0x4000, 0x00), R(0x0150, P(0x150)), R(0x4000, P(0x4000))}},
        {"no cartridge RAM without a controller", {W(0xA000, 0x12), R(0xA000, 0x00), R16(0xA000, 0x0000)}},

        // ---- echo RAM
        {"echo RAM mirrors C000-DDFF",
         {W(0xE123, 0x42), R(0xC123, 0x42), W(0xD456, 0x24), R(0xF456, 0x24), W(0xFDFF, 0x99), R(0xDDFF, 0x99)}},

        // ---- OAM DMA
        {"OAM DMA from work RAM",
         {FillBytes(0xC100, 160, 0x20), W(0xFF46, 0xC1), R(0xFE00, 0x20), R(0xFE9F, (0x20 + 159) & 0xFF),
          R(0xFF46, 0xFF)}},
        {"OAM DMA from ROM through the bus", {W(0xFF46, 0x02), R(0xFE00, P(0x200)), R(0xFE9F, P(0x29F))}},

        // ---- HDMA
        {"general HDMA of 32 bytes, source and destination masked",
         {FillBytes(0xC200, 32, 0x10), W(0xFF51, 0xC2), W(0xFF52, 0x0F), W(0xFF53, 0xE1), W(0xFF54, 0x2F),
          W(0xFF55, 0x01), R(0x8120, 0x10), R(0x813F, 0x2F), R(0x8140, 0x00), R(0xFF55, 0xFF)}},
        {"general HDMA of 2048 bytes",
         {FillBytes(0xC000, 2048, 0x00), W(0xFF51, 0xC0), W(0xFF52, 0x00), W(0xFF53, 0x00), W(0xFF54, 0x00),
          W(0xFF55, 0x7F), R(0x8000, 0x00), R(0x87FF, 0xFF), R(0x8800, 0x00), R(0xFF55, 0xFF),
          Expect("nothing pending", [](GameboyTestAccess& g) { return g.m_hdmaLength == 0; })}},
        {"general HDMA of 16 bytes", {FillBytes(0xC000, 17, 0x01), W(0xFF51, 0xC0), W(0xFF52, 0x00), W(0xFF53, 0x00),
                                      W(0xFF54, 0x00), W(0xFF55, 0x00), R(0x800F, 0x10), R(0x8010, 0x00)}},
        {"HBlank HDMA copies 16 bytes per HBlank",
         {FillBytes(0xC000, 48, 0x01), W(0xFF51, 0xC0), W(0xFF52, 0x00), W(0xFF53, 0x00), W(0xFF54, 0x00),
          W(0xFF55, 0x81), R(0xFF55, 0x01), R(0x8000, 0x00), HBlankStep(), R(0xFF55, 0x00), R(0x800F, 0x10),
          R(0x8010, 0x00), HBlankStep(), R(0xFF55, 0xFF), R(0x801F, 0x20), HBlankStep(), R(0x8020, 0x00)}},
        {"a general HDMA write cancels a pending HBlank one",
         {FillBytes(0xC000, 32, 0x01), W(0xFF51, 0xC0), W(0xFF52, 0x00), W(0xFF53, 0x00), W(0xFF54, 0x00),
          W(0xFF55, 0x81), W(0xFF55, 0x00), R(0x800F, 0x10), R(0xFF55, 0xFF), HBlankStep(), R(0x8010, 0x00)}},
        {"HDMA source wraps at 16 bits (general)",
         {W(0xFF51, 0xFF), W(0xFF52, 0xF0), W(0xFF53, 0x00), W(0xFF54, 0x00), W(0xFF55, 0x01), R(0x8000, 0xFF),
          R(0x800F, 0xFF), R(0x8010, P(0x0000)), R(0x801F, P(0x000F)),
          Expect("source at 0010", [](GameboyTestAccess& g) { return g.m_hdmaSrcAdr == 0x0010; })}},
        {"HDMA source wraps at 16 bits (HBlank)",
         {W(0xFF51, 0xFF), W(0xFF52, 0xF0), W(0xFF53, 0x00), W(0xFF54, 0x00), W(0xFF55, 0x81), HBlankStep(),
          HBlankStep(), R(0x8010, P(0x0000)), R(0x801F, P(0x000F)), R(0xFF55, 0xFF)}},

        // ---- palette RAM
        {"background palette data with auto-increment",
         {W(0xFF68, 0xBF), W(0xFF69, 0x12), R(0xFF68, 0x80), W(0xFF69, 0x34), R(0xFF68, 0x81), R(0xFF69, 0x00),
          W(0xFF68, 0x00), R(0xFF69, 0x34), W(0xFF68, 0x3F), R(0xFF69, 0x12), Expect("colour of entry 0", [](GameboyTestAccess& g) {
              // Index 0x3F wrapped to 0 after the first data write, so 0x34 became the low byte of
              // entry 0, whose high byte is still 0. In 0x0034 the low five bits are 20 (red), the
              // next five are 1 (green) and the top five are 0 (blue). Each is divided by 31.
              return g.m_bgPalettes[0] == 0x0034 && g.m_palColor[0].r == 20.0f / 31.0f && g.m_palColor[0].g == 1.0f / 31.0f &&
                     g.m_palColor[0].b == 0.0f && g.m_palColor[0].a == 1.0f;
          })}},
        {"object palette data starts white, no increment without bit 7",
         {W(0xFF6A, 0x01), R(0xFF6B, 0x7F), W(0xFF6A, 0x00), R(0xFF6B, 0xFF), W(0xFF6A, 0x02), W(0xFF6B, 0x00),
          R(0xFF6A, 0x02), Expect("colour of object entry 1", [](GameboyTestAccess& g) {
              // Entry 1 started as 0x7FFF, and clearing its low byte at index 2 gives 0x7F00: red
              // 0, green 24, blue 31. Object colours follow the 32 background colours in
              // m_palColor, so object entry 1 is at 32 + 1 = 33.
              return g.m_oamPalettes[1] == 0x7F00 && g.m_palColor[33].r == 0.0f && g.m_palColor[33].g == 24.0f / 31.0f &&
                     g.m_palColor[33].b == 1.0f;
          })}},

        // ---- request bytes (callbacks answer value + 1 for music, + 2 for effects)
        {"music request byte of the second titles", {W(0xFFB0, 0x12), R(0xFFB0, 0x13), W(0xFFE0, 0x12), R(0xFFE0, 0x12)},
         "Qrn2"},
        {"effect request byte of the third titles", {W(0xFFBC, 0x05), R(0xFFBC, 0x07), W(0xFFBA, 0x05), R(0xFFBA, 0x06)},
         "Wtb3"},
        {"request bytes are plain RAM for other names", {W(0xFFE0, 0x12), R(0xFFE0, 0x12)}},
        {"LDH-style stores reach the hook too", {W(0xFFE4, 0x01), R(0xFFE4, 0x03)}, "Wtb1"},
        {"a 16-bit store into high RAM skips the hook", {W16(0xFFE0, 0x1234), R(0xFFE0, 0x34), R(0xFFE1, 0x12)}, "Qrn1"},

        // ---- 16-bit split rules
        {"16-bit write at CFFF spans C000 and D000 arrays", {W16(0xCFFF, 0xBBAA), R(0xCFFF, 0xAA), R(0xD000, 0xBB)}},
        {"16-bit write at 9FFF sends the high byte to A000", {W16(0x9FFF, 0xBBAA), R(0x9FFF, 0xAA), R(0xA000, 0x00)}},
        {"16-bit write into I/O goes through the handlers", {W16(0xFF0E, 0x0000), R(0xFF0E, 0xFF), R(0xFF0F, 0xE0)}},
        {"16-bit write at FFFE sets IE with the high byte", {W16(0xFFFE, 0x1234), R(0xFFFE, 0x34), R(0xFFFF, 0x12)}},
        {"16-bit write into wave RAM", {W16(0xFF30, 0x2211), R(0xFF30, 0x11), R(0xFF31, 0x22)}},
        {"16-bit write through echo", {W16(0xE010, 0x4433), R(0xC010, 0x33), R(0xC011, 0x44)}},
        {"16-bit reads", {W(0xC000, 0x11), W(0xC001, 0x22), R16(0xE000, 0x2211), W(0xCFFF, 0x01), W(0xD000, 0x02),
                          R16(0xCFFF, 0x0201), R16(0x3FFF, P(0x3FFF) | P(0x4000) << 8), R16(0x0200, P(0x200) | P(0x201) << 8),
                          W(0xFF80, 0x01), W(0xFF81, 0x02), R16(0xFF80, 0x0201), W(0xFF00, 0x30), R16(0xFF00, 0xFF30)}},
        {"16-bit read of FFFF takes its high byte from 0000", {W(0xFFFF, 0x01), R16(0xFFFF, 0x01 | P(0) << 8)}},
    };
    return cases;
}

}  // namespace

TEST(Bus, Rules)
{
    for (const BusCase& c : Cases()) {
        // A new core for each case keeps memory, palettes and a pending HDMA from leaking into the
        // next one.
        auto gb = MakeCore(PatternImage(), c.image);
        // The different increments let a read tell which callback ran: 0x05 comes back as 0x06
        // from music, as 0x07 from effects, and as 0x05 when neither was called.
        gb->m_bgmPlayCallback = [](int v) { return v + 1; };
        gb->m_sePlayCallback = [](int v) { return v + 2; };
        // RunBusOps gives an empty string when the operations match; otherwise its text is printed
        // with the case name. The loop then goes on to the next case.
        EXPECT_EQ(RunBusOps(*gb, c.ops), "") << c.name;
    }
}

TEST(Bus, RequestCallbackResultIsTruncatedToAByte)
{
    auto gb = MakeCore(PatternImage(), "Qrn2");
    // 0x1FF does not fit the byte that is stored, and only its low eight bits, 0xFF, may be read
    // back.
    gb->m_bgmPlayCallback = [](int) { return 0x1FF; };
    gb->Mem_setByte(0xFFB0, 0x12);
    EXPECT_EQ(gb->Mem_getByte(0xFFB0), 0xFF);
    int calls = 0;
    // This callback returns its argument, so the second store writes the value already in the
    // byte. A hook that skipped unchanged values would count 1 here.
    gb->m_bgmPlayCallback = [&](int v) { ++calls; return v; };
    gb->Mem_setByte(0xFFB0, 0x12);
    gb->Mem_setByte(0xFFB0, 0x12);
    EXPECT_EQ(calls, 2);  // every store, also a repeated one
}

// The steps build on each other: OAM, the STAT mode and the tick carry over from one check to the
// next, so their order matters.
TEST(Bus, OamCorruptionCopiesRowsOnlyDuringOamSearch)
{
    auto gb = MakeCore(PatternImage());
    // The first 160 bytes of m_memData are OAM. With each byte equal to its own index, a copied
    // byte reveals the offset it came from.
    for (int i = 0; i < 160; ++i) gb->m_memData[i] = static_cast<std::uint8_t>(i);
    gb->m_memData[10] = 0xFF;  // a source byte FF is written as 00

    gb->ticksInLine = 7;  // t 8, row offset 16: bytes 10-15 go to 18-23
    // The tick is already one at which a copy would happen, so only the mode in the low two bits
    // of STAT holds it back.
    gb->m_memData[GameboyTestAccess::STAT_OFS] = 0x80;  // mode 0: nothing happens
    gb->handleSpriteBug(GameboyTestAccess::CorruptionType::INC_DEC);
    EXPECT_EQ(gb->m_memData[18], 18);

    gb->m_memData[GameboyTestAccess::STAT_OFS] = 0x82;  // OAM search
    // The mode is now right but the tick is too late. Together with the previous check this shows
    // that both conditions are needed.
    gb->ticksInLine = 79;
    gb->handleSpriteBug(GameboyTestAccess::CorruptionType::INC_DEC);
    EXPECT_EQ(gb->m_memData[18], 18);  // past line 78

    gb->ticksInLine = 7;
    // Same tick as in the first check, now in mode 2, so the copy takes place. The last six bytes
    // of the row at 8 replace the last six of the row at 16.
    gb->handleSpriteBug(GameboyTestAccess::CorruptionType::INC_DEC);
    EXPECT_EQ(gb->m_memData[18], 0x00);
    // Starts at 1 because byte 18 came from the special 0xFF source and is checked separately. For
    // k = 1, byte 19 must hold 11.
    for (int k = 1; k < 6; ++k) EXPECT_EQ(gb->m_memData[18 + k], 10 + k) << k;
    // The first byte of the next row, which shows that the copy stops after six bytes.
    EXPECT_EQ(gb->m_memData[24], 24);

    // corruptOam is called directly with the tick as an argument, so ticksInLine no longer
    // matters. Ticks 14 and 15 lie on either side of the lower limit for POP_2.
    gb->corruptOam(GameboyTestAccess::CorruptionType::POP_2, 14);  // t 15 < 16: nothing
    EXPECT_EQ(gb->m_memData[32], 32);
    gb->corruptOam(GameboyTestAccess::CorruptionType::POP_2, 15);  // b 32: bytes 0-7 go to 24-31
    // Checking both ends of the target row shows that eight bytes moved, not six as for INC_DEC.
    // Byte 24 was still 24 a few lines above.
    EXPECT_EQ(gb->m_memData[24], 0);
    EXPECT_EQ(gb->m_memData[31], 7);
}
