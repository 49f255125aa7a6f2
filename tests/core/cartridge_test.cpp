// The cartridge header, the bank controllers with their RAM, and damaged
// images, which must run without reading outside their bytes.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "GameboyTestUtil.h"

using namespace gbtest;
using RomType = Gameboy::RomType;

namespace {

// Size of one ROM bank in bytes. It has to match the bank size BankByte divides by, or the bank
// numbers expected below would be wrong.
constexpr long BANK = 0x4000;

// The three codes go into the header; the fields after them are what the core must derive from
// those codes.
struct HeaderCase {
    const char* name;
    int type, romCode, ramCode;
    RomType romType;
    std::size_t ramSize;
    int romBanks, ramBanks;
};

// RAM size and RAM bank count are separate results and need not agree. MBC2 has 512 bytes with a
// count of 0, MBC3 and MBC5 with RAM code 0 get 0x2000 bytes with a count of 0, and type 08 with
// RAM code 2 counts one bank but allocates nothing. A ROM code that is not known gives 0 banks,
// which later switches off the reduction of bank numbers.
const HeaderCase kHeaderCases[] = {
    {"plain ROM", 0x00, 0x00, 0x00, RomType::Rom, 0, 2, 0},
    {"MBC1 without RAM", 0x01, 0x00, 0x00, RomType::Mbc1, 0, 2, 0},
    {"MBC1+RAM with RAM code 0 gets one bank", 0x02, 0x00, 0x00, RomType::Mbc1, 0x2000, 2, 1},
    {"MBC1+RAM+BATTERY, four banks", 0x03, 0x00, 0x03, RomType::Mbc1, 0x8000, 2, 4},
    {"RAM code 1 is one 8 KB bank", 0x03, 0x00, 0x01, RomType::Mbc1, 0x2000, 2, 1},
    {"unknown RAM code", 0x03, 0x00, 0x05, RomType::Mbc1, 0x2000, 2, 1},
    {"MBC2", 0x05, 0x01, 0x00, RomType::Mbc2, 512, 4, 0},
    {"MBC2+BATTERY", 0x06, 0x01, 0x00, RomType::Mbc2, 512, 4, 0},
    {"ROM+RAM runs as plain ROM", 0x08, 0x00, 0x02, RomType::Rom, 0, 2, 1},
    {"MMM01 runs as plain ROM", 0x0B, 0x00, 0x00, RomType::Rom, 0, 2, 0},
    {"MBC3+TIMER+BATTERY without RAM code", 0x0F, 0x02, 0x00, RomType::Mbc3, 0x2000, 8, 0},
    {"MBC3+RAM+BATTERY, four banks", 0x13, 0x02, 0x03, RomType::Mbc3, 0x8000, 8, 4},
    {"MBC5", 0x19, 0x05, 0x00, RomType::Mbc5, 0x2000, 64, 0},
    {"MBC5+RAM+BATTERY, sixteen banks", 0x1B, 0x07, 0x04, RomType::Mbc5, 0x20000, 256, 16},
    {"MBC5+RUMBLE+SRAM+BATTERY", 0x1E, 0x52, 0x00, RomType::Mbc5, 0x2000, 72, 0},
    {"unlisted type 04", 0x04, 0x54, 0x00, RomType::Rom, 0, 96, 0},
    {"unlisted type 20", 0x20, 0x53, 0x00, RomType::Rom, 0, 80, 0},
    {"unlisted type FF, unknown ROM code", 0xFF, 0x08, 0x00, RomType::Rom, 0, 0, 0},
};

}  // namespace

TEST(Cartridge, HeaderChoosesControllerBanksAndRam)
{
    for (const HeaderCase& c : kHeaderCases) {
        // The image is two banks long in each case, so larger bank counts such as 256 can only
        // come from the header code, not from the length.
        auto gb = MakeCore(MakeImage(2 * BANK, c.type, c.romCode, c.ramCode));
        EXPECT_EQ(gb->m_romType, c.romType) << c.name;
        EXPECT_EQ(gb->m_saveRam.size(), c.ramSize) << c.name;
        EXPECT_EQ(gb->m_romBanks, c.romBanks) << c.name;
        EXPECT_EQ(gb->m_ramBanks, c.ramBanks) << c.name;
        // New cartridge RAM holds 0xFF, and the bus cases below rely on it when they read bytes
        // nobody wrote. ASSERT ends the test at the first bad byte instead of reporting up to
        // 0x20000 of them.
        for (std::uint8_t b : gb->m_saveRam) ASSERT_EQ(b, 0xFF) << c.name;
        // State before any bank write: bank 1 is mapped at 4000 and RAM writes are disabled.
        EXPECT_EQ(gb->m_romBank, 1) << c.name;
        EXPECT_EQ(gb->m_romBank4000Add, 0x4000) << c.name;
        EXPECT_FALSE(gb->m_romRamWE) << c.name;
    }
}

TEST(Cartridge, HeaderTitleStopsAtZeroOrFifteenCharacters)
{
    auto rom = MakeImage(2 * BANK);
    // The literal holds a zero in its middle, so the copy below names its length, 8, rather than
    // looking for the end. XYZ behind the zero must not reach the title.
    const char* title = "ZOLT\0XYZ";
    std::copy(title, title + 8, rom.begin() + 0x134);
    EXPECT_EQ(MakeCore(rom)->m_romTitle, "ZOLT");
    // Fills 16 bytes, 0x134 to 0x143, one more than the title may take.
    std::fill(rom.begin() + 0x134, rom.begin() + 0x144, 'A');
    EXPECT_EQ(MakeCore(rom)->m_romTitle, std::string(15, 'A'));
}

namespace {

// A synthetic image of `size` bytes and the bus accesses to run on it.
struct ImageCase {
    const char* name;
    long size;
    int type, romCode, ramCode;
    std::vector<BusOp> ops;
};

// Looks at the RAM array directly instead of through the bus, so it proves which bank a write
// landed in. The index counts from the start of the array: with 8 KB banks, bank 2 begins at
// 0x4000 and bank 3 at 0x6000. An index beyond the array fails the check instead of reading
// outside it. The lambda captures by value because it runs long after this function has returned.
BusOp SaveRamIs(long index, int value)
{
    return Expect("cartridge RAM byte", [=](GameboyTestAccess& g) {
        return index < static_cast<long>(g.m_saveRam.size()) && g.m_saveRam[index] == value;
    });
}

// The description is a string literal in both branches, which matters because BusOp stores only
// the pointer.
BusOp Written(bool expected)
{
    return Expect(expected ? "RAM written flag set" : "RAM written flag clear",
                  [=](GameboyTestAccess& g) { return g.IsWriteSaveRam() == expected; });
}

// A check that also changes state: it clears the flag so that a later Written shows whether the
// writes after this point set it again.
BusOp ClearWritten()
{
    return Expect("flag cleared", [](GameboyTestAccess& g) {
        g.ClearIsWriteSaveRam();
        return !g.m_isWriteSaveRam;
    });
}

// The table is built on the first call and shared afterwards. Within a case the ops run in order
// on one core, so each depends on the registers left by those before it. A read of 4000 gives the
// low byte of the mapped bank's number and 4001 the high byte. Bank numbers that are too large are
// treated differently: MBC1 reduces RAM bank 3 of one to bank 0, while MBC5 ignores a request for
// bank 4 of four and stays on bank 3.
const std::vector<ImageCase>& MbcCases()
{
    static const std::vector<ImageCase> cases = {
        // ---- MBC1
        {"MBC1: bank 0 at 2000 selects bank 1", 4 * BANK, 0x01, 0x01, 0x00,
         {R(0x4000, 1), W(0x2000, 0), R(0x4000, 1), W(0x2000, 3), R(0x4000, 3), R(0x0000, 0), W(0x2000, 0x23), R(0x4000, 3)}},
        {"MBC1: upper bits in mode 0, dropped in mode 1", 64 * BANK, 0x01, 0x05, 0x00,
         {W(0x4000, 1), W(0x2000, 0), R(0x4000, 0x21), W(0x6000, 1), R(0x4000, 1), R(0x0000, 0), W(0x6000, 0),
          R(0x4000, 0x21)}},
        {"MBC1: bank reduced by the bank count", 64 * BANK, 0x01, 0x05, 0x00,
         {W(0x4000, 2), W(0x2000, 5), R(0x4000, 5), Expect("register keeps 0x45", [](GameboyTestAccess& g) {
              // Upper bits 2 and lower bits 5 combine to 2 * 32 + 5 = 69, or 0x45, and 69 modulo
              // 64 banks is 5. The read shows only the reduced bank, so the register is looked at
              // here.
              return g.m_romBank == 0x45;
          })}},
        {"MBC1: RAM banks in mode 1, bank 0 in mode 0", 2 * BANK, 0x03, 0x00, 0x03,
         {W(0x0000, 0x0A), W(0x6000, 1), W(0x4000, 2), W(0xA000, 0x22), SaveRamIs(0x4000, 0x22), W(0x6000, 0),
          R(0xA000, 0xFF), W(0xA000, 0x11), SaveRamIs(0, 0x11), W(0x6000, 1), R(0xA000, 0x22)}},
        {"MBC1: RAM bank reduced by the RAM bank count", 2 * BANK, 0x03, 0x00, 0x02,
         {W(0x0000, 0x0A), W(0x6000, 1), W(0x4000, 3), W(0xA000, 0x33), SaveRamIs(0, 0x33)}},
        {"MBC1: RAM enable needs a low nibble of A", 2 * BANK, 0x03, 0x00, 0x02,
         {W(0x0000, 0x1A), W(0xA000, 5), R(0xA000, 5), W(0x0000, 0x0B), R(0xA000, 0xFF), R16(0xA000, 0xFFFF),
          W(0xA000, 6), W(0x0000, 0x0A), R(0xA000, 5)}},
        {"MBC1: every stored RAM byte sets the written flag", 2 * BANK, 0x03, 0x00, 0x02,
         {Written(false), W(0xA000, 0xFF), Written(false), W(0x0000, 0x0A), W(0xA000, 0xFF), Written(true),
          ClearWritten(), W16(0xA010, 0x1234), Written(true), R16(0xA010, 0x1234)}},
        {"MBC1: unknown ROM size code leaves banks unreduced", 4 * BANK, 0x01, 0x09, 0x00,
         {W(0x2000, 3), R(0x4000, 3), Expect("offset 3 banks", [](GameboyTestAccess& g) {
              // With a count of 0 the bank number is used as it is. Bank 3 still lies in the
              // four-bank image, but bank 31 starts at 0x7C000, far past its 0x10000 bytes, so the
              // reads that follow give FF.
              return g.m_romBanks == 0 && g.m_romBank4000Add == 3 * 0x4000;
          }),
          W(0x2000, 0x1F), Expect("offset 31 banks", [](GameboyTestAccess& g) { return g.m_romBank4000Add == 31 * 0x4000; }),
          R(0x4000, 0xFF), R16(0x4000, 0xFFFF)}},
        {"MBC1: 16-bit write at 9FFF puts the high byte in cartridge RAM", 2 * BANK, 0x03, 0x00, 0x02,
         {W(0x0000, 0x0A), W16(0x9FFF, 0xBBAA), R(0x9FFF, 0xAA), R(0xA000, 0xBB), Written(true)}},

        // ---- MBC2
        {"MBC2: RAM enable needs address bit 8 clear", 4 * BANK, 0x05, 0x01, 0x00,
         {W(0x0100, 0x0A), W(0xA000, 0x42), R(0xA000, 0xFF), W(0x0000, 0x0A), W(0xA000, 0x42), R(0xA000, 0x42),
          W(0x0000, 0x05), W(0xA000, 0x11), R(0xA000, 0x42), W(0x0000, 0x08), W(0xA000, 0x11), R(0xA000, 0x11)}},
        {"MBC2: reads of A000-AFFF ignore the enable", 4 * BANK, 0x05, 0x01, 0x00,
         {W(0x0000, 0x0A), W(0xA000, 0x42), W(0x0000, 0x00), R(0xA000, 0x42)}},
        {"MBC2: ROM bank needs address bit 8 set, bank 0 shows bank 0", 4 * BANK, 0x05, 0x01, 0x00,
         {W(0x2100, 3), R(0x4000, 3), W(0x2000, 2), R(0x4000, 3), W(0x2100, 0), R(0x4000, 0), W(0x21FF, 0x12),
          R(0x4000, 2), W(0x4000, 1), R(0x4000, 2)}},
        {"MBC2: B000-BFFF read FF", 4 * BANK, 0x05, 0x01, 0x00,
         {R(0xB000, 0xFF), W(0x0000, 0x0A), W(0xB000, 0x12), R(0xB000, 0xFF), R(0xBFFF, 0xFF), R16(0xB000, 0xFFFF)}},
        {"MBC2: 512 bytes of RAM, mirrored through A000-BFFF", 4 * BANK, 0x05, 0x01, 0x00,
         {W(0x0000, 0x0A), W(0xA200, 0x77), R(0xA000, 0x77), R(0xA200, 0x77), R(0xAE00, 0x77), W(0xB123, 0x66),
          R(0xA123, 0x66), R(0xA323, 0x66), SaveRamIs(0x123, 0x66), W(0xA001, 0xF5), R(0xA001, 0xF5),
          W(0xA1FF, 0x99), R16(0xA1FF, 0x7799), W16(0xA3FF, 0x1357), SaveRamIs(0x1FF, 0x57), SaveRamIs(0, 0x13),
          Expect("still 512 bytes", [](GameboyTestAccess& g) { return g.m_saveRam.size() == 512; })}},

        // ---- MBC3
        {"MBC3: RAM enable with 02, reads ignore the enable", 8 * BANK, 0x13, 0x02, 0x03,
         {W(0x0000, 0x02), W(0xA000, 9), R(0xA000, 9), W(0x0000, 0x00), R(0xA000, 9), W(0xA000, 1), R(0xA000, 9)}},
        {"MBC3: a clock register select unmaps the RAM", 8 * BANK, 0x13, 0x02, 0x03,
         {W(0x0000, 0x0A), W(0xA000, 9), ClearWritten(), W(0x4000, 0x08), R(0xA000, 0), R16(0xA000, 0), W(0xA000, 1),
          W16(0xA000, 0x0101), Written(false), W(0x4000, 0x00), R(0xA000, 9)}},
        {"MBC3: RAM banks", 8 * BANK, 0x13, 0x02, 0x03,
         {W(0x0000, 0x0A), W(0x4000, 2), W(0xA000, 0x22), SaveRamIs(0x4000, 0x22), W(0x4000, 0), R(0xA000, 0xFF)}},
        {"MBC3: ROM bank used directly", 8 * BANK, 0x13, 0x02, 0x03,
         {W(0x2000, 0), R(0x4000, 0), W(0x2000, 0x85), R(0x4000, 5), W(0x6000, 1), R(0x4000, 5)}},

        // ---- MBC5
        {"MBC5: nine-bit ROM bank", 0x140 * BANK, 0x19, 0x08, 0x00,
         {W(0x2000, 0x34), W(0x3000, 1), R(0x4000, 0x34), R(0x4001, 1), W(0x2000, 0), R(0x4000, 0), R(0x4001, 1),
          W(0x3000, 0), R(0x4000, 0), R(0x4001, 0), W(0x3000, 3), R(0x4001, 1)}},
        {"MBC5: RAM bank only below the RAM bank count", 2 * BANK, 0x1B, 0x00, 0x03,
         {W(0x0000, 0x0A), W(0x4000, 3), W(0xA000, 0x33), SaveRamIs(0x6000, 0x33), W(0x4000, 4), W(0xA000, 0x44),
          SaveRamIs(0x6000, 0x44)}},
        {"MBC5: RAM reads ignore the enable", 2 * BANK, 0x1B, 0x00, 0x03,
         {W(0x0000, 0x0A), W(0xA000, 0x12), W(0x0000, 0x00), R(0xA000, 0x12), W(0xA000, 0x34), R(0xA000, 0x12)}},

        // ---- types without a controller
        {"ROM+RAM: bank writes change nothing, A000 reads 0", 4 * BANK, 0x08, 0x01, 0x02,
         {W(0x2000, 2), R(0x4000, 1), R(0xA000, 0), W(0x0000, 0x0A), W(0xA000, 5), R(0xA000, 0), Written(false)}},
        {"MMM01: bank writes change nothing", 4 * BANK, 0x0B, 0x01, 0x00, {W(0x2000, 2), R(0x4000, 1), R(0xA000, 0)}},
    };
    return cases;
}

}  // namespace

TEST(Cartridge, BankControllers)
{
    for (const ImageCase& c : MbcCases()) {
        // A new core for each case keeps bank registers, RAM and the written flag from leaking
        // into the next one.
        auto gb = MakeCore(MakeImage(c.size, c.type, c.romCode, c.ramCode));
        // RunBusOps returns an empty string on success, so a failure prints the op that went wrong
        // beside the case name.
        EXPECT_EQ(RunBusOps(*gb, c.ops), "") << c.name;
    }
}

// ---- Damaged images -------------------------------------------------------------
// Every read beyond the image gives 0xFF, the bank offsets stay as computed,
// and a few frames run without callbacks (a game-clear read must not call an
// unset callback) and without touching memory outside the arrays.

namespace {

// These headers claim more than the bytes or RAM behind them provide. In the 0x9000-byte image,
// for example, bank 2 starts at 0x8000 and has only 0x1000 bytes: 4FFF reads the last one, at
// 0x8FFF, and 5000 reads FF. Going to bank FF and back to 2 shows that a bank outside the image
// does no lasting harm. A 16-bit read across the end takes its low byte from the image and FF as
// its high byte.
const std::vector<ImageCase>& DamagedCases()
{
    static const std::vector<ImageCase> cases = {
        {"header only, claiming 64 banks", 0x14A, 0x01, 0x05, 0x00,
         {W(0x2000, 7), Expect("offset kept", [](GameboyTestAccess& g) { return g.m_romBank4000Add == 7 * 0x4000; }),
          R(0x4000, 0xFF), R(0x0149, 0x00), R(0x014A, 0xFF), R(0x3FFF, 0xFF)}},
        {"plain ROM ending inside bank 1", 0x6000, 0, 0, 0,
         {R(0x5FFF, BankByte(0x5FFF)), R(0x6000, 0xFF), R(0x7FFF, 0xFF), R16(0x5FFF, BankByte(0x5FFF) | 0xFF00)}},
        {"MBC5 claiming 256 banks, ending inside bank 2", 0x9000, 0x19, 0x07, 0x00,
         {W(0x2000, 2), R(0x4000, 2), R(0x4FFF, BankByte(0x8FFF)), R(0x5000, 0xFF), W(0x2000, 0xFF), R(0x4000, 0xFF),
          W(0x2000, 2), R(0x4000, 2)}},
        {"MBC3 bank past the image", 4 * BANK, 0x11, 0x01, 0x00, {W(0x2000, 0x7F), R(0x4000, 0xFF), R(0x7FFF, 0xFF)}},
        {"MBC2 bank past the image", 2 * BANK, 0x05, 0x00, 0x00, {W(0x2100, 0x0F), R(0x4000, 0xFF)}},
        {"MBC1 without RAM, RAM enabled", 2 * BANK, 0x01, 0x00, 0x00,
         {W(0x0000, 0x0A), W(0xA000, 5), W16(0xA100, 0x0505), Written(false), R(0xA000, 0xFF), R16(0xA000, 0xFFFF)}},
        {"MBC3 RAM bank above the fitted one", 2 * BANK, 0x12, 0x00, 0x02,
         {W(0x0000, 0x0A), W(0x4000, 3), W(0xA000, 5), Written(false), R(0xA000, 0xFF), W(0x4000, 0), R(0xA000, 0xFF)}},
    };
    return cases;
}

}  // namespace

// The header bytes run up to 0x149: a shorter image cannot be set up, while an
// image of the header alone is taken as it claims to be.
TEST(Cartridge, ImagesShorterThanTheHeaderAreRefused)
{
    // The last header byte is at 0x149, so 0x14A bytes are needed and a size of 0x149 is one
    // short. Both ways of making a core must return null.
    for (long size : {0L, 1L, 0x147L, 0x149L}) {
        EXPECT_EQ(Gameboy::Create(MakeImage(size, 0x03, 0x05, 0x03), "Qrn1"), nullptr) << size;
        EXPECT_EQ(GameboyTestAccess::Make(MakeImage(size, 0x03, 0x05, 0x03), "Qrn1"), nullptr) << size;
    }
    // The smallest accepted image has 330 bytes, yet bank counts and RAM size follow the codes: 64
    // ROM banks and four RAM banks of 0x2000 bytes, 0x8000 in all.
    const auto gb = Gameboy::Create(MakeImage(0x14A, 0x03, 0x05, 0x03), "Qrn1");
    ASSERT_NE(gb, nullptr);
    EXPECT_EQ(gb->GetRomType(), RomType::Mbc1);
    EXPECT_EQ(gb->GetRomBanks(), 64);
    EXPECT_EQ(gb->GetRamBanks(), 4);
    EXPECT_EQ(gb->GetSaveRam().size(), 0x8000u);
}

TEST(Cartridge, DamagedImagesStayInsideTheirBytes)
{
    for (const ImageCase& c : DamagedCases()) {
        auto gb = MakeCore(MakeImage(c.size, c.type, c.romCode, c.ramCode), "Qrn1");
        EXPECT_EQ(RunBusOps(*gb, c.ops), "") << c.name;
        std::vector<GBE::Color> picture(Gameboy::PIXEL_COUNT);
        // The frames start from whatever bank registers the ops left, so the order of the two
        // steps matters. The whole loop is one statement to the macro, and an exception in any of
        // the three frames fails the case.
        EXPECT_NO_THROW(for (int i = 0; i < 3; ++i) gb->run(picture, 1)) << c.name;
    }
}

TEST(Cartridge, CodeInABankPastTheImageRunsAsFF)
{
    // ROM code 5 claims 64 banks, so bank 5 is not reduced. It would start at 0x14000, past the
    // 0x8000 bytes present.
    auto gb = MakeCore(MakeImage(2 * BANK, 0x01, 0x05));
    gb->Mem_setByte(0x2000, 5);
    // Setting the program counter directly avoids running the code at the entry point, which is
    // only BankByte filling here.
    gb->m_regPC = 0x4000;
    // The fetch outside the image yields FF, which is the opcode of RST 38, so the jump target
    // below proves what was fetched.
    EXPECT_EQ(Step(*gb), 12);  // RST 38
    EXPECT_EQ(gb->m_regPC, 0x0038);
}

TEST(Cartridge, ArbitraryImagesRunWithoutFault)
{
    // The fixed seed makes the images the same on each run, so the index printed on failure is
    // enough to reproduce one.
    std::mt19937 rng(12345);
    const int types[] = {0x00, 0x01, 0x03, 0x05, 0x06, 0x0F, 0x13, 0x19, 0x1B, 0x1E, 0x08, 0x0B};
    // Even the smallest size holds a full header; with less than 0x14A bytes MakeCore would throw.
    const long sizes[] = {0x150, 0x3FFF, 0x4000, 0x8001, 0x10000, 0x20000};
    const char* names[] = {"Qrn1", "Qrn2", "Qrn3", "Wtb1", "Wtb2", "Wtb3", "Other"};
    std::vector<GBE::Color> picture(Gameboy::PIXEL_COUNT);
    // The lists have 12 types, 6 sizes and 7 names. As 6 divides 12, a type meets the same size
    // each time, and 24 rounds use each type twice, with a different name the second time: round 0
    // takes name 0 and round 12 takes name 5. Changing the length of a list changes these
    // pairings.
    for (int i = 0; i < 24; ++i) {
        std::vector<std::uint8_t> rom(sizes[i % std::size(sizes)]);
        for (auto& b : rom) b = static_cast<std::uint8_t>(rng());
        // Must come after the random fill, which would overwrite it. The ROM and RAM size codes
        // stay random, so unknown codes can occur as well.
        rom[0x147] = static_cast<std::uint8_t>(types[i % std::size(types)]);
        auto gb = MakeCore(rom, names[i % std::size(names)]);
        // The second argument of run is 1 in even rounds and 2 in odd ones.
        EXPECT_NO_THROW(for (int f = 0; f < 2; ++f) gb->run(picture, 1 + i % 2)) << i;
    }
}
