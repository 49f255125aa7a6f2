// The suspend-state image: the whole machine in one big-endian byte array
// with a check value, written between frames and restored into a core of the
// same cartridge.
//
// Layout: version (4), check value (4), the fields of GBE_SAVE_FIELDS in that
// order (each array preceded by its element count), the count and start
// offsets of the active text overlays, the fields of GBE_SAVE_TAIL, four zero
// bytes. The check value is CRC32::Calc of the whole image taken while bytes
// 4-7 are zero.
//
// A restore never trusts the image: it is read into a staging copy, and only
// an image of exactly this cartridge's layout whose every value is one the
// core can hold between two frames is copied into the machine.
#include <algorithm>
#include <initializer_list>

#include "core/BinaryStream.h"
#include "core/CRC32.h"
#include "core/Gameboy.h"

namespace GBE {

// clang-format off
#define GBE_SAVE_FIELDS(F) \
    F(state) F(m_cpuRunClock) F(interruptFlag) F(interruptEnabled) F(requestedIrq) F(haltBugMode) F(m_frameCnt) \
    F(lcdEnabled) F(lcdEnabledDelay) F(m_enableLcd) \
    F(m_lcdcBgMapAdr) F(m_lcdcWndMapAdr) F(m_lcdcTileDat) F(m_lcdcTileIdSigned) F(m_lcdcIsWindowEnable) \
    F(m_lcdcSpriteHeight) F(m_lcdcEnableBgPrio) \
    F(m_memData) F(m_ram0) F(m_ram1) F(m_vram0) F(m_vram1) F(m_pad0) F(m_pad1) \
    F(m_bgPalettes) F(m_oamPalettes) F(m_palColor) \
    F(m_dmgBoostrap) F(m_romBank0000Add) F(m_romBank4000Add) F(m_ramBankAdd) F(m_romMemoryMode) F(m_romBank) \
    F(m_romRamWE) F(m_saveRam) F(m_saveRamBank) F(m_romBanks) F(m_ramBanks) F(m_isWriteSaveRam) \
    F(m_hdmaSrcAdr) F(m_hdmaDstAdr) F(m_hdmaLength) \
    F(m_divMaster) F(m_divClock) F(m_tacMaster) F(m_tacClock) \
    F(m_pendingEnableInterrupts) F(m_pendingDisableInterrupts) F(m_ime) \
    F(m_regA) F(m_regB) F(m_regC) F(m_regD) F(m_regE) F(m_regH) F(m_regL) F(m_regSP) F(m_regPC) F(m_flags) \
    F(m_nr10SweepTimeMax) F(m_nr10SweepTime) F(m_nr10EnvTimeMax) F(m_nr10EnvTime) F(m_nr10EnvVol) F(m_nr10SndLen) \
    F(m_nr20EnvTimeMax) F(m_nr20EnvTime) F(m_nr20EnvVol) F(m_nr20SndLen) \
    F(m_nr30SndLen) F(m_nr30SftVol) \
    F(m_nr40EnvTimeMax) F(m_nr40EnvTime) F(m_nr40EnvVol) F(m_nr40SndLen) F(m_nr40Restart) \
    F(m_soundClock)
#define GBE_SAVE_TAIL(F) \
    F(m_extParam) F(m_quickSaveBgmNo) F(m_quickSaveBgmOfs) F(m_quickSaveSeNo) F(m_quickSaveSeOfs)
// clang-format on

// The image's fields as values, under the core's own names and types (the
// type decides the width in the image).
struct Gameboy::SaveState {
#define GBE_DECLARE(name) decltype(Gameboy::name) name;
    GBE_SAVE_FIELDS(GBE_DECLARE)
    GBE_SAVE_TAIL(GBE_DECLARE)
#undef GBE_DECLARE
    std::vector<int> overlayStarts;
};

namespace {

// Bytes after the overlay starts: the tail fields and the padding.
constexpr std::size_t TAIL_SIZE = 4 + 4 * 4 + 4;

struct ImageWriter {
    BinaryStream& s;
    template <class V> void operator()(const V& v) { s.Add(v); }
    template <class T> void operator()(const std::vector<T>& v)
    {
        s.Add(static_cast<std::int32_t>(v.size()));
        s.Add(v);
    }
};

// Reads into a staging copy whose arrays already have the core's sizes; a
// count other than that size, a bool byte other than 0 or 1, or a short image
// fails the read (and nothing more is read).
struct ImageReader {
    BinaryStream& s;
    bool ok = true;
    template <class V> void operator()(V& v)
    {
        if (ok) ok = s.Get(v);
    }
    void operator()(bool& v)
    {
        std::uint8_t raw = 0;
        if (ok) ok = s.Get(raw) && raw <= 1;
        v = raw != 0;
    }
    template <class T> void operator()(std::vector<T>& v)
    {
        std::int32_t count = -1;
        if (ok) ok = s.Get(count) && count == static_cast<std::int32_t>(v.size()) && s.Get(v);
    }
};

std::int32_t BigEndianInt(std::span<const std::uint8_t> b, std::size_t ofs)
{
    return static_cast<std::int32_t>((std::uint32_t{b[ofs]} << 24) | (std::uint32_t{b[ofs + 1]} << 16) |
                                     (std::uint32_t{b[ofs + 2]} << 8) | std::uint32_t{b[ofs + 3]});
}

bool In(long v, long lo, long hi) { return v >= lo && v <= hi; }
bool OneOf(long v, std::initializer_list<long> set) { return std::find(set.begin(), set.end(), v) != set.end(); }

// The bank registers each controller can produce.
struct BankLimits {
    int minRomBank, maxRomBank;  // also the range of the bank mapped at 4000
    int maxMode, maxSaveRamBank, maxRamBankIndex;
};

BankLimits BankLimitsOf(Gameboy::RomType type, int ramBanks)
{
    switch (type) {
    case Gameboy::RomType::Mbc1: return {0, 0x7F, 1, 3, 3};
    case Gameboy::RomType::Mbc2: return {0, 0x0F, 0, 0, 0};
    case Gameboy::RomType::Mbc3: return {0, 0x7F, 0, 0, 0xFF};  // 4 and up: no RAM mapped
    case Gameboy::RomType::Mbc5: return {0, 0x1FF, 0, 0, std::max(ramBanks, 1) - 1};
    case Gameboy::RomType::Rom: break;
    }
    return {1, 1, 0, 0, 0};
}

bool EnvelopeOk(int timeMax, int time, int volume)
{
    return In(timeMax, 0, 28) && timeMax % 4 == 0 && In(time, 0, timeMax) && In(volume, 0, 15);
}

}  // namespace

int Gameboy::GetSaveBuffSize() const
{
    const std::size_t bytes = m_memData.size() + m_ram0.size() + m_ram1.size() + m_vram0.size() + m_vram1.size() +
                              m_saveRam.size() + 2 * (m_bgPalettes.size() + m_oamPalettes.size()) +
                              16 * m_palColor.size() + 4 * m_overlapMsgs.size();
    return static_cast<int>(295 + bytes);
}

std::vector<std::uint8_t> Gameboy::GetSaveBuff()
{
    std::vector<std::uint8_t> buff(static_cast<std::size_t>(GetSaveBuffSize()), 0);
    BinaryStream s(buff, 0);
    s.Add(std::int32_t{m_quickSaveVersion});
    s.Add(std::int32_t{0});
    ImageWriter write{s};
#define GBE_WRITE(name) write(name);
    GBE_SAVE_FIELDS(GBE_WRITE)
    s.Add(static_cast<std::int32_t>(m_overlapMsgs.size()));
    for (const MsgOverlap* o : m_overlapMsgs) s.Add(std::int32_t{o->m_dataAdr});
    GBE_SAVE_TAIL(GBE_WRITE)
#undef GBE_WRITE
    s.SetPktOfs(4);
    s.Add(CRC32::Calc(buff));
    return buff;
}

bool Gameboy::CheckSaveBuff(std::span<const std::uint8_t> buff)
{
    if (buff.size() < 8 || BigEndianInt(buff, 0) != m_quickSaveVersion) return false;
    std::vector<std::uint8_t> copy(buff.begin(), buff.end());
    std::fill(copy.begin() + 4, copy.begin() + 8, std::uint8_t{0});
    return CRC32::Calc(copy) == BigEndianInt(buff, 4);
}

bool Gameboy::SetSaveBuff(std::span<const std::uint8_t> buff)
{
    m_quickSaveBgmNo = 0;
    m_quickSaveSeNo = 0;
    if (!CheckSaveBuff(buff)) return false;

    // Exactly this cartridge's layout with k overlay starts, k read where this
    // layout keeps it.
    const std::size_t noOverlays = static_cast<std::size_t>(GetSaveBuffSize()) - 4 * m_overlapMsgs.size();
    if (buff.size() < noOverlays) return false;
    const std::int64_t k = BigEndianInt(buff, noOverlays - TAIL_SIZE - 4);
    if (k < 0 || buff.size() != noOverlays + 4 * static_cast<std::size_t>(k)) return false;

    std::vector<std::uint8_t> bytes(buff.begin(), buff.end());
    BinaryStream s(bytes, 8);
    SaveState staged;
#define GBE_COPY_FROM_CORE(name) staged.name = name;
    GBE_SAVE_FIELDS(GBE_COPY_FROM_CORE)
#undef GBE_COPY_FROM_CORE
    ImageReader read{s};
#define GBE_READ(name) read(staged.name);
    GBE_SAVE_FIELDS(GBE_READ)
    std::int32_t count = -1;
    read(count);
    if (!read.ok || count != k) return false;
    staged.overlayStarts.resize(static_cast<std::size_t>(k));
    for (int& start : staged.overlayStarts) read(start);
    GBE_SAVE_TAIL(GBE_READ)
#undef GBE_READ
    std::int32_t padding = -1;
    read(padding);
    if (!read.ok || padding != 0 || !IsRestorable(staged)) return false;

    // Arrays are copied into the core's own (same sizes, no reallocation).
#define GBE_APPLY(name) name = staged.name;
    GBE_SAVE_FIELDS(GBE_APPLY)
    GBE_SAVE_TAIL(GBE_APPLY)
#undef GBE_APPLY
    RestoreOverlays(staged.overlayStarts);
    UpdateMemoryPages();
    return true;
}

// Every value a core of this cartridge can hold between two frames.
bool Gameboy::IsRestorable(const SaveState& s) const
{
    // Processor.
    if (!In(static_cast<int>(s.state), 0, 2) || !In(static_cast<int>(s.requestedIrq), 0, 5)) return false;
    // The clock credit left after a chunk lies between 1 - the longest
    // instruction's clocks and 0.
    const int longest = std::max(*std::max_element(opCmdClock.begin(), opCmdClock.end()),
                                 *std::max_element(exOpCmdClock.begin(), exOpCmdClock.end()));
    if (!In(s.m_cpuRunClock, 1 - longest, 0)) return false;
    for (int v : {s.m_regA, s.m_regB, s.m_regC, s.m_regD, s.m_regE, s.m_regH, s.m_regL, s.m_flags, s.interruptFlag,
                  s.interruptEnabled})
        if (!In(v, 0, 0xFF)) return false;
    if ((s.m_flags & 0x0F) != 0) return false;
    if (s.m_pendingEnableInterrupts != -1 || s.m_pendingDisableInterrupts != -1) return false;

    // Video: the decoded LCDC fields as the decode makes them.
    if (s.lcdEnabledDelay != -1) return false;
    if (!OneOf(s.m_lcdcBgMapAdr, {0x9800, 0x9C00}) || !OneOf(s.m_lcdcWndMapAdr, {0x9800, 0x9C00})) return false;
    if (!OneOf(s.m_lcdcTileDat, {0x8000, 0x9000}) || s.m_lcdcTileIdSigned != (s.m_lcdcTileDat == 0x9000)) return false;
    if (!OneOf(s.m_lcdcSpriteHeight, {8, 16})) return false;

    // Memories (the counts were checked while reading): pad nibbles, and the
    // colours as computed from the palette RAM.
    if (s.m_pad0 > 0x0F || s.m_pad1 > 0x0F || s.m_dmgBoostrap != 1) return false;
    for (std::size_t e = 0; e < s.m_bgPalettes.size(); ++e)
        if (!(s.m_palColor[e] == PaletteEntryColor(s.m_bgPalettes[e], 1.0f))) return false;
    for (std::size_t e = 0; e < s.m_oamPalettes.size(); ++e)
        if (!(s.m_palColor[s.m_bgPalettes.size() + e] == PaletteEntryColor(s.m_oamPalettes[e], 1.0f))) return false;

    // Cartridge: the header's bank counts, bank registers and offsets this
    // controller can produce.
    if (s.m_romBanks != m_romBanks || s.m_ramBanks != m_ramBanks) return false;
    const BankLimits b = BankLimitsOf(m_romType, m_ramBanks);
    if (!In(s.m_romBank, b.minRomBank, b.maxRomBank) || !In(s.m_romMemoryMode, 0, b.maxMode) ||
        !In(s.m_saveRamBank, 0, b.maxSaveRamBank) || s.m_romBank0000Add != 0)
        return false;
    if (s.m_romBank4000Add % 0x4000 != 0 || !In(s.m_romBank4000Add / 0x4000, b.minRomBank, b.maxRomBank)) return false;
    if (s.m_ramBankAdd % 0x2000 != 0 || !In(s.m_ramBankAdd / 0x2000, 0, b.maxRamBankIndex)) return false;

    // HDMA: the destination runs on from at most 9FF0 by at most 2,048 bytes.
    if (!In(s.m_hdmaSrcAdr, 0, 0xFFFF) || !In(s.m_hdmaDstAdr, 0, 0x9FF0 + 0x800)) return false;
    if (!In(s.m_hdmaLength, 0, 0x800) || s.m_hdmaLength % 16 != 0) return false;

    // Timers and the sound counters: accumulators below their periods.
    if (s.m_divClock != 256 || !In(s.m_divMaster, 0, s.m_divClock - 1)) return false;
    if (!OneOf(s.m_tacClock, {16, 64, 256, 1024}) || !In(s.m_tacMaster, 0, s.m_tacClock - 1)) return false;
    if (!In(s.m_soundClock, 0, 0x4000 - 1)) return false;
    if (!In(s.m_nr10SweepTimeMax, 0, 14) || s.m_nr10SweepTimeMax % 2 != 0 ||
        !In(s.m_nr10SweepTime, 0, s.m_nr10SweepTimeMax))
        return false;
    if (!EnvelopeOk(s.m_nr10EnvTimeMax, s.m_nr10EnvTime, s.m_nr10EnvVol) ||
        !EnvelopeOk(s.m_nr20EnvTimeMax, s.m_nr20EnvTime, s.m_nr20EnvVol) ||
        !EnvelopeOk(s.m_nr40EnvTimeMax, s.m_nr40EnvTime, s.m_nr40EnvVol))
        return false;
    if (!In(s.m_nr10SndLen, 0, 64) || !In(s.m_nr20SndLen, 0, 64) || !In(s.m_nr30SndLen, 0, 256) ||
        !In(s.m_nr40SndLen, 0, 64))
        return false;
    return s.m_nr30SftVol <= 3 && s.m_nr40Restart <= 1;
}

// Each saved start re-activates the entry a read of that start activates (two
// entries may share a start, only one of them is ever active: the mode-1 one
// while the party test holds, else the mode-0 one), once. Called after the
// work RAM is restored, which the party test reads.
void Gameboy::RestoreOverlays(const std::vector<int>& starts)
{
    m_overlapMsgs.clear();
    for (int start : starts) {
        for (const MsgOverlap& o : m_msgOverlapTable) {
            if (o.m_dataAdr != start || (o.m_mode != 0 && !PartyTestHolds())) continue;
            if (std::find(m_overlapMsgs.begin(), m_overlapMsgs.end(), &o) == m_overlapMsgs.end())
                m_overlapMsgs.push_back(&o);
            break;
        }
    }
}

}  // namespace GBE
