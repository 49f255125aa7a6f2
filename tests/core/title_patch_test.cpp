// The title patches: text overlays (activation, order, removal, party tests,
// the third titles' PC rule), the first titles' zone flags, the work-RAM read
// fix and the item restore; and the request bytes of every title kind as a
// game stores and reads them back.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "GameboyTestUtil.h"

using namespace gbtest;
using MsgOverlap = Gameboy::MsgOverlap;

namespace {

// Most tests here build a core whose image name selects the title behaviour, then read ROM offsets
// through the bank window and compare each byte with either the cartridge pattern (BankByte) or
// the overlay pattern (Ov). Reads are not neutral: they start and end overlays, switch the zone
// flags in m_extParam and correct work RAM, so their order is part of each test. The item restore
// uses the same flags, set by reads and acted on after a frame. The last test runs a small
// generated program, to see the request bytes through real store and load instructions.
constexpr long BANK = 0x4000;

// The byte at `index` in an overlay built from `seed`. It wraps at 256: Ov(0x40, 194) is 0x102 &
// 0xFF = 0x02.
int Ov(int seed, long index) { return static_cast<int>((seed + index) & 0xFF); }

// 64 banks of MBC5; every byte names its bank (see BankByte).
std::vector<std::uint8_t> Mbc5Image() { return MakeImage(64 * BANK, 0x19, 0x05); }

// The name decides which title's rules apply. A refused table is reported here, where the cause is
// plain, and not later as wrong bytes.
std::unique_ptr<GameboyTestAccess> TitleCore(const char* name, Gameboy::MsgOverlapTable table)
{
    auto gb = MakeCore(Mbc5Image(), name);
    // Some cases read game-clear offsets, such as 0x16298 for Qrn1, so a callback that does
    // nothing is in place before the first read.
    gb->m_gameClearCallback = [] {};
    EXPECT_TRUE(gb->SetMsgOverlapTable(std::move(table)));
    return gb;
}

// A single-byte data read of ROM offset `offset` through the bank window.
int ReadRom(GameboyTestAccess& gb, long offset, int pc = 0x0150)
{
    // Offset 0x14F69 is bank 5, remainder 0xF69, and so is read at 4F69. The bank stays selected
    // afterwards, and later direct reads rely on that.
    gb.Mem_setByte(0x2000, static_cast<int>(offset / BANK) & 0xFF);
    // The bank number's ninth bit. It is 0 for these 64 banks, but writing it each time keeps the
    // selection independent of earlier writes.
    gb.Mem_setByte(0x3000, static_cast<int>(offset / BANK) >> 8);
    const std::uint16_t keep = gb.m_regPC;
    // The third titles look at PC when an overlay's last byte is read. PC is replaced for this one
    // read and then put back, so the core's own execution point is not lost.
    gb.m_regPC = static_cast<std::uint16_t>(pc);
    const int value = gb.Mem_getByte(0x4000 + static_cast<int>(offset % BANK));
    gb.m_regPC = keep;
    return value;
}

// Leaves every party test false, for the first titles (FF in the first byte of a member record)
// and the second titles (00 at the C2xx addresses) alike. One setup thus serves every image name.
void FullParty(GameboyTestAccess& gb)
{
    // The four addresses are 31 bytes apart, the length of a member record.
    for (int a : {0xCC00, 0xCC1F, 0xCC3E, 0xCC5D}) gb.Mem_setByte(a, 0x12);
    for (int a : {0xC2F4, 0xC2DE, 0xC2DC, 0xC2DA}) gb.Mem_setByte(a, 0x01);
}

struct Read {
    long offset;
    int expected;
    // The default is neither 3215 nor 32FB, so a third title's overlay stays active past its last
    // byte unless a read names the right PC.
    int pc = 0x0150;
};

struct OverlayCase {
    const char* name;
    const char* image;
    // A function, not a stored table, so each core is given a table of its own.
    std::function<Gameboy::MsgOverlapTable()> table;
    std::function<void(GameboyTestAccess&)> setup;
    // Played in order on one core; the same offset may be expected to give different bytes before
    // and after an overlay ends.
    std::vector<Read> reads;
};

// Built on the first call and kept. The two lambdas are locals, but each case copies them into its
// std::function, so they may go out of scope.
const std::vector<OverlayCase>& OverlayCases()
{
    // The mode-1 entry stands before the mode-0 entry with the same start, since the first entry
    // that may start wins: the short text when a party test holds, otherwise the long one. The
    // middle two entries share offset 173FA, the last byte of one and the first of the other.
    const auto wtb1Pair = [] {
        return Gameboy::MsgOverlapTable{OverlayEntry(0x14F69, 0x14F87, 1, 0x10), OverlayEntry(0x173E0, 0x173FA, 0, 0xA0),
                                        OverlayEntry(0x173FA, 0x17410, 0, 0xC0), OverlayEntry(0x14F69, 0x1502B, 0, 0x40)};
    };
    // Named for its effect: the party is full, so no party test holds and mode-1 entries stay
    // inactive.
    const auto noParty = [](GameboyTestAccess& g) { FullParty(g); };
    // The overlapping case, traced: 16DB2 starts the entry listed last. 16DCE is the start of the
    // entry before it, but the active one answers, with index 1C. 16DCF is its last byte, index
    // 1D, and ends it. The next read of 16DCE therefore starts the other entry at index 0, and
    // 16DCF is now its index 1. In the Qrn3 case, reading 2B843 with PC 3215 leaves the overlay
    // active, so the same offset answers 13 once more, and only the read with PC 32FB lets the
    // next entry start there.
    static const std::vector<OverlayCase> cases = {
        {"full party: the long text, bytes in order, removed at its last byte, then entered again", "Wtb1", wtb1Pair,
         noParty,
         {{0x14F69, Ov(0x40, 0)}, {0x14F6A, Ov(0x40, 1)}, {0x14F88, Ov(0x40, 0x1F)}, {0x1502B, Ov(0x40, 194)},
          {0x14F70, BankByte(0x14F70)}, {0x1502B, BankByte(0x1502B)}, {0x14F69, Ov(0x40, 0)}, {0x14F6A, Ov(0x40, 1)}}},
        {"an empty member slot: the short text, and the long one stays inactive", "Wtb1", wtb1Pair,
         [](GameboyTestAccess& g) {
             // The party is filled first and one record emptied afterwards, so exactly one test
             // holds.
             FullParty(g);
             g.Mem_setByte(0xCC3E, 0xFF);
         },
         {{0x14F69, Ov(0x10, 0)}, {0x14F87, Ov(0x10, 30)}, {0x14F88, BankByte(0x14F88)}, {0x14F69, Ov(0x10, 0)}}},
        {"the middle of an inactive overlay is the cartridge byte; the last byte ends it unread", "Wtb1", wtb1Pair,
         noParty,
         {{0x173E5, BankByte(0x173E5)}, {0x173E0, Ov(0xA0, 0)}, {0x173FA, Ov(0xA0, 0x1A)}, {0x173E5, BankByte(0x173E5)}}},
        {"a shared offset is answered by the active overlay, the next one starts after it ends", "Wtb1", wtb1Pair,
         noParty,
         {{0x173E0, Ov(0xA0, 0)}, {0x173FA, Ov(0xA0, 0x1A)}, {0x173FA, Ov(0xC0, 0)}, {0x17410, Ov(0xC0, 0x16)}}},
        {"overlapping overlays: the first active one in the list answers", "Qrn1",
         [] {
             return Gameboy::MsgOverlapTable{OverlayEntry(0x15000, 0x15010, 1, 0x01), OverlayEntry(0x16DCE, 0x16DF3, 0, 0x60),
                                             OverlayEntry(0x16DB2, 0x16DCF, 0, 0x20)};
         },
         noParty,
         {{0x16DB2, Ov(0x20, 0)}, {0x16DCE, Ov(0x20, 0x1C)}, {0x16DCF, Ov(0x20, 0x1D)}, {0x16DCE, Ov(0x60, 0)},
          {0x16DCF, Ov(0x60, 1)}, {0x16DF3, Ov(0x60, 0x25)}}},
        {"Qrn3: the last byte ends the overlay only with PC 32FB", "Qrn3",
         [] { return Gameboy::MsgOverlapTable{OverlayEntry(0x2B843, 0x2B860, 0, 0x30), OverlayEntry(0x2B830, 0x2B843, 0, 0x70)}; },
         noParty,
         {{0x2B830, Ov(0x70, 0)}, {0x2B843, Ov(0x70, 0x13), 0x3215}, {0x2B843, Ov(0x70, 0x13), 0x32FB},
          {0x2B843, Ov(0x30, 0)}, {0x2B860, Ov(0x30, 0x1D), 0x32FC}, {0x2B850, Ov(0x30, 0x0D)}}},
        {"Wtb3: the last byte ends the overlay only with PC 3215", "Wtb3",
         [] { return Gameboy::MsgOverlapTable{OverlayEntry(0x29000, 0x2900B, 0, 0x30)}; }, noParty,
         {{0x29000, Ov(0x30, 0)}, {0x2900B, Ov(0x30, 11), 0x32FB}, {0x29005, Ov(0x30, 5)}, {0x2900B, Ov(0x30, 11), 0x3215},
          {0x29005, BankByte(0x29005)}}},
        {"third titles never take mode-1 entries", "Wtb3",
         [] { return Gameboy::MsgOverlapTable{OverlayEntry(0x29000, 0x2900B, 1, 0x30), OverlayEntry(0x29000, 0x29003, 0, 0x50)}; },
         [](GameboyTestAccess& g) { g.Mem_setByte(0xCC00, 0xFF); },
         {{0x29000, Ov(0x50, 0)}, {0x29004, BankByte(0x29004)}}},
        {"an overlay running into the next 4 KB page is answered there too", "Wtb2",
         [] { return Gameboy::MsgOverlapTable{OverlayEntry(0x2A000, 0x2A010, 1, 0x01), OverlayEntry(0x2CFF8, 0x2D00F, 0, 0x90)}; },
         noParty, {{0x2CFF8, Ov(0x90, 0)}, {0x2D000, Ov(0x90, 8)}, {0x2D00F, Ov(0x90, 0x17)}, {0x2D000, BankByte(0x2D000)}}},
        {"Qrn1's game-clear read is the cartridge byte even where an overlay starts", "Qrn1",
         [] { return Gameboy::MsgOverlapTable{OverlayEntry(0x16298, 0x162A8, 0, 0x33)}; }, noParty,
         {{0x16298, BankByte(0x16298)}, {0x16299, BankByte(0x16299)}}},
        {"the other titles look up overlays at their game-clear offset", "Qrn2",
         [] { return Gameboy::MsgOverlapTable{OverlayEntry(0x2B818, 0x2B828, 0, 0x33)}; }, noParty,
         {{0x2B818, Ov(0x33, 0)}, {0x2B819, Ov(0x33, 1)}}},
        {"other names have no overlays", "Wtb9",
         [] { return Gameboy::MsgOverlapTable{OverlayEntry(0x14F69, 0x14F87, 0, 0x10)}; }, noParty,
         {{0x14F69, BankByte(0x14F69)}}},
    };
    return cases;
}

}  // namespace

TEST(TextOverlays, ReadsFollowActivationOrderAndRemoval)
{
    // A fresh core for each case, but one core for all reads within it: removal shows only if
    // state carries from read to read.
    for (const OverlayCase& c : OverlayCases()) {
        auto gb = TitleCore(c.image, c.table());
        c.setup(*gb);
        for (std::size_t i = 0; i < c.reads.size(); ++i) {
            const Read& r = c.reads[i];
            // After a first failure the later reads of the same case may fail too, because they
            // expect the overlay state it should have left.
            EXPECT_EQ(ReadRom(*gb, r.offset, r.pc), r.expected) << c.name << ", read " << i;
        }
    }
}

TEST(TextOverlays, PartyTestsOfTheFirstAndSecondTitles)
{
    struct PartyCase {
        const char* image;
        int address;
        int value;  // makes the test hold
    };
    // One emptied member at a time, to show that each of the four addresses is enough alone. The
    // first titles mark an empty member with FF, the second titles with 00.
    const PartyCase cases[] = {
        {"Qrn1", 0xCC00, 0xFF}, {"Qrn1", 0xCC1F, 0xFF}, {"Wtb1", 0xCC3E, 0xFF}, {"Wtb1", 0xCC5D, 0xFF},
        {"Qrn2", 0xC2F4, 0x00}, {"Qrn2", 0xC2DE, 0x00}, {"Wtb2", 0xC2DC, 0x00}, {"Wtb2", 0xC2DA, 0x00},
    };
    for (const PartyCase& c : cases) {
        for (bool holds : {false, true}) {
            // Both entries start at 2A000. The mode-1 entry ends at 2A00F, while the other goes on
            // to 2A0FF, so the same two reads finish one and not the other.
            auto gb = TitleCore(c.image, {OverlayEntry(0x2A000, 0x2A00F, 1, 0x10), OverlayEntry(0x2A000, 0x2A0FF, 0, 0x40)});
            FullParty(*gb);
            if (holds) gb->Mem_setByte(c.address, c.value);
            EXPECT_EQ(ReadRom(*gb, 0x2A000), holds ? 0x10 : 0x40) << c.image << " " << std::hex << c.address;
            // Index 15 in both: 0x10 + 0xF = 0x1F and 0x40 + 0xF = 0x4F.
            EXPECT_EQ(ReadRom(*gb, 0x2A00F), holds ? 0x1F : 0x4F) << c.image << " " << std::hex << c.address;
            // 2A00F was the short text's last byte, so its entry is gone; the long text is still
            // active.
            EXPECT_EQ(gb->m_overlapMsgs.size(), holds ? 0u : 1u) << c.image;
        }
    }
}

TEST(TextOverlays, OnlyByteReadsOfBankedRomSeeThem)
{
    auto gb = TitleCore("Wtb1", {OverlayEntry(0x14F69, 0x1502B, 0, 0x40)});
    // Starts the overlay and leaves bank 5 selected for the direct reads below.
    EXPECT_EQ(ReadRom(*gb, 0x14F69), 0x40);
    // 16-bit reads take the cartridge bytes, and do not end the overlay.
    EXPECT_EQ(gb->Mem_getUShort(0x4F6A), BankByte(0x14F6A) | BankByte(0x14F6B) << 8);
    // 502B is the overlay's last byte. A byte read would end it here; the 16-bit read must not, as
    // the size check confirms.
    EXPECT_EQ(gb->Mem_getUShort(0x502A), BankByte(0x1502A) | BankByte(0x1502B) << 8);
    EXPECT_EQ(gb->m_overlapMsgs.size(), 1u);
    // OAM DMA sources are byte reads.
    gb->Mem_setByte(0xFF46, 0x4F);
    // The copy starts at 4F00, so OAM byte 68 comes from 4F68, one before the overlay, and byte 69
    // from its first byte. m_memData begins with OAM, hence the plain index.
    EXPECT_EQ(gb->m_memData[0x68], BankByte(0x14F68));
    EXPECT_EQ(gb->m_memData[0x69], Ov(0x40, 0));
    EXPECT_EQ(gb->m_memData[0x6A], Ov(0x40, 1));

    // A plain ROM image never reaches the title read functions.
    auto rom = MakeCore(MakeImage(2 * BANK), "Wtb1");
    // With two banks, offset and address are the same here: 4F69 lies in bank 1.
    rom->SetMsgOverlapTable({OverlayEntry(0x4F69, 0x4F80, 0, 0x40)});
    EXPECT_EQ(rom->Mem_getByte(0x4F69), BankByte(0x4F69));
}

TEST(TextOverlays, MalformedEntriesAreRefusedAsAWholeTable)
{
    // MakeCore is used directly because TitleCore expects its table to be accepted.
    auto gb = MakeCore(Mbc5Image(), "Wtb1");
    auto shortBytes = std::make_shared<std::vector<std::uint8_t>>(3, 0x11);
    // Both ends are inclusive, so 15000 to 15010 needs 17 bytes and three are too few. The valid
    // entry before it must be refused as well.
    EXPECT_FALSE(gb->SetMsgOverlapTable({OverlayEntry(0x14F69, 0x14F6B, 0, 0x40), MsgOverlap(0x15000, 0x15010, shortBytes, 0)}));
    EXPECT_FALSE(gb->SetMsgOverlapTable({MsgOverlap(0x15000, 0x15002, nullptr, 0)}));
    // Modes other than 0 and 1 are refused.
    EXPECT_FALSE(gb->SetMsgOverlapTable({OverlayEntry(0x15000, 0x15002, 2, 0x40)}));
    // The end lies before the start.
    EXPECT_FALSE(gb->SetMsgOverlapTable({MsgOverlap(0x15002, 0x15000, shortBytes, 0)}));
    EXPECT_TRUE(gb->GetMsgOverlapTable().empty());
    // The valid entry of the first refused table left nothing behind either.
    EXPECT_EQ(ReadRom(*gb, 0x14F69), BankByte(0x14F69));
}

TEST(ZoneFlags, FirstTitlesSetAndClearThemOnReads)
{
    struct ZoneCase {
        const char* image;
        long offset;
        // The value of m_extParam around the read. Entering sets bit 0 and keeps the rest (2
        // becomes 3); leaving clears bits 0 and 1 and keeps the rest (7 becomes 4).
        int before, after;
    };
    const ZoneCase cases[] = {
        {"Qrn1", 0x178A8, 0, 1}, {"Qrn1", 0x178A8, 2, 3}, {"Qrn1", 0x150DC, 3, 0}, {"Qrn1", 0x17788, 7, 4},
        {"Wtb1", 0x178AF, 0, 1}, {"Wtb1", 0x1512F, 3, 0}, {"Wtb1", 0x17756, 3, 0},
        {"Wtb1", 0x178A8, 0, 0},  // the other edition's offsets do nothing
        {"Qrn1", 0x178AF, 0, 0},
    };
    for (const ZoneCase& c : cases) {
        auto gb = TitleCore(c.image, {});
        gb->m_extParam = c.before;
        // The read that switches a flag still returns the cartridge byte.
        EXPECT_EQ(ReadRom(*gb, c.offset), BankByte(c.offset)) << c.image;
        EXPECT_EQ(gb->m_extParam, c.after) << c.image << " " << std::hex << c.offset;
    }
    for (const char* image : {"Qrn2", "Wtb2", "Qrn3", "Wtb3", "Test"}) {
        auto gb = TitleCore(image, {});
        for (long offset : {0x178A8L, 0x178AFL, 0x150DCL, 0x1512FL}) ReadRom(*gb, offset);
        // Set by hand, so that a leaving offset which wrongly worked for this title would show.
        gb->m_extParam = 1;
        for (long offset : {0x17788L, 0x17756L}) ReadRom(*gb, offset);
        EXPECT_EQ(gb->m_extParam, 1) << image;
    }
}

TEST(WorkRamFix, FirstTitlesCorrectBytesAsTheyAreRead)
{
    struct FixCase {
        const char* image;
        int marker;  // byte at CCC7
        int address, value;
        int expected;  // read, and what RAM holds afterwards
    };
    // The corrected value depends on the address: 7 becomes 10 at D28F but 12 at D655, and 12
    // becomes 10 at D515. The remaining rows change one condition at a time (value, address,
    // marker or title) and expect the byte to stay.
    const FixCase cases[] = {
        {"Qrn1", 0xB5, 0xD28F, 7, 10}, {"Wtb1", 0xB5, 0xD3CF, 7, 10}, {"Qrn1", 0xB5, 0xD615, 7, 10},
        {"Qrn1", 0xB5, 0xD515, 12, 10}, {"Wtb1", 0xB5, 0xD4D5, 12, 10}, {"Qrn1", 0xB5, 0xD655, 7, 12},
        {"Wtb1", 0xB5, 0xD695, 7, 12}, {"Qrn1", 0xB5, 0xF28F, 7, 10},  // echo
        {"Qrn1", 0xB5, 0xD28F, 12, 12}, {"Qrn1", 0xB5, 0xD515, 7, 7},  // other values stay
        {"Qrn1", 0xB5, 0xD290, 7, 7}, {"Qrn1", 0xB4, 0xD28F, 7, 7},    // other address, marker off
        {"Qrn2", 0xB5, 0xD28F, 7, 7}, {"Test", 0xB5, 0xD28F, 7, 7},    // other titles
    };
    for (const FixCase& c : cases) {
        auto gb = MakeCore(Mbc5Image(), c.image);
        gb->Mem_setByte(0xCCC7, c.marker);
        gb->Mem_setByte(c.address, c.value);
        // A 16-bit read returns the byte as it was written. It has to come before the byte read,
        // which changes RAM itself. The byte under test is the high half, hence the address minus
        // one.
        EXPECT_EQ(gb->Mem_getUShort(c.address - 1) >> 8, c.value) << c.image << " " << std::hex << c.address;
        EXPECT_EQ(gb->Mem_getByte(c.address), c.expected) << c.image << " " << std::hex << c.address;
        // RAM is looked at directly, to show that the correction was stored and not just returned.
        // The mask also folds the echo address: F28F gives 28F, like D28F.
        EXPECT_EQ(gb->m_ram1[(c.address - 0xD000) & 0xFFF], c.expected) << c.image << " " << std::hex << c.address;
    }
}

namespace {

// The inventory's eight 2-byte slots at CC7C and the four member records of
// 31 bytes at CC00, each with eight 2-byte slots from its byte 15.
int Inventory(int n) { return 0xCC7C + 2 * n; }
// MemberSlot(2, 7) is CC0F + 3E + 0E = CC5B, the last two bytes of the record that starts at CC3E.
int MemberSlot(int k, int n) { return 0xCC0F + 31 * k + 2 * n; }

// Runs one frame, after which the item check has been made. The picture is needed as a target and
// then dropped.
void Frame(GameboyTestAccess& gb)
{
    std::vector<GBE::Color> picture(Gameboy::PIXEL_COUNT);
    gb.run(picture, 1);
}

}  // namespace

TEST(ItemRestore, PutsTheSeenItemBackAfterAFrame)
{
    // JR -2: the program only spins.
    auto image = MakeImage(4 * BANK, 0x19, 0x01);
    // Without this jump at the entry point the core would execute the image's pattern bytes, which
    // could write to the RAM being checked.
    image[0x100] = 0x18;
    image[0x101] = 0xFE;
    auto gb = MakeCore(image, "Qrn1");
    gb->m_gameClearCallback = [] {};
    gb->SetMsgOverlapTable({});
    // An item slot is two bytes; FF in both marks it free.
    const auto put = [&](int address, int a, int b) {
        gb->Mem_setByte(address, a);
        gb->Mem_setByte(address + 1, b);
    };
    // Eight other items fill the inventory, so there is no free slot until one is made.
    for (int n = 0; n < 8; ++n) put(Inventory(n), 0x30 + n, 1);
    for (int k = 0; k < 4; ++k) gb->Mem_setByte(0xCC00 + 31 * k, 0x10);
    // 16 is the lowest value at CCC5 that allows a restore; 15 is tried further down.
    gb->Mem_setByte(0xCCC5, 16);
    // 17 is the item that gets put back. It has to be seen in the inventory first.
    put(Inventory(5), 0x17, 3);

    Frame(*gb);
    EXPECT_EQ(gb->m_extParam, 0) << "zone flag clear: nothing is seen";
    ReadRom(*gb, 0x178A8);  // enter the zone
    // Bit 0 (in the zone) and bit 1 (item seen) together make 3.
    Frame(*gb);
    EXPECT_EQ(gb->m_extParam, 3) << "seen in the inventory";

    put(Inventory(5), 0x40, 1);
    put(Inventory(6), 0xFF, 0xFF);
    // Slot 6 is free at this point, so the item held by member 2 is the one thing that prevents a
    // restore.
    put(MemberSlot(2, 7), 0x17, 1);  // a member holds it
    Frame(*gb);
    EXPECT_EQ(gb->Mem_getByte(Inventory(6)), 0xFF) << "still held: nothing is put back";
    // Filled again, so that the next frame finds the item gone but no room for it.
    put(Inventory(6), 0x36, 1);

    // FF in the first byte empties the whole record: the 17 still lying in its slot no longer
    // counts as held.
    gb->Mem_setByte(0xCC00 + 31 * 2, 0xFF);  // that member slot is empty now: the item is gone
    Frame(*gb);
    EXPECT_EQ(gb->Mem_getByte(Inventory(5)), 0x40) << "no free inventory slot: nothing happens";
    put(Inventory(6), 0xFF, 0xFF);
    // Slot 3 comes before slot 6, so a search that tested one byte alone would stop here and
    // overwrite it.
    put(Inventory(3), 0xFF, 0x00);  // half free is not free
    Frame(*gb);
    EXPECT_EQ(gb->Mem_getByte(Inventory(6)), 0x17);
    // The item comes back with FE as its second byte, not with the 3 it had when it was seen.
    EXPECT_EQ(gb->Mem_getByte(Inventory(6) + 1), 0xFE);
    EXPECT_EQ(gb->Mem_getByte(Inventory(3)), 0xFF);

    // The restored item is taken out again, so the following frames could put it back if the
    // conditions allowed it.
    put(Inventory(6), 0xFF, 0xFF);
    gb->Mem_setByte(0xCCC5, 15);  // below 16: nothing
    Frame(*gb);
    EXPECT_EQ(gb->Mem_getByte(Inventory(6)), 0xFF);
    gb->Mem_setByte(0xCCC5, 0x90);  // compared unsigned
    ReadRom(*gb, 0x150DC);         // leaving the zone clears both flags
    EXPECT_EQ(gb->m_extParam, 0);
    Frame(*gb);
    EXPECT_EQ(gb->Mem_getByte(Inventory(6)), 0xFF);
    // Back in the zone, with a free slot and a high enough CCC5: all that is missing is having
    // seen the item, so nothing is restored.
    ReadRom(*gb, 0x178A8);
    Frame(*gb);
    EXPECT_EQ(gb->m_extParam, 1) << "not seen since the flags were cleared";
    EXPECT_EQ(gb->Mem_getByte(Inventory(6)), 0xFF);
}

TEST(ItemRestore, OnlyTheFirstTitles)
{
    for (const char* image : {"Wtb1", "Qrn2", "Wtb3", "Test"}) {
        auto gb = MakeCore(MakeImage(4 * BANK, 0x19, 0x01), image);
        gb->m_gameClearCallback = [] {};
        // Both flags are set by hand, and the lines below free all slots and empty all members.
        // Every condition then holds, and the title alone decides.
        gb->m_extParam = 3;
        gb->Mem_setByte(0xCCC5, 16);
        for (int n = 0; n < 8; ++n) gb->Mem_setByte(Inventory(n), 0xFF);
        for (int n = 0; n < 8; ++n) gb->Mem_setByte(Inventory(n) + 1, 0xFF);
        for (int k = 0; k < 4; ++k) gb->Mem_setByte(0xCC00 + 31 * k, 0xFF);
        // Called directly, without a frame, so no program code runs in between.
        gb->UpdateZolt1Eraser99();
        const bool restores = std::string(image) == "Wtb1";
        // With all eight slots free the first one is used.
        EXPECT_EQ(gb->Mem_getByte(Inventory(0)), restores ? 0x17 : 0xFF) << image;
        EXPECT_EQ(gb->m_extParam, 3) << image;
    }
}

TEST(RequestBytes, EachTitleKindAsTheGameStoresAndReadsThem)
{
    struct Kind {
        const char* image;
        int bgm, se;  // -1: none
    };
    const Kind kinds[] = {{"Qrn1", 0xE0, 0xE4}, {"Wtb1", 0xE0, 0xE4}, {"Qrn2", 0xB0, 0xB2}, {"Wtb2", 0xB0, 0xB2},
                          {"Qrn3", 0xBA, 0xBC}, {"Wtb3", 0xBA, 0xBC}, {"Other", -1, -1}};
    // The index in this list is also the result's place from C000 on.
    const int bytes[] = {0xE0, 0xE4, 0xB0, 0xB2, 0xBA, 0xBC};
    for (const Kind& k : kinds) {
        // For each request byte: LD A,n; LDH (b),A; LD C,b; LD A,n+1; LD (C),A;
        // LD HL,FF00+b; LD A,n+2; LD (HL),A; LDH A,(b); LD (C000+i),A.
        std::vector<std::uint8_t> code;
        for (int i = 0; i < 6; ++i) {
            const auto b = static_cast<std::uint8_t>(bytes[i]);
            // Values start at 10, 20 and so on up to 60, three in a row for each byte, so a
            // recorded call tells which byte and which of the three store instructions it came
            // from.
            const auto n = static_cast<std::uint8_t>(0x10 * (i + 1));
            const std::vector<std::uint8_t> part = {0x3E, n, 0xE0, b, 0x0E, b, 0x3E, static_cast<std::uint8_t>(n + 1), 0xE2,
                                                    0x21, b, 0xFF, 0x3E, static_cast<std::uint8_t>(n + 2), 0x77, 0xF0, b,
                                                    0xEA, static_cast<std::uint8_t>(i), 0xC0};
            code.insert(code.end(), part.begin(), part.end());
        }
        // JR -2 holds the program at its end while the remaining steps run out.
        code.insert(code.end(), {0x18, 0xFE});
        auto gb = MakeCore(MakeProgram(code), k.image);
        std::vector<int> bgmCalls, seCalls;
        // The two callbacks add different amounts, so the value read back shows which one
        // answered. The calls are kept in order for comparison.
        gb->m_bgmPlayCallback = [&](int v) {
            bgmCalls.push_back(v);
            return v + 0x80;
        };
        gb->m_sePlayCallback = [&](int v) {
            seCalls.push_back(v);
            return v + 0x40;
        };
        // Six parts of ten instructions make 60 steps; the other ten fall into the closing loop.
        for (int step = 0; step < 70; ++step) Step(*gb);

        std::vector<int> wantBgm, wantSe;
        for (int i = 0; i < 6; ++i) {
            const int n = 0x10 * (i + 1);
            const bool bgm = bytes[i] == k.bgm, se = bytes[i] == k.se;
            if (bgm) wantBgm.insert(wantBgm.end(), {n, n + 1, n + 2});
            if (se) wantSe.insert(wantSe.end(), {n, n + 1, n + 2});
            // For Qrn1, byte E0 is stored last as 12 and reads back 12 + 80 = 92, and E4 is stored
            // last as 22 and reads back 62. A byte that is no request byte for this title acts as
            // plain memory and returns the last value stored.
            const int readBack = bgm ? n + 2 + 0x80 : se ? n + 2 + 0x40 : n + 2;
            EXPECT_EQ(gb->m_ram0[i], readBack) << k.image << " byte " << std::hex << bytes[i];
        }
        // Exact lists: each store makes one call, the load makes none, and "Other" has no calls at
        // all.
        EXPECT_EQ(bgmCalls, wantBgm) << k.image;
        EXPECT_EQ(seCalls, wantSe) << k.image;
    }
}
