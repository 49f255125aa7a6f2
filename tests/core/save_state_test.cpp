// The suspend-state image: its exact layout, the check value, a round trip into
// a fresh core that continues exactly as the original, the overlays it carries,
// and the images a restore must refuse without touching the machine.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameboyTestUtil.h"
#include "core/CRC32.h"

using namespace gbtest;
using MsgOverlap = Gameboy::MsgOverlap;
using Bytes = std::vector<std::uint8_t>;

namespace {

// ---- The layout -------------------------------------------------------------

// Where a field sits: at a fixed offset, after the cartridge RAM (S = 50,931 +
// its size n) or after the overlay starts (T = S + 156 + 4k).
enum class Base { Fixed, S, T };
// One entry of the layout table: `ofs` counts from `base`, and `width` is the 1, 2 or 4 bytes the
// value takes, high byte first. With 32,768 bytes of cartridge RAM S is 83,699, so m_regPC {S, 80,
// 2} sits at bytes 83,779 and 83,780.
struct Field {
    Base base;
    long ofs;
    int width;
};

// Name to position, looked up with at(), so a misspelled field throws instead of reading some
// other byte. Names that start with '#' are the 4-byte element counts in front of an array, and
// the data follows directly: #m_ram0 at 568 puts m_ram0[0] at 572, and 4,096 bytes later #m_ram1
// starts at 4,668. A field that changes width moves each later offset with the same base, and also
// the constants 50,931, 156 and 51,111 below.
const std::map<std::string, Field>& Layout()
{
    static const std::map<std::string, Field> fields = {
        {"version", {Base::Fixed, 0, 4}}, {"check", {Base::Fixed, 4, 4}}, {"state", {Base::Fixed, 8, 4}},
        {"m_cpuRunClock", {Base::Fixed, 12, 4}}, {"interruptFlag", {Base::Fixed, 16, 4}},
        {"interruptEnabled", {Base::Fixed, 20, 4}}, {"requestedIrq", {Base::Fixed, 24, 4}},
        {"haltBugMode", {Base::Fixed, 28, 1}}, {"m_frameCnt", {Base::Fixed, 29, 4}}, {"lcdEnabled", {Base::Fixed, 33, 1}},
        {"lcdEnabledDelay", {Base::Fixed, 34, 4}}, {"m_enableLcd", {Base::Fixed, 38, 1}},
        {"m_lcdcBgMapAdr", {Base::Fixed, 39, 2}}, {"m_lcdcWndMapAdr", {Base::Fixed, 41, 2}},
        {"m_lcdcTileDat", {Base::Fixed, 43, 2}}, {"m_lcdcTileIdSigned", {Base::Fixed, 45, 1}},
        {"m_lcdcIsWindowEnable", {Base::Fixed, 46, 1}}, {"m_lcdcSpriteHeight", {Base::Fixed, 47, 4}},
        {"m_lcdcEnableBgPrio", {Base::Fixed, 51, 1}}, {"#m_memData", {Base::Fixed, 52, 4}},
        {"m_memData[0]", {Base::Fixed, 56, 1}}, {"#m_ram0", {Base::Fixed, 568, 4}}, {"m_ram0[0]", {Base::Fixed, 572, 1}},
        {"#m_ram1", {Base::Fixed, 4668, 4}}, {"#m_vram0", {Base::Fixed, 33344, 4}}, {"#m_vram1", {Base::Fixed, 41540, 4}},
        {"m_vram1[8191]", {Base::Fixed, 49735, 1}}, {"m_pad0", {Base::Fixed, 49736, 1}}, {"m_pad1", {Base::Fixed, 49737, 1}},
        {"#m_bgPalettes", {Base::Fixed, 49738, 4}}, {"m_bgPalettes[0]", {Base::Fixed, 49742, 2}},
        {"#m_oamPalettes", {Base::Fixed, 49806, 4}}, {"#m_palColor", {Base::Fixed, 49874, 4}},
        {"m_palColor[0].r", {Base::Fixed, 49878, 4}}, {"m_palColor[0].a", {Base::Fixed, 49890, 4}},
        {"m_dmgBoostrap", {Base::Fixed, 50902, 4}}, {"m_romBank0000Add", {Base::Fixed, 50906, 4}},
        {"m_romBank4000Add", {Base::Fixed, 50910, 4}}, {"m_ramBankAdd", {Base::Fixed, 50914, 4}},
        {"m_romMemoryMode", {Base::Fixed, 50918, 4}}, {"m_romBank", {Base::Fixed, 50922, 4}},
        {"m_romRamWE", {Base::Fixed, 50926, 1}}, {"#m_saveRam", {Base::Fixed, 50927, 4}},
        {"m_saveRam[0]", {Base::Fixed, 50931, 1}}, {"m_saveRamBank", {Base::S, 0, 4}}, {"m_romBanks", {Base::S, 4, 4}},
        {"m_ramBanks", {Base::S, 8, 4}}, {"m_isWriteSaveRam", {Base::S, 12, 1}}, {"m_hdmaSrcAdr", {Base::S, 13, 4}},
        {"m_hdmaDstAdr", {Base::S, 17, 4}}, {"m_hdmaLength", {Base::S, 21, 4}}, {"m_divMaster", {Base::S, 25, 4}},
        {"m_divClock", {Base::S, 29, 4}}, {"m_tacMaster", {Base::S, 33, 4}}, {"m_tacClock", {Base::S, 37, 4}},
        {"m_pendingEnableInterrupts", {Base::S, 41, 4}}, {"m_pendingDisableInterrupts", {Base::S, 45, 4}},
        {"m_ime", {Base::S, 49, 1}}, {"m_regA", {Base::S, 50, 4}}, {"m_regB", {Base::S, 54, 4}},
        {"m_regC", {Base::S, 58, 4}}, {"m_regD", {Base::S, 62, 4}}, {"m_regE", {Base::S, 66, 4}},
        {"m_regH", {Base::S, 70, 4}}, {"m_regL", {Base::S, 74, 4}}, {"m_regSP", {Base::S, 78, 2}},
        {"m_regPC", {Base::S, 80, 2}}, {"m_flags", {Base::S, 82, 4}}, {"m_nr10SweepTimeMax", {Base::S, 86, 4}},
        {"m_nr10SweepTime", {Base::S, 90, 4}}, {"m_nr10EnvTimeMax", {Base::S, 94, 4}}, {"m_nr10EnvTime", {Base::S, 98, 4}},
        {"m_nr10EnvVol", {Base::S, 102, 4}}, {"m_nr10SndLen", {Base::S, 106, 4}}, {"m_nr20EnvTimeMax", {Base::S, 110, 4}},
        {"m_nr20EnvTime", {Base::S, 114, 4}}, {"m_nr20EnvVol", {Base::S, 118, 4}}, {"m_nr20SndLen", {Base::S, 122, 4}},
        {"m_nr30SndLen", {Base::S, 126, 4}}, {"m_nr30SftVol", {Base::S, 130, 1}}, {"m_nr40EnvTimeMax", {Base::S, 131, 4}},
        {"m_nr40EnvTime", {Base::S, 135, 4}}, {"m_nr40EnvVol", {Base::S, 139, 4}}, {"m_nr40SndLen", {Base::S, 143, 4}},
        {"m_nr40Restart", {Base::S, 147, 1}}, {"m_soundClock", {Base::S, 148, 4}}, {"#overlays", {Base::S, 152, 4}},
        {"overlay[0]", {Base::S, 156, 4}}, {"m_extParam", {Base::T, 0, 4}}, {"m_quickSaveBgmNo", {Base::T, 4, 4}},
        {"m_quickSaveBgmOfs", {Base::T, 8, 4}}, {"m_quickSaveSeNo", {Base::T, 12, 4}},
        {"m_quickSaveSeOfs", {Base::T, 16, 4}}, {"padding", {Base::T, 20, 4}},
    };
    return fields;
}

// Offsets in an image of this size for a core with `ramSize` bytes of cartridge RAM.
struct ImageLayout {
    // The n of the layout: it moves everything based on S or T.
    long ramSize;
    // The k of the layout: the number of 4-byte overlay starts, which moves only the fields based
    // on T.
    long overlays;
    static ImageLayout Of(const Bytes& image, long ramSize)
    {
        // 51,111 is the size with no cartridge RAM and no overlays: 50,931 up to S, 156 up to the
        // overlay starts and 24 from T to the end. What remains is overlay starts: 83,887 - 51,111
        // - 32,768 = 8 bytes, so 2 overlays. The division drops a remainder, so this needs a
        // well-formed image and the right ramSize.
        return {ramSize, (static_cast<long>(image.size()) - 51111 - ramSize) / 4};
    }
    // Resolves a name to an absolute byte offset. It does not look at the image, so the result
    // stays valid for a copy edited in place, but not for one whose cartridge RAM size or overlay
    // count differs.
    long At(const std::string& name) const
    {
        const Field& f = Layout().at(name);
        const long s = 50931 + ramSize;
        return f.base == Base::Fixed ? f.ofs : f.base == Base::S ? s + f.ofs : s + 156 + 4 * overlays + f.ofs;
    }
};

// Reads a big-endian value. Four-byte fields come back signed, so FF FF FF F9 reads as -7, while
// narrower ones stay unsigned and 80 00 reads as 32,768. The caller must keep at + width inside
// the image, as operator[] does not check.
long Get(const Bytes& b, long at, int width)
{
    std::uint32_t v = 0;
    for (int i = 0; i < width; ++i) v = (v << 8) | b[static_cast<std::size_t>(at + i)];
    return width == 4 ? static_cast<long>(static_cast<std::int32_t>(v)) : static_cast<long>(v);
}

// The inverse of Get: writes the low `width` bytes of value, high byte first, and drops the rest.
// A negative value is stored in two's complement, so -1 in a 4-byte field becomes FF FF FF FF.
// Like Get it does no bounds check and never resizes the image.
void Put(Bytes& b, long at, int width, long value)
{
    for (int i = 0; i < width; ++i) b[static_cast<std::size_t>(at + i)] = static_cast<std::uint8_t>(value >> (8 * (width - 1 - i)));
}

// The float's bit pattern as an integer, for comparing or writing the offsets and colours that the
// image stores as floats. 12.5f gives 0x41480000. memcpy is the defined way to do this; reading
// through a cast pointer would break the aliasing rules.
std::uint32_t FloatBits(float f)
{
    std::uint32_t u;
    std::memcpy(&u, &f, 4);
    return u;
}

// "" when equal, else where two images first differ (bytes 4-7 aside).
std::string Diff(const Bytes& a, const Bytes& b)
{
    // Compared first because the loop below indexes b with a's size.
    if (a.size() != b.size()) return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size());
    // Starts past the version and the check value, so the message names the byte of machine state
    // that differs and not the check value, which nearly any difference would change as well.
    for (std::size_t i = 8; i < a.size(); ++i)
        if (a[i] != b[i]) return "first difference at byte " + std::to_string(i);
    return "";
}

// The check value over the image with bytes 4-7 zero, stored big-endian.
void FixCheckValue(Bytes& image)
{
    // Must come before the calculation, because the check value covers its own four bytes as
    // zeros; leaving the old value there would give a different result. The image needs at least 8
    // bytes.
    Put(image, 4, 4, 0);
    Put(image, 4, 4, GBE::CRC32::Calc(image));
}

// ---- Machines -----------------------------------------------------------------

// The suspend cartridge's text at bank 5, 4F69 has a short (mode 1) and a
// long text, as the first titles' tables do; another entry elsewhere.
Gameboy::MsgOverlapTable SuspendTable()
{
    // Starts and ends are ROM offsets, not CPU addresses: bank 5 begins at 5 * 0x4000 = 0x14000,
    // so address 4F69 in that bank is 0x14F69. Entries 0 and 2 share this start and differ in
    // their end, which is how the tests tell them apart: address 4F88 lies past the short text's
    // end at 4F87 but inside the long one.
    return {OverlayEntry(0x14F69, 0x14F87, 1, 0x10), OverlayEntry(0x173E0, 0x173FA, 0, 0xA0), OverlayEntry(0x14F69, 0x1502B, 0, 0x40)};
}

// What a core asked of its host, in order. HostCore's callbacks hold a reference to it, so it has
// to outlive the core; the tests declare it before the core for that reason.
struct Events {
    std::vector<int> log;  // music requests, then effect requests + 0x1000, game clears as -1
};

// A core as the host builds it: callbacks, then the overlay table.
std::unique_ptr<GameboyTestAccess> HostCore(const Bytes& image, const char* name, Events& events)
{
    // Each call returns an independent core on the same cartridge, so an image can be moved from
    // one to another. The callbacks only log and hand the requested number back.
    auto gb = MakeCore(image, name);
    gb->m_gameClearCallback = [&events] { events.log.push_back(-1); };
    gb->m_bgmPlayCallback = [&events](int v) {
        events.log.push_back(v);
        return v;
    };
    gb->m_sePlayCallback = [&events](int v) {
        // The added 0x1000 keeps effects apart from music in the one log, so comparing two logs
        // also compares the order in which the two kinds were requested.
        events.log.push_back(0x1000 + v);
        return v;
    };
    gb->m_bgmLoopOffCallback = [] {};
    gb->SetMsgOverlapTable(SuspendTable());
    return gb;
}

Bytes SuspendImage() { return ReadCartridge("suspend.gb"); }

// Runs frame by frame with the same buttons set again before each one, and leaves the last frame
// in `picture`. `pad` packs both button groups: its low nibble is the first argument of
// SetInputPad and the rest the second, so 0x81 means SetInputPad(1, 8).
void RunFrames(GameboyTestAccess& gb, int frames, std::vector<GBE::Color>& picture, int pad = 0)
{
    for (int f = 0; f < frames; ++f) {
        gb.SetInputPad(static_cast<std::uint8_t>(pad & 0x0F), static_cast<std::uint8_t>(pad >> 4));
        gb.run(picture, 1);
    }
}

// Four RAM banks of 8 KB, 32,768 bytes: the cartridge RAM size of suspend.gb, which the tests must
// pass to ImageLayout. Without overlays its image is 51,111 + 32,768 = 83,879 bytes.
constexpr long kSuspendRam = 4 * 0x2000;

}  // namespace

// Puts a recognisable value in as many fields as possible, saves, and reads each back at the
// offset in Layout(). No frame runs in between, as that would change the values.
TEST(SaveState, LayoutFollowsTheFieldTable)
{
    Events ev;
    auto gb = HostCore(SuspendImage(), "Wtb1", ev);
    // Values the machine can hold, distinct enough to find.
    gb->state = GameboyTestAccess::State::HALTED;
    // A negative value also shows that the sign survives the trip. The field cannot take just any
    // number: the refused images below include 1 and -20.
    gb->m_cpuRunClock = -7;
    gb->interruptFlag = 0xE1;
    gb->interruptEnabled = 0x05;
    gb->haltBugMode = true;
    // Four different bytes, so a wrong byte order or an offset that is off by one shows up.
    gb->m_frameCnt = 0x01234567;
    gb->lcdEnabled = false;
    gb->m_memData[0] = 0x9A;
    gb->m_ram0[0] = 0x9B;
    gb->m_vram1[8191] = 0x9C;
    // The image holds the complement of each nibble: 0x01 is expected as m_pad0 = 0x0E and 0x08 as
    // m_pad1 = 0x07.
    gb->SetInputPad(0x01, 0x08);
    gb->m_bgPalettes[0] = 0x7C1F;
    // Banks are selected through the bus and not by setting fields, so that the bank number and
    // the derived offsets agree: ROM bank 5 gives m_romBank4000Add = 0x14000, and RAM bank 3 on
    // the next line gives m_ramBankAdd = 0x6000.
    gb->Mem_setByte(0x2000, 5);
    gb->Mem_setByte(0x4000, 3);
    // Stored directly in the array because cartridge RAM is not enabled here, as the expected
    // m_romRamWE of 0 confirms.
    gb->m_saveRam[0] = 0x9D;
    gb->m_saveRamBank = 0;
    gb->m_isWriteSaveRam = true;
    gb->m_hdmaSrcAdr = 0x1234;
    gb->m_hdmaDstAdr = 0x8120;
    gb->m_hdmaLength = 0x40;
    gb->m_tacClock = 64;
    // The highest count possible with a period of 64; a restore refuses an accumulator that has
    // reached its period.
    gb->m_tacMaster = 63;
    gb->m_ime = true;
    gb->m_regA = 0xA1, gb->m_regB = 0xB2, gb->m_regC = 0xC3, gb->m_regD = 0xD4, gb->m_regE = 0xE5;
    gb->m_regH = 0xF6, gb->m_regL = 0x07, gb->m_regSP = 0xCFFE, gb->m_regPC = 0x4321, gb->m_flags = 0x50;
    gb->m_nr10SweepTimeMax = 14, gb->m_nr10SweepTime = 13, gb->m_nr10EnvTimeMax = 28, gb->m_nr10EnvTime = 27;
    gb->m_nr10EnvVol = 15, gb->m_nr10SndLen = 64, gb->m_nr20EnvTimeMax = 4, gb->m_nr20EnvTime = 3;
    gb->m_nr20EnvVol = 9, gb->m_nr20SndLen = 63, gb->m_nr30SndLen = 256, gb->m_nr30SftVol = 3;
    gb->m_nr40EnvTimeMax = 8, gb->m_nr40EnvTime = 1, gb->m_nr40EnvVol = 2, gb->m_nr40SndLen = 62, gb->m_nr40Restart = 1;
    gb->m_soundClock = 0x3FFF;
    gb->m_extParam = 0x103;
    // 12.5 and 0.25 have exact float representations, so their bit patterns can be compared
    // without rounding.
    gb->SetQuickSaveBgmNo(17, 12.5f);
    gb->SetQuickSaveSeNo(4, 0.25f);
    // These four bytes decide which text the shared start 4F69 gets. With all four filled the long
    // one is chosen; 0xFF in one of them leads to the short one, as
    // OverlaysTravelAsTheirStartOffsets shows. They must be written before 4F69 is read.
    for (int a : {0xCC00, 0xCC1F, 0xCC3E, 0xCC5D}) gb->Mem_setByte(a, 0x12);
    // Reading the start of a text is what activates its overlay, so bank 5 must already be mapped.
    // The order of the two reads is the order of the saved starts: 0x173E0 first, then 0x14F69.
    gb->Mem_getByte(0x73E0);  // bank 5: two overlays active
    gb->Mem_getByte(0x4F69);
    // Fatal on purpose: with another number of overlays the size and all offsets based on T would
    // be off, and the failures after it would say nothing useful.
    ASSERT_EQ(gb->m_overlapMsgs.size(), 2u);

    const Bytes image = gb->GetSaveBuff();
    ASSERT_EQ(static_cast<long>(image.size()), 51111 + kSuspendRam + 8);
    EXPECT_EQ(gb->GetSaveBuffSize(), static_cast<int>(image.size()));
    const ImageLayout at = ImageLayout::Of(image, kSuspendRam);
    // Fields that were not set above are expected at the value of a fresh core, such as
    // requestedIrq 5, m_divClock 256 and -1 for both pending interrupt fields. The check value is
    // left out of the list because it depends on the whole image; it is compared at the end.
    const std::pair<const char*, long> expected[] = {
        {"version", 0x01000002}, {"state", 2}, {"m_cpuRunClock", -7}, {"interruptFlag", 0xE1},
        {"interruptEnabled", 0x05}, {"requestedIrq", 5}, {"haltBugMode", 1}, {"m_frameCnt", 0x01234567},
        {"lcdEnabled", 0}, {"lcdEnabledDelay", -1}, {"m_enableLcd", 1}, {"m_lcdcBgMapAdr", 0x9800},
        {"m_lcdcWndMapAdr", 0x9800}, {"m_lcdcTileDat", 0x8000}, {"m_lcdcTileIdSigned", 0},
        {"m_lcdcIsWindowEnable", 0}, {"m_lcdcSpriteHeight", 8}, {"m_lcdcEnableBgPrio", 1}, {"#m_memData", 512},
        {"m_memData[0]", 0x9A}, {"#m_ram0", 4096}, {"m_ram0[0]", 0x9B}, {"#m_ram1", 28672}, {"#m_vram0", 8192},
        {"#m_vram1", 8192}, {"m_vram1[8191]", 0x9C}, {"m_pad0", 0x0E}, {"m_pad1", 0x07}, {"#m_bgPalettes", 32},
        {"m_bgPalettes[0]", 0x7C1F}, {"#m_oamPalettes", 32}, {"#m_palColor", 64},
        {"m_palColor[0].a", static_cast<long>(static_cast<std::int32_t>(FloatBits(1.0f)))}, {"m_dmgBoostrap", 1},
        {"m_romBank0000Add", 0}, {"m_romBank4000Add", 5 * 0x4000}, {"m_ramBankAdd", 3 * 0x2000},
        {"m_romMemoryMode", 0}, {"m_romBank", 5}, {"m_romRamWE", 0}, {"#m_saveRam", kSuspendRam},
        {"m_saveRam[0]", 0x9D}, {"m_saveRamBank", 0}, {"m_romBanks", 8}, {"m_ramBanks", 4},
        {"m_isWriteSaveRam", 1}, {"m_hdmaSrcAdr", 0x1234}, {"m_hdmaDstAdr", 0x8120}, {"m_hdmaLength", 0x40},
        {"m_divMaster", 0}, {"m_divClock", 256}, {"m_tacMaster", 63}, {"m_tacClock", 64},
        {"m_pendingEnableInterrupts", -1}, {"m_pendingDisableInterrupts", -1}, {"m_ime", 1}, {"m_regA", 0xA1},
        {"m_regB", 0xB2}, {"m_regC", 0xC3}, {"m_regD", 0xD4}, {"m_regE", 0xE5}, {"m_regH", 0xF6}, {"m_regL", 0x07},
        {"m_regSP", 0xCFFE}, {"m_regPC", 0x4321}, {"m_flags", 0x50}, {"m_nr10SweepTimeMax", 14},
        {"m_nr10SweepTime", 13}, {"m_nr10EnvTimeMax", 28}, {"m_nr10EnvTime", 27}, {"m_nr10EnvVol", 15},
        {"m_nr10SndLen", 64}, {"m_nr20EnvTimeMax", 4}, {"m_nr20EnvTime", 3}, {"m_nr20EnvVol", 9},
        {"m_nr20SndLen", 63}, {"m_nr30SndLen", 256}, {"m_nr30SftVol", 3}, {"m_nr40EnvTimeMax", 8},
        {"m_nr40EnvTime", 1}, {"m_nr40EnvVol", 2}, {"m_nr40SndLen", 62}, {"m_nr40Restart", 1},
        {"m_soundClock", 0x3FFF}, {"#overlays", 2}, {"overlay[0]", 0x173E0}, {"m_extParam", 0x103},
        {"m_quickSaveBgmNo", 17}, {"m_quickSaveBgmOfs", static_cast<long>(FloatBits(12.5f))}, {"m_quickSaveSeNo", 4},
        {"m_quickSaveSeOfs", static_cast<long>(FloatBits(0.25f))}, {"padding", 0},
    };
    for (const auto& [name, value] : expected) {
        const Field& f = Layout().at(name);
        EXPECT_EQ(Get(image, at.At(name), f.width), value) << name;
    }
    // The table names only the first start; the others follow it at 4-byte steps.
    EXPECT_EQ(Get(image, at.At("overlay[0]") + 4, 4), 0x14F69) << "second overlay start";

    // The check value: CRC32::Calc of the image with bytes 4-7 zero, big-endian.
    Bytes zeroed = image;
    // Done on a copy, since the stored value is still read from the original below.
    Put(zeroed, 4, 4, 0);
    EXPECT_EQ(Get(image, 4, 4), GBE::CRC32::Calc(zeroed));
}

TEST(SaveState, WithoutCartridgeRamOrOverlays)
{
    Events ev;
    auto gb = HostCore(MakeImage(0x8000), "Test", ev);
    const Bytes image = gb->GetSaveBuff();
    ASSERT_EQ(image.size(), 51111u);
    // With n = 0 and k = 0, S is 50,931 and T is 51,087; the 24 bytes from T end exactly at
    // 51,111.
    const ImageLayout at{0, 0};
    EXPECT_EQ(Get(image, at.At("#m_saveRam"), 4), 0);
    EXPECT_EQ(Get(image, at.At("m_romBanks"), 4), 2);
    EXPECT_EQ(Get(image, at.At("#overlays"), 4), 0);
    EXPECT_EQ(Get(image, at.At("m_quickSaveBgmNo"), 4), 0);
    EXPECT_EQ(Get(image, at.At("m_quickSaveSeOfs"), 4), 0);
    EXPECT_TRUE(Gameboy::CheckSaveBuff(image));
}

// CheckSaveBuff judges an image without a core, by its version and check value. The test flips one
// bit at a time, then tries a wrong version and images too short to hold both values.
TEST(SaveState, CheckSaveBuffRejectsEveryChangedByte)
{
    Events ev;
    auto gb = HostCore(SuspendImage(), "Wtb1", ev);
    std::vector<GBE::Color> picture(Gameboy::PIXEL_COUNT);
    RunFrames(*gb, 5, picture);
    Bytes image = gb->GetSaveBuff();
    ASSERT_TRUE(Gameboy::CheckSaveBuff(image));
    // The positions most easily missed: the four check bytes themselves, the first byte after
    // them, and the first and last byte of the padding at the end.
    std::vector<std::size_t> positions = {4, 5, 6, 7, 8, image.size() - 4, image.size() - 1};
    // Samples the body at steps of 1,009 bytes, about 84 positions in an image of this size, since
    // computing the check value for every byte of it would be slow.
    for (std::size_t p = 9; p < image.size(); p += 1009) positions.push_back(p);
    for (std::size_t p : positions) {
        image[p] ^= 0x01;
        EXPECT_FALSE(Gameboy::CheckSaveBuff(image)) << "byte " << p;
        // The same XOR undoes the flip, so each round changes a single byte. The last expectation
        // of the test would fail if the image had not returned to its first state.
        image[p] ^= 0x01;
    }
    Bytes version = image;
    Put(version, 0, 4, 0x01000001);
    // With the check value made right again, the version is the one thing left to refuse.
    FixCheckValue(version);
    EXPECT_FALSE(Gameboy::CheckSaveBuff(version));
    // Seven bytes: the version is right, but the check value would need bytes 4 to 7.
    EXPECT_FALSE(Gameboy::CheckSaveBuff(Bytes{0x01, 0x00, 0x00, 0x02, 0, 0, 0}));
    EXPECT_FALSE(Gameboy::CheckSaveBuff(Bytes{}));
    // The smallest image it accepts: version and a matching check value.
    Bytes tiny = {0x01, 0x00, 0x00, 0x02, 0, 0, 0, 0};
    FixCheckValue(tiny);
    // Passing here does not mean that an image can be restored: it says nothing about length or
    // field values. SetSaveBuff tests those itself and refuses truncated images even when their
    // check value matches.
    EXPECT_TRUE(Gameboy::CheckSaveBuff(tiny));
    EXPECT_TRUE(Gameboy::CheckSaveBuff(image));
}

// Core a is saved after 30 frames and runs on for 40, recording its state and picture after each.
// Core b starts fresh, takes the image and runs the same 40 frames with the same buttons. Any
// state the image lacks would sooner or later make the two diverge, and the frame number in the
// message tells when.
TEST(SaveState, RestoredMachineContinuesExactlyAsTheOriginal)
{
    const Bytes cartridge = SuspendImage();
    std::vector<GBE::Color> picture(Gameboy::PIXEL_COUNT);
    Events evA;
    auto a = HostCore(cartridge, "Wtb1", evA);
    RunFrames(*a, 30, picture, 0x81);
    // Set before saving, because the two numbers and their offsets are part of the image. Core a
    // keeps them while it runs on, so b's later states can match only if they were restored.
    a->SetQuickSaveBgmNo(3, 41.5f);
    a->SetQuickSaveSeNo(9, 0.75f);
    const Bytes image = a->GetSaveBuff();
    // More than the fixed size plus the RAM means at least one overlay start. Without one, the
    // comparison would not cover overlays.
    ASSERT_GT(image.size(), 51111u + kSuspendRam) << "an overlay is active in the saved machine";

    constexpr int kFrames = 40;
    std::vector<Bytes> statesA, statesB;
    std::vector<std::vector<GBE::Color>> picturesA, picturesB;
    // Core b logs from the restore onwards, so a's requests from the first 30 frames have to go
    // before the logs can be compared.
    evA.log.clear();
    for (int f = 0; f < kFrames; ++f) {
        // Changing input: 0x10 on frames 0, 3, 6 and so on, 0x02 on the others. The loop for b
        // must use the same expression, or the machines differ for a reason unrelated to the
        // image.
        RunFrames(*a, 1, picture, f % 3 == 0 ? 0x10 : 0x02);
        statesA.push_back(a->GetSaveBuff());
        picturesA.push_back(picture);
    }

    Events evB;
    auto b = HostCore(cartridge, "Wtb1", evB);
    ASSERT_TRUE(Gameboy::CheckSaveBuff(image));
    ASSERT_TRUE(b->SetSaveBuff(image));
    EXPECT_EQ(b->GetQuickSaveBgmNo(), 3);
    EXPECT_EQ(b->GetQuickSaveBgmOfs(), 41.5f);
    EXPECT_EQ(b->GetQuickSaveSeNo(), 9);
    EXPECT_EQ(b->GetQuickSaveSeOfs(), 0.75f);
    // Saving straight after the restore must give the same bytes, which separates a field lost in
    // the restore from a difference that arises while running.
    EXPECT_EQ(Diff(b->GetSaveBuff(), image), "");
    std::vector<GBE::Color> pictureB(Gameboy::PIXEL_COUNT);
    for (int f = 0; f < kFrames; ++f) {
        RunFrames(*b, 1, pictureB, f % 3 == 0 ? 0x10 : 0x02);
        statesB.push_back(b->GetSaveBuff());
        picturesB.push_back(pictureB);
    }
    for (int f = 0; f < kFrames; ++f) {
        EXPECT_EQ(Diff(statesA[f], statesB[f]), "") << "machine state after frame " << f;
        EXPECT_TRUE(picturesA[f] == picturesB[f]) << "picture of frame " << f;
    }
    EXPECT_EQ(evA.log, evB.log);
    // What the continuation went through: music requests, timer interrupts,
    // a changing picture.
    EXPECT_FALSE(evA.log.empty());
    // Guards against an empty success: if the program had stood still, both machines would match
    // without proving much.
    EXPECT_GT(b->m_ram0[1], 0);
    EXPECT_FALSE(picturesA.front() == picturesA.back());
}

// Each image goes into a core that still holds the one before it and never runs itself, so a field
// the restore forgets keeps its old value and shows up in Diff. This also checks that the limits
// SetSaveBuff enforces are not narrower than what the core produces in 100 frames of each program.
TEST(SaveState, EveryImageTheCoreWritesBetweenFramesIsRestorable)
{
    const std::pair<const char*, const char*> programs[] = {
        {"suspend.gb", "Wtb1"}, {"suspend.gb", "Qrn2"}, {"sound.gb", "Test"}, {"timer.gb", "Test"},
        {"video.gb", "Test"},   {"stat.gb", "Test"},    {"interrupts.gb", "Test"}, {"cpu_ops.gb", "Test"},
        {"lcd_off.gb", "Test"},
    };
    std::vector<GBE::Color> picture(Gameboy::PIXEL_COUNT);
    for (const auto& [file, name] : programs) {
        const Bytes cartridge = ReadCartridge(file);
        // Stops with the file's name if the cartridge could not be read, before a core is built on
        // an empty image.
        ASSERT_FALSE(cartridge.empty()) << file;
        Events ev;
        auto a = HostCore(cartridge, name, ev);
        auto b = HostCore(cartridge, name, ev);
        for (int f = 0; f < 100; ++f) {
            // A different button value for each frame, and the same ones in each run of the test.
            RunFrames(*a, 1, picture, f * 37);
            const Bytes image = a->GetSaveBuff();
            ASSERT_TRUE(b->SetSaveBuff(image)) << file << " frame " << f;
            ASSERT_EQ(Diff(b->GetSaveBuff(), image), "") << file << " frame " << f;
        }
    }
}

TEST(SaveState, EveryControllerRestoresItsOwnBankState)
{
    // `type`, `romCode` and `ramCode` go to MakeImage; `writes` are address and value pairs sent
    // over the bus in the order given, with the RAM enable first where there is one.
    struct BankCase {
        const char* what;
        int type, romCode, ramCode;
        std::vector<std::pair<int, int>> writes;
    };
    // Bank numbers made of two registers: on MBC1, 3 in the upper and 0x1F in the lower register
    // give 3 * 32 + 31 = 0x7F; on MBC5, 1 written to 0x3000 is bit 8 above 0xFF, giving 0x1FF.
    const BankCase cases[] = {
        {"plain ROM", 0x00, 0x00, 0x00, {}},
        {"MBC1 mode 1, RAM bank 3", 0x03, 0x05, 0x03, {{0x0000, 0x0A}, {0x6000, 1}, {0x4000, 3}, {0x2000, 0x1F}}},
        {"MBC1 without a known ROM size, bank 7F", 0x01, 0x09, 0x00, {{0x4000, 3}, {0x2000, 0x1F}}},
        {"MBC2 bank 15", 0x06, 0x01, 0x00, {{0x0000, 0x0A}, {0x2100, 0x0F}}},
        {"MBC3 clock select: no RAM mapped", 0x13, 0x02, 0x03, {{0x0000, 0x0A}, {0x2000, 0x7F}, {0x4000, 0xFF}}},
        {"MBC5 bank 1FF, RAM bank 15", 0x1B, 0x08, 0x04, {{0x0000, 0x0A}, {0x2000, 0xFF}, {0x3000, 1}, {0x4000, 15}}},
    };
    for (const BankCase& c : cases) {
        // The image holds four ROM banks whatever romCode says, so cases such as bank 0x1FF select
        // a bank beyond the data. The restore must accept that, and both cores must read the same
        // there.
        const Bytes cartridge = MakeImage(4 * 0x4000, c.type, c.romCode, c.ramCode);
        Events ev;
        auto a = HostCore(cartridge, "Test", ev);
        for (const auto& [address, value] : c.writes) a->Mem_setByte(address, value);
        // Comes after the bank writes, so the byte goes wherever the controller now maps A123.
        // Where no RAM is mapped, the test still demands that both cores read the same value back.
        a->Mem_setByte(0xA123, 0x5A);
        const Bytes image = a->GetSaveBuff();
        auto b = HostCore(cartridge, "Test", ev);
        ASSERT_TRUE(b->SetSaveBuff(image)) << c.what;
        EXPECT_EQ(Diff(b->GetSaveBuff(), image), "") << c.what;
        // Both ends of the switchable ROM window, the RAM byte written above and the last address
        // of the RAM window. Core a is the reference, so no expected value per controller is
        // needed.
        for (int address : {0x4000, 0x4001, 0x7FFF, 0xA123, 0xBFFF})
            EXPECT_EQ(b->Mem_getByte(address), a->Mem_getByte(address)) << c.what << " " << std::hex << address;
    }
}

TEST(SaveState, OverlaysTravelAsTheirStartOffsets)
{
    Events ev;
    const Bytes cartridge = SuspendImage();
    auto a = HostCore(cartridge, "Wtb1", ev);
    a->Mem_setByte(0x2000, 5);
    for (int x : {0xCC00, 0xCC1F, 0xCC3E, 0xCC5D}) a->Mem_setByte(x, 0x12);
    // The size before any overlay is active; the two reads below must add exactly 4 bytes each.
    const std::size_t none = a->GetSaveBuff().size();
    a->Mem_getByte(0x73E0);  // entry 1
    a->Mem_getByte(0x4F69);  // entry 2 (full party: the long text)
    const Bytes image = a->GetSaveBuff();
    EXPECT_EQ(image.size(), none + 8);

    // Lists start and end of each active overlay in order. The end is needed because two entries
    // share the start 0x14F69.
    const auto active = [](const GameboyTestAccess& g) {
        std::vector<std::pair<int, int>> list;
        for (const MsgOverlap* o : g.m_overlapMsgs) list.emplace_back(o->m_dataAdr, o->m_dataAdrE);
        return list;
    };
    // The start 14F69 is shared by entries 0 and 2; the one the party test picks
    // comes back, and whatever was active before the restore is dropped.
    auto b = HostCore(cartridge, "Wtb1", ev);
    b->Mem_setByte(0x2000, 5);
    b->Mem_getByte(0x4F80);
    b->Mem_getByte(0x7000);
    ASSERT_TRUE(b->SetSaveBuff(image));
    // The image stores only starts, so the choice between the two texts is made anew during the
    // restore. It has to use the restored work RAM: b never wrote the four bytes at CC00 to CC5D
    // itself, yet gets the long text.
    EXPECT_EQ(active(*b), (std::vector<std::pair<int, int>>{{0x173E0, 0x173FA}, {0x14F69, 0x1502B}}));
    EXPECT_EQ(b->Mem_getByte(0x73E1), 0xA1);  // entry 1 answers where it left off
    // 4F88 is 0x1F past the start and beyond the short text's end, so this value can come only
    // from the long text.
    EXPECT_EQ(b->Mem_getByte(0x4F88), 0x40 + 0x1F);
    Bytes emptySlot = image;
    // m_ram0 is the memory at C000, so index 0xC3E is address CC3E, the third of the four bytes.
    // With 0xFF there, the same saved start brings back the short text, which ends at 0x14F87.
    Put(emptySlot, ImageLayout::Of(image, kSuspendRam).At("m_ram0[0]") + 0xC3E, 1, 0xFF);
    FixCheckValue(emptySlot);
    ASSERT_TRUE(b->SetSaveBuff(emptySlot));
    EXPECT_EQ(active(*b), (std::vector<std::pair<int, int>>{{0x173E0, 0x173FA}, {0x14F69, 0x14F87}}));

    // A start saved twice comes back once.
    Bytes twice = image;
    const ImageLayout at2 = ImageLayout::Of(image, kSuspendRam);
    // Replaces the first start, 0x173E0, by the second, so that the image counts two overlays with
    // the same start.
    Put(twice, at2.At("overlay[0]"), 4, 0x14F69);
    FixCheckValue(twice);
    ASSERT_TRUE(b->SetSaveBuff(twice));
    EXPECT_EQ(active(*b), (std::vector<std::pair<int, int>>{{0x14F69, 0x1502B}}));

    // A start that matches no entry brings back nothing; a core without a
    // table restores the machine without overlays.
    Bytes unknown = image;
    const ImageLayout at = ImageLayout::Of(unknown, kSuspendRam);
    // Only the unknown start is dropped; the image is still accepted, and the other overlay comes
    // back.
    Put(unknown, at.At("overlay[0]"), 4, 0x12345);
    FixCheckValue(unknown);
    auto d = HostCore(cartridge, "Wtb1", ev);
    ASSERT_TRUE(d->SetSaveBuff(unknown));
    EXPECT_EQ(active(*d), (std::vector<std::pair<int, int>>{{0x14F69, 0x1502B}}));
    // Built without HostCore, so no overlay table is set.
    auto e = MakeCore(cartridge, "Wtb1");
    ASSERT_TRUE(e->SetSaveBuff(image));
    EXPECT_TRUE(e->m_overlapMsgs.empty());
}

TEST(SaveState, RestoredCountersWrapWithoutOverflow)
{
    Events ev;
    const Bytes cartridge = SuspendImage();
    auto a = HostCore(cartridge, "Wtb1", ev);
    // The highest value of the counter: the restore must accept it and the next frame must count
    // on from it. Signed overflow is undefined in C++, so the step from 2,147,483,647 to
    // -2,147,483,648 expected below has to be made in unsigned arithmetic.
    a->m_frameCnt = INT_MAX;
    auto b = HostCore(cartridge, "Wtb1", ev);
    ASSERT_TRUE(b->SetSaveBuff(a->GetSaveBuff()));
    std::vector<GBE::Color> picture(Gameboy::PIXEL_COUNT);
    RunFrames(*b, 1, picture);
    EXPECT_EQ(b->m_frameCnt, INT_MIN);
}

namespace {

// An edit that turns a good image into one to refuse. By default the check value is recalculated
// after it, so that the refusal comes from the edited field; the cases that are about the check
// value or a length below 8 bytes turn this off.
struct BadImage {
    const char* what;
    std::function<void(Bytes&, const ImageLayout&)> change;
    bool fixCheckValue = true;
};

// Makes an edit that overwrites one named field at its proper width. The name is kept as a pointer
// and looked up when the edit runs, so it must be a string literal or live as long.
std::function<void(Bytes&, const ImageLayout&)> Set(const char* field, long value)
{
    return [=](Bytes& b, const ImageLayout& at) { Put(b, at.At(field), Layout().at(field).width, value); };
}

// Like Set, but for a float at a fixed offset. 49,878 is the red of the first colour; its alpha
// lies three floats further, at 49,890.
std::function<void(Bytes&, const ImageLayout&)> SetFloat(long at, float value)
{
    return [=](Bytes& b, const ImageLayout&) { Put(b, at, 4, static_cast<long>(FloatBits(value))); };
}

// Many cases sit just outside a limit, so that a limit moved by one step is noticed. Bank offset
// 0x200 * 0x4000 is one bank past 0x1FF * 0x4000, and HDMA destination 0xA800 is one 16-byte block
// past 0x9FF0 + 0x800 = 0xA7F0. The extremes INT_MIN and INT_MAX catch checks whose own arithmetic
// would overflow.
std::vector<BadImage> BadImages()
{
    return {
        // ---- length, version, check value, counts
        {"empty", [](Bytes& b, const ImageLayout&) { b.clear(); }, false},
        {"only the version", [](Bytes& b, const ImageLayout&) { b.resize(7); }, false},
        {"truncated by one byte", [](Bytes& b, const ImageLayout&) { b.pop_back(); }},
        {"truncated by the padding", [](Bytes& b, const ImageLayout&) { b.erase(b.end() - 4, b.end()); }},
        {"cut in the middle", [](Bytes& b, const ImageLayout&) { b.resize(30000); }},
        {"one byte more", [](Bytes& b, const ImageLayout&) { b.push_back(0); }},
        {"an overlay start more than counted", [](Bytes& b, const ImageLayout&) { b.insert(b.end(), 4, 0); }},
        {"overlay count without its start", Set("#overlays", 2)},
        {"negative overlay count", Set("#overlays", -1)},
        {"huge overlay count", Set("#overlays", INT_MAX)},
        {"another version", Set("version", 0x01000001)},
        {"a wrong check value", [](Bytes& b, const ImageLayout&) { b[100] ^= 0x40; }, false},
        {"work RAM counts shifted", [](Bytes& b, const ImageLayout& at) {
             // 4,095 + 28,673 equals 4,096 + 28,672, so the total length still fits. The image is
             // refused only if each count is compared by itself.
             Put(b, at.At("#m_ram0"), 4, 4095);
             Put(b, at.At("#m_ram1"), 4, 28673);
         }},
        {"no cartridge RAM counted", Set("#m_saveRam", 0)},
        {"memory block count", Set("#m_memData", 513)},
        {"colour count", Set("#m_palColor", 63)},
        {"a nonzero padding", Set("padding", 1)},
        // ---- processor
        {"state 3", Set("state", 3)},
        {"state -1", Set("state", -1)},
        {"requestedIrq 6", Set("requestedIrq", 6)},
        {"credit left positive", Set("m_cpuRunClock", 1)},
        {"credit below one instruction", Set("m_cpuRunClock", -20)},
        {"credit INT_MIN", Set("m_cpuRunClock", INT_MIN)},
        {"A 256", Set("m_regA", 256)},
        {"L -1", Set("m_regL", -1)},
        {"flags low nibble", Set("m_flags", 0xB1)},
        {"interrupt snapshot 256", Set("interruptFlag", 256)},
        {"pending enable", Set("m_pendingEnableInterrupts", 0)},
        {"halt-skip byte 2", Set("haltBugMode", 2)},
        {"IME byte FF", Set("m_ime", 0xFF)},
        // ---- video
        {"LCD delay", Set("lcdEnabledDelay", 0)},
        {"background map 9900", Set("m_lcdcBgMapAdr", 0x9900)},
        {"window map 0", Set("m_lcdcWndMapAdr", 0)},
        {"tile data 8800", Set("m_lcdcTileDat", 0x8800)},
        {"signed ids with tile data 8000", Set("m_lcdcTileIdSigned", 1)},
        {"sprite height 12", Set("m_lcdcSpriteHeight", 12)},
        // ---- memories
        {"pad nibble 10", Set("m_pad0", 0x10)},
        {"a colour not from its palette entry", SetFloat(49878, 0.5f)},
        {"a colour's alpha", SetFloat(49890, 0.0f)},
        {"boot flag 0", Set("m_dmgBoostrap", 0)},
        // ---- cartridge (MBC5, 8 ROM banks, 4 RAM banks)
        {"ROM bank count", Set("m_romBanks", 9)},
        {"RAM bank count", Set("m_ramBanks", 3)},
        {"ROM bank 200", Set("m_romBank", 0x200)},
        {"ROM bank -1", Set("m_romBank", -1)},
        {"bank offset off a bank", Set("m_romBank4000Add", 0x4001)},
        {"bank offset past bank 1FF", Set("m_romBank4000Add", 0x200 * 0x4000)},
        {"bank offset negative", Set("m_romBank4000Add", -0x4000)},
        {"bank offset INT_MAX", Set("m_romBank4000Add", INT_MAX)},
        {"bank 0 offset", Set("m_romBank0000Add", 0x4000)},
        {"RAM offset off a bank", Set("m_ramBankAdd", 0x1000)},
        {"RAM bank past the fitted ones", Set("m_ramBankAdd", 4 * 0x2000)},
        {"mode 1 on MBC5", Set("m_romMemoryMode", 1)},
        {"RAM bank register on MBC5", Set("m_saveRamBank", 1)},
        // ---- HDMA
        {"HDMA source past 16 bits", Set("m_hdmaSrcAdr", 0x10000)},
        {"HDMA destination past 2 KB after 9FF0", Set("m_hdmaDstAdr", 0xA800)},
        {"HDMA destination INT_MAX", Set("m_hdmaDstAdr", INT_MAX)},
        {"HDMA length not in blocks", Set("m_hdmaLength", 8)},
        {"HDMA length past 2 KB", Set("m_hdmaLength", 0x810)},
        {"HDMA length negative", Set("m_hdmaLength", -16)},
        // ---- timers and sound
        {"DIV period", Set("m_divClock", 255)},
        {"DIV accumulator at its period", Set("m_divMaster", 256)},
        {"DIV accumulator negative", Set("m_divMaster", -1)},
        {"TIMA period 32", Set("m_tacClock", 32)},
        {"TIMA accumulator at its period", Set("m_tacMaster", 1024)},
        {"sound accumulator 4000", Set("m_soundClock", 0x4000)},
        {"sweep period odd", Set("m_nr10SweepTimeMax", 3)},
        {"sweep countdown above its period", Set("m_nr10SweepTime", 15)},
        {"envelope period 5", Set("m_nr20EnvTimeMax", 5)},
        {"envelope countdown INT_MIN", Set("m_nr40EnvTime", INT_MIN)},
        {"envelope countdown above its period", Set("m_nr10EnvTime", 29)},
        {"volume 16", Set("m_nr20EnvVol", 16)},
        {"length 65", Set("m_nr10SndLen", 65)},
        {"wave length 257", Set("m_nr30SndLen", 257)},
        {"wave level 4", Set("m_nr30SftVol", 4)},
        {"restart flag 2", Set("m_nr40Restart", 2)},
    };
}

}  // namespace

// SetSaveBuff must judge the whole image before it changes anything. A single target takes all the
// bad images in turn, so a trace left by one of them would show up in the comparison with
// `before`.
TEST(SaveState, RefusedImagesLeaveTheMachineAsItWas)
{
    const Bytes cartridge = SuspendImage();
    std::vector<GBE::Color> picture(Gameboy::PIXEL_COUNT);
    Events ev;
    auto source = HostCore(cartridge, "Wtb1", ev);
    RunFrames(*source, 30, picture);
    const Bytes good = source->GetSaveBuff();

    auto target = HostCore(cartridge, "Wtb1", ev);
    RunFrames(*target, 3, picture);
    target->SetQuickSaveBgmNo(0, 2.5f);
    target->SetQuickSaveSeNo(0, 1.5f);
    // Taken with both quick-save numbers at 0 but with offsets 2.5 and 1.5, which is the state
    // expected after a refusal: the numbers are cleared, the offsets kept.
    const Bytes before = target->GetSaveBuff();
    for (const BadImage& c : BadImages()) {
        Bytes bad = good;
        // The offsets come from the good image, since the copy may be about to shrink or grow.
        c.change(bad, ImageLayout::Of(good, kSuspendRam));
        // The check value occupies bytes 4 to 7, so a shorter image has no room for it.
        if (c.fixCheckValue && bad.size() >= 8) FixCheckValue(bad);
        // Set to nonzero numbers again in each round, so that the zeros expected below show that
        // this refusal cleared them. The offsets are the same as in `before`, or the comparison
        // would fail.
        target->SetQuickSaveBgmNo(7, 2.5f);
        target->SetQuickSaveSeNo(9, 1.5f);
        EXPECT_FALSE(target->SetSaveBuff(bad)) << c.what;
        EXPECT_EQ(target->GetQuickSaveBgmNo(), 0) << c.what;
        EXPECT_EQ(target->GetQuickSaveSeNo(), 0) << c.what;
        EXPECT_EQ(Diff(target->GetSaveBuff(), before), "") << c.what;
    }
    // The machine runs on unharmed, and the good image still restores.
    RunFrames(*target, 2, picture);
    // The counterpart to the loop: the unedited image is accepted by the same core, so the
    // refusals were due to the edits.
    EXPECT_TRUE(target->SetSaveBuff(good));
    EXPECT_EQ(Diff(target->GetSaveBuff(), good), "");
}
