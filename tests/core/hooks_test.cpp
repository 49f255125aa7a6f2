// The titles' game-clear and loop-off offsets in banked ROM.
#include <gtest/gtest.h>

#include <vector>

#include "GameboyTestUtil.h"

using namespace gbtest;

namespace {

// Both offsets count from the start of the whole image, not from a CPU address. For example 3BC94
// lies in bank 14, because 14 * 4000 is 38000, and shows up at 7C94.
struct TitleEvents {
    const char* name;
    long gameClear;
    long loopOff;  // -1: none
};

const TitleEvents kTitles[] = {
    {"Qrn1", 0x16298, -1}, {"Qrn2", 0x2B818, -1}, {"Qrn3", 0x27282, 0x27200},
    {"Wtb1", 0x1621A, -1}, {"Wtb2", 0x3D945, -1}, {"Wtb3", 0x3BC94, 0x3BC47},
};

// 32 banks of MBC5, the event offsets marked with recognisable bytes.
std::vector<std::uint8_t> EventImage()
{
    auto rom = MakeImage(32 * 0x4000, 0x19, 0x04);
    for (const TitleEvents& t : kTitles) {
        rom[t.gameClear] = 0xC1;
        if (t.loopOff >= 0) rom[t.loopOff] = 0x10;
    }
    return rom;
}

// Gives the address at which the switchable window 4000-7FFF shows an image offset, such as 6298
// for 16298. It is valid only while the bank of that offset is mapped, so MapBankOf comes first.
int WindowAddress(long offset) { return 0x4000 + static_cast<int>(offset % 0x4000); }

// One write is enough because the highest bank used by the table is 15.
void MapBankOf(GameboyTestAccess& gb, long offset) { gb.Mem_setByte(0x2000, static_cast<int>(offset / 0x4000)); }

}  // namespace

TEST(TitleHooks, EventOffsetsRaiseTheirCallbacksOnByteReads)
{
    for (const TitleEvents& t : kTitles) {
        auto gb = MakeCore(EventImage(), t.name);
        int clears = 0;
        int loopOffs = 0;
        gb->m_gameClearCallback = [&] { ++clears; };
        gb->m_bgmLoopOffCallback = [&] { ++loopOffs; };

        MapBankOf(*gb, t.gameClear);
        const int a = WindowAddress(t.gameClear);
        // The marker C1 confirms that the right bank is mapped before the counters are trusted.
        EXPECT_EQ(gb->Mem_getByte(a), 0xC1) << t.name;
        EXPECT_EQ(clears, 1) << t.name;
        gb->Mem_getByte(a);  // every read raises it again
        EXPECT_EQ(clears, 2) << t.name;
        gb->Mem_getByte(a + 1);
        gb->Mem_getUShort(a - 1);  // 16-bit reads bypass the hooks
        EXPECT_EQ(clears, 2) << t.name;
        // The DMA copies A0 bytes from the start of the page, so it reaches the event only if the
        // low address byte is below A0; 98 in 6298 qualifies and makes the count 3.
        gb->Mem_setByte(0xFF46, a >> 8);  // OAM DMA source bytes are byte reads
        EXPECT_EQ(clears, (a & 0xFF) < 0xA0 ? 3 : 2) << t.name;

        // The third titles' loop-off offsets share the game-clear page, so the
        // DMA above raised them once already.
        const int loopOffsBefore = loopOffs;
        EXPECT_EQ(loopOffsBefore, t.loopOff >= 0 ? 1 : 0) << t.name;
        if (t.loopOff >= 0) {
            MapBankOf(*gb, t.loopOff);
            EXPECT_EQ(gb->Mem_getByte(WindowAddress(t.loopOff)), 0x10) << t.name;
            EXPECT_EQ(loopOffs, loopOffsBefore + 1) << t.name;
        }
        // The same addresses with another bank mapped are not the events.
        const int clearsBefore = clears;
        const int loopOffsAfter = loopOffs;
        // None of the event offsets lies in bank 1, so the reads below hit the same addresses with
        // other data behind them. This shows that the hook compares image offsets.
        gb->Mem_setByte(0x2000, 1);
        gb->Mem_getByte(a);
        if (t.loopOff >= 0) gb->Mem_getByte(WindowAddress(t.loopOff));
        EXPECT_EQ(clears, clearsBefore) << t.name;
        EXPECT_EQ(loopOffs, loopOffsAfter) << t.name;
    }
}

// With no callback set, a read of an event offset must still deliver its byte and must not throw.
TEST(TitleHooks, UnsetCallbacksAreSkipped)
{
    for (const TitleEvents& t : kTitles) {
        auto gb = MakeCore(EventImage(), t.name);
        MapBankOf(*gb, t.gameClear);
        EXPECT_NO_THROW(EXPECT_EQ(gb->Mem_getByte(WindowAddress(t.gameClear)), 0xC1)) << t.name;
        if (t.loopOff >= 0) {
            MapBankOf(*gb, t.loopOff);
            EXPECT_NO_THROW(gb->Mem_getByte(WindowAddress(t.loopOff))) << t.name;
        }
    }
}

TEST(TitleHooks, OtherNamesHaveNoEvents)
{
    int clears = 0;
    auto gb = MakeCore(EventImage(), "qrn1");  // names compare exactly
    gb->m_gameClearCallback = [&] { ++clears; };
    MapBankOf(*gb, 0x16298);
    EXPECT_EQ(gb->Mem_getByte(WindowAddress(0x16298)), 0xC1);
    EXPECT_EQ(clears, 0);
}

// A name outside the six known titles, the empty one included, still gives a working core, with
// the kind Unknown and the name kept as passed.
TEST(TitleHooks, NamesSelectTheTitleKind)
{
    using K = GameboyTestAccess::eGameKind;
    const std::pair<const char*, K> names[] = {{"Qrn1", K::Zolt1Jp}, {"Qrn2", K::Zolt2Jp}, {"Qrn3", K::Zolt3Jp},
                                               {"Wtb1", K::Zolt1Eg}, {"Wtb2", K::Zolt2Eg}, {"Wtb3", K::Zolt3Eg},
                                               {"Wtb4", K::Unknown}, {"", K::Unknown}};
    for (const auto& [name, kind] : names) {
        auto gb = MakeCore(MakeImage(0x8000), name);
        EXPECT_EQ(gb->m_gameKind, kind) << name;
        EXPECT_EQ(gb->m_name, name);
    }
}

TEST(TitleHooks, ForcedMusicByteSkipsTheCallback)
{
    auto gb = MakeCore(MakeImage(0x8000), "Wtb2");
    int calls = 0;
    // The callback returns its argument unchanged, so the byte read back from FFB0 would be 21
    // either way; only the call counter tells whether it was bypassed.
    gb->m_bgmPlayCallback = [&](int v) {
        ++calls;
        return v;
    };
    gb->MemSetByteBgmForced(0x21);
    EXPECT_EQ(gb->Mem_getByte(0xFFB0), 0x21);
    EXPECT_EQ(calls, 0);
}
