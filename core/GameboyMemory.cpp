// The memory bus: address decoding for byte and 16-bit accesses, the I/O
// registers of FE00-FFFF with their access flags, OAM DMA, HDMA, palette RAM,
// start-up contents and the OAM corruption routine.
#include <algorithm>
#include <array>
#include <cstring>

#include "core/Gameboy.h"

namespace GBE {
namespace {

// A 16 KB page of 0xFF: what a ROM window shows where the image has no bytes.
const std::uint8_t* FfPage()
{
    // The page is built on the first call and lives until the program ends, so pointers handed out
    // earlier stay valid.
    static const std::vector<std::uint8_t> page(0x4000, 0xFF);
    return page.data();
}

}  // namespace

// ---- Start-up ---------------------------------------------------------------

void Gameboy::Mem_Initialize(std::vector<std::uint8_t> romData)
{
    m_romData = std::move(romData);
    // The header has to be read first, because UpdateMemoryPages at the end of this method picks
    // its pages by m_romType.
    ReadCartridgeHeader();

    m_dmgBoostrap = 1;
    for (int e = 0; e < 32; ++e) {
        m_bgPalettes[e] = 0;
        m_oamPalettes[e] = 0x7FFF;
        // Alpha is set before SetPaletteColor runs, since that method keeps the alpha already in
        // the slot and replaces just red, green and blue. Slots 0-31 of m_palColor belong to the
        // background palettes and 32-63 to the object palettes.
        m_palColor[e].a = 1.0f;
        m_palColor[32 + e].a = 1.0f;
        SetPaletteColor(m_bgPalettes, e, e);
        SetPaletteColor(m_oamPalettes, e, 32 + e);
    }

    m_pad0 = 0;
    m_pad1 = 0;
    m_flags = 0;

    std::fill(m_memData.begin(), m_memData.end(), std::uint8_t{0xFF});
    // Zero means a plain register: reads return the stored byte and writes go through
    // StoreRequestHook. BuildMemTypeTable fills in just the exceptions, so this clearing has to
    // come before it.
    std::fill(m_memType.begin(), m_memType.end(), std::uint8_t{0});
    std::fill(m_ram0.begin(), m_ram0.end(), std::uint8_t{0});
    std::fill(m_ram1.begin(), m_ram1.end(), std::uint8_t{0});
    std::fill(m_vram0.begin(), m_vram0.end(), std::uint8_t{0});
    std::fill(m_vram1.begin(), m_vram1.end(), std::uint8_t{0});

    // These values replace the 0xFF fill above and must follow it. Several match the bits that
    // WriteIoHandler forces to one, such as 0xFE for FF6C and 0x8F for FF75.
    m_memData[FF50_OFS] = 0xFF;
    m_memData[STAT_OFS] = 0x80;
    m_memData[KEY1_OFS] = 0x7E;
    m_memData[FF6C_OFS] = 0xFE;
    m_memData[FF74_OFS] = 0xFF;
    m_memData[FF75_OFS] = 0x8F;
    m_memData[LCDC_OFS] = 0x91;
    UpdateLCDCParam();
    m_spdMode = 1;

    BuildMemTypeTable();

    m_hdmaSrcAdr = 0;
    m_hdmaDstAdr = 0;
    m_hdmaLength = 0;
    m_memData[IF_OFS] = 0xE1;
    m_memData[NR52_OFS] = 0x80;

    m_pendingEnableInterrupts = -1;
    m_pendingDisableInterrupts = -1;
    m_ime = true;
    m_soundClock = 0;
    m_nr10SweepTimeMax = m_nr10SweepTime = m_nr10EnvTimeMax = m_nr10EnvTime = m_nr10EnvVol = m_nr10SndLen = 0;
    m_nr20EnvTimeMax = m_nr20EnvTime = m_nr20EnvVol = m_nr20SndLen = 0;
    m_nr30SndLen = 0;
    m_nr30SftVol = 0;
    m_nr40EnvTimeMax = m_nr40EnvTime = m_nr40EnvVol = m_nr40SndLen = 0;
    Mem_SoundInit();

    // This comes last because the page tables hold raw pointers into m_romData and the RAM arrays.
    // Pointers taken from an earlier image are stale once m_romData has been replaced.
    UpdateMemoryPages();
}

// Gives each address from FE00 up its access flags, which Mem_getByteIO and Mem_setByteIO test
// before touching m_memData. An address flagged as handler needs a case in WriteIoHandler, and one
// flagged as special read needs a case in ReadIoSpecial; otherwise the default there treats it as
// a plain byte.
void Gameboy::BuildMemTypeTable()
{
    const auto set = [this](int from, int to, std::uint8_t flags) {
        // Flags are assigned, not ORed in, so a second call for the same address would drop what
        // the first one set. Combined flags have to be passed together.
        for (int a = from; a <= to; ++a) m_memType[a - m_memDataTop] = flags;
    };
    const auto setOne = [&set](int a, std::uint8_t flags) { set(a, a, flags); };

    constexpr std::uint8_t handler = MEM_TYPE_WRITE_HANDLER;
    constexpr std::uint8_t special = MEM_TYPE_SPECIAL_READ;
    constexpr std::uint8_t ignored = MEM_TYPE_WRITE_IGNORED;

    for (int a : {0xFF00, DMA_ADR, BG_PLT_DAT_ADR, OAM_PLT_DAT_ADR}) setOne(a, handler | special);
    // Just the read is special here. A write to this register is stored like any plain one,
    // although reading it back gives 0xFF.
    setOne(VBK_ADR, special);
    for (int a : {SC_ADR, DIV_ADR, TAC_ADR, IF_ADR, NR10_ADR, NR12_ADR, NR14_ADR, NR22_ADR, NR24_ADR, NR32_ADR,
                  NR34_ADR, NR42_ADR, NR44_ADR, NR52_ADR, LCDC_ADR, STAT_ADR, LYC_ADR, KEY1_ADR, FF50_ADR, HDMA5_ADR,
                  FF6C_ADR, FF75_ADR})
        setOne(a, handler);
    setOne(0xFF03, ignored);
    set(0xFF08, 0xFF0E, ignored);
    setOne(0xFF15, ignored);
    setOne(0xFF1F, ignored);
    set(0xFF27, 0xFF2F, ignored);
    // LY ignores writes that come over the bus, so a program cannot alter the current line number.
    setOne(LY_ADR, ignored);
    setOne(0xFF4C, ignored);
    setOne(0xFF4E, ignored);
    set(0xFF56, 0xFF67, ignored);
    set(0xFF6D, 0xFF6F, ignored);
    setOne(0xFF71, ignored);
    set(0xFF78, 0xFF7F, ignored);
}

// ---- Direct-access pages ----------------------------------------------------

const std::uint8_t* Gameboy::RomWindow(long offset, std::vector<std::uint8_t>& tail, long& tailOffset)
{
    // The size is held as a signed long so that an image shorter than one window gives a negative
    // limit in the next test, not a huge unsigned one.
    const long size = static_cast<long>(m_romData.size());
    if (offset >= 0 && offset <= size - ROM_WINDOW_SIZE) return m_romData.data() + offset;
    if (offset < 0 || offset >= size) return FfPage();
    // The image ends inside this bank: show its bytes, then 0xFF.
    if (tailOffset != offset) {
        // The tail is rebuilt just when the offset differs from the remembered one, so repeated
        // page updates for the same bank cost nothing. For an image of 0x6000 bytes and a 0x4000
        // window at offset 0x4000, the tail gets 0x2000 image bytes followed by 0xFF.
        std::fill(tail.begin(), tail.end(), std::uint8_t{0xFF});
        std::copy(m_romData.begin() + offset, m_romData.end(), tail.begin());
        tailOffset = offset;
    }
    return tail.data();
}

// Derives the cached ROM pointers from m_romBank0000Add and m_romBank4000Add. It must run after
// either of them changes, or direct reads keep showing the previous bank.
void Gameboy::UpdateRomPages()
{
    // A cartridge without banking always shows the image's first 32 KB.
    const bool banked = m_romType != RomType::Rom;
    m_romPage0 = RomWindow(banked ? m_romBank0000Add : 0, m_romTail0, m_romPage0Offset);
    m_romPage1 = RomWindow(banked ? m_romBank4000Add : 0x4000, m_romTail1, m_romPage1Offset);
    // Banked data reads of 4000-7FFF pass through the title hooks where a hook
    // looks at some offset of the page.
    for (int i = 0; i < 4; ++i) {
        m_readPage[i] = m_romPage0 + i * 0x1000;
        // The check is made on the offset within the image, not the CPU address, so the answer
        // changes with the bank. A null page leaves the read to Mem_getByteSlow, which calls
        // MemOverlapRom4000.
        const bool direct = !banked || !IsTitleHookPage(static_cast<long>(m_romBank4000Add) + i * 0x1000);
        m_readPage[4 + i] = direct ? m_romPage1 + i * 0x1000 : nullptr;
    }
}

void Gameboy::UpdateMemoryPages()
{
    UpdateRomPages();
    m_readPage[0x8] = m_vram0.data();
    m_readPage[0x9] = m_vram0.data() + 0x1000;
    // Save RAM has no direct page, as its accesses go through SaveRamRead and SaveRamWrite.
    m_readPage[0xA] = nullptr;
    m_readPage[0xB] = nullptr;
    m_readPage[0xC] = m_ram0.data();
    // For this title the reads of D000-DFFF must reach MemOverlapRam1_Zolt1Jp, so the page is left
    // null. Writes have no such hook and keep their direct page below.
    m_readPage[0xD] = IsZolt1() ? nullptr : m_ram1.data();
    m_readPage[0xE] = m_ram0.data();
    // The last page mixes echo RAM (F000-FDFF) with OAM and the I/O registers, so no single
    // pointer can serve it.
    m_readPage[0xF] = nullptr;

    // ROM pages stay null for writing, so that a write below 8000 reaches MbcWrite and never
    // alters the image.
    m_writePage.fill(nullptr);
    m_writePage[0x8] = m_vram0.data();
    m_writePage[0x9] = m_vram0.data() + 0x1000;
    m_writePage[0xC] = m_ram0.data();
    m_writePage[0xD] = m_ram1.data();
    m_writePage[0xE] = m_ram0.data();
}

// ---- Byte reads ---------------------------------------------------------------

int Gameboy::Mem_getByteSlow(int address)
{
    address &= 0xFFFF;
    if (address < 0x8000) {
        if (address < 0x4000) return m_romPage0[address];
        if (m_romType == RomType::Rom) return m_romPage1[address - 0x4000];
        // The hook gets an offset into the image: address 0x4123 with m_romBank4000Add at 0x8000
        // becomes 0x8123.
        return MemOverlapRom4000(address - 0x4000 + m_romBank4000Add);
    }
    if (address < 0xA000) return m_vram0[address - 0x8000];
    if (address < 0xC000) return SaveRamRead(address);
    if (address < 0xFE00) {
        // Echo RAM is folded onto work RAM before the bank is chosen: E000 becomes C000 and FDFF
        // becomes DDFF.
        if (address >= 0xE000) address -= 0x2000;
        if (address >= 0xD000) return IsZolt1() ? MemOverlapRam1_Zolt1Jp(address - 0xD000) : m_ram1[address - 0xD000];
        return m_ram0[address - 0xC000];
    }
    return Mem_getByteIO(address);
}

int Gameboy::Mem_getByteIO(int address)
{
    address &= 0xFFFF;
    // LDH and LD A,(C) call this method directly, as their addresses start at FF00. Lower
    // addresses are handed back to the general read, which cannot loop because Mem_getByteSlow
    // comes here just from FE00 up.
    if (address < 0xFE00) return Mem_getByte(address);
    const int ofs = address - m_memDataTop;
    if (m_memType[ofs] & MEM_TYPE_SPECIAL_READ) return ReadIoSpecial(address);
    return m_memData[ofs];
}

int Gameboy::ReadIoSpecial(int address)
{
    switch (address) {
    case 0xFF00: {
        // Joypad: the selected groups' active-low lines, ORed together.
        const int s = m_memData[0xFF00 - m_memDataTop];
        int r = s;
        if ((s & 0x10) == 0) r |= m_pad0;
        if ((s & 0x20) == 0) r |= m_pad1;
        return r;
    }
    case DMA_ADR:
    case VBK_ADR:
        return 0xFF;
    case BG_PLT_DAT_ADR:
    case OAM_PLT_DAT_ADR: {
        const bool bg = address == BG_PLT_DAT_ADR;
        const int i = m_memData[bg ? BG_PLT_IDX_OFS : OAM_PLT_IDX_OFS];
        // Bits 1-5 of the index choose the colour entry and bit 0 its byte: index 0x0B gives the
        // high byte of entry 5. Unlike a write, a read does not advance the index.
        const int entry = (bg ? m_bgPalettes : m_oamPalettes)[(i & 0x3F) >> 1];
        return (i & 1) ? entry >> 8 : entry & 0xFF;
    }
    default:
        return m_memData[address - m_memDataTop];
    }
}

// ---- Byte writes --------------------------------------------------------------

void Gameboy::Mem_setByteSlow(int address, int value)
{
    address &= 0xFFFF;
    value &= 0xFF;
    if (address < 0x8000) {
        MbcWrite(address, value);
    } else if (address < 0xA000) {
        m_vram0[address - 0x8000] = static_cast<std::uint8_t>(value);
    } else if (address < 0xC000) {
        SaveRamWrite(address, value);
    } else if (address < 0xFE00) {
        if (address >= 0xE000) address -= 0x2000;
        if (address >= 0xD000) m_ram1[address - 0xD000] = static_cast<std::uint8_t>(value);
        else m_ram0[address - 0xC000] = static_cast<std::uint8_t>(value);
    } else {
        Mem_setByteIO(address, value);
    }
}

void Gameboy::Mem_setByteIO(int address, int value)
{
    address &= 0xFFFF;
    value &= 0xFF;
    if (address < 0xFE00) {
        Mem_setByte(address, value);
        return;
    }
    const int ofs = address - m_memDataTop;
    const int flags = m_memType[ofs];
    // Ignored is tested first, so it would win over a handler flag on the same address.
    if (flags & MEM_TYPE_WRITE_IGNORED) return;
    if (flags & MEM_TYPE_WRITE_HANDLER) {
        WriteIoHandler(address, value);
        return;
    }
    // What is stored is the hook's result, which may differ from the value the program wrote.
    m_memData[ofs] = static_cast<std::uint8_t>(StoreRequestHook(address, value));
}

void Gameboy::WriteIoHandler(int address, int value)
{
    // The reference is to the stored byte. Cases that leave it alone either pass the work to a
    // method that does its own storing, or keep the old value on purpose, as FF50 does.
    std::uint8_t& reg = m_memData[address - m_memDataTop];
    switch (address) {
    case 0xFF00:
        reg = static_cast<std::uint8_t>(value & 0x30);
        break;
    case SC_ADR:
        // No transfer is emulated: a start completes at once.
        if (value & 0x80) Mem_requestInterrupt(InterruptType::Serial);
        reg = static_cast<std::uint8_t>(value | 0x7E);
        break;
    case DIV_ADR:
        reg = 0;
        break;
    case TAC_ADR:
        // The period and counter are set just when the enable bit is on; stopping the timer leaves
        // m_tacClock as it was. Writing 5 enables it with index 1, a period of 16 clocks.
        if (value & 4) {
            static constexpr int periods[4] = {1024, 16, 64, 256};
            m_tacMaster = 0;
            m_tacClock = periods[value & 3];
        }
        reg = static_cast<std::uint8_t>(value);
        break;
    case IF_ADR:
        // The three unused top bits read as one, which agrees with the start-up value 0xE1.
        reg = static_cast<std::uint8_t>(value | 0xE0);
        break;
    case NR10_ADR:
    case NR12_ADR:
    case NR14_ADR:
    case NR22_ADR:
    case NR24_ADR:
    case NR32_ADR:
    case NR34_ADR:
    case NR42_ADR:
    case NR44_ADR:
    case NR52_ADR:
        SoundRegisterWrite(address, value);
        break;
    case LCDC_ADR:
        reg = static_cast<std::uint8_t>(value);
        // The settings derived from LCDC are refreshed after the store, so that they follow the
        // new value.
        UpdateLCDCParam();
        break;
    case STAT_ADR:
        // The low three bits, the mode and the LY=LYC flag, cannot be written by the program. With
        // 0x82 stored, writing 0x47 gives 0x42.
        reg = static_cast<std::uint8_t>((reg & 0x07) | (value & 0xF8));
        break;
    case LYC_ADR: {
        reg = static_cast<std::uint8_t>(value);
        std::uint8_t& stat = m_memData[STAT_OFS];
        // The match flag is brought up to date at once, without waiting for the next line. No
        // interrupt is requested from here.
        stat = static_cast<std::uint8_t>(m_memData[LY_OFS] == reg ? (stat | 0x04) : (stat & ~0x04));
        break;
    }
    case DMA_ADR:
        WriteOamDma(value);
        break;
    case KEY1_ADR:
        // A program can set just the request bit for a speed switch; the other bits keep their
        // stored state.
        reg = static_cast<std::uint8_t>((reg & 0xFE) | (value & 1));
        break;
    case FF50_ADR:
        m_dmgBoostrap = 1;
        break;
    case HDMA5_ADR:
        WriteHdma5(value);
        break;
    case BG_PLT_DAT_ADR:
        WritePaletteData(BG_PLT_IDX_OFS, m_bgPalettes, 0, value);
        break;
    case OAM_PLT_DAT_ADR:
        WritePaletteData(OAM_PLT_IDX_OFS, m_oamPalettes, 32, value);
        break;
    case FF6C_ADR:
        reg = static_cast<std::uint8_t>(value | 0xFE);
        break;
    case FF75_ADR:
        reg = static_cast<std::uint8_t>(value | 0x8F);
        break;
    default:
        reg = static_cast<std::uint8_t>(value);
        break;
    }
}

// The 160 bytes of OAM are replaced at once, without clock cost.
void Gameboy::WriteOamDma(int value)
{
    const int source = value << 8;
    // Sources in C000-CFFF are copied in one block. It cannot run past the bank, since the highest
    // source is CF00 and the transfer is 160 bytes long.
    if (value >= 0xC0 && value <= 0xCF) {
        std::memcpy(m_memData.data(), m_ram0.data() + (source - 0xC000), OAMRAM_SIZE);
        return;
    }
    // Any other source is read through the bus, so that ROM banking, save RAM and the title hooks
    // apply.
    for (int i = 0; i < OAMRAM_SIZE; ++i) m_memData[OAMRAM_OFS + i] = static_cast<std::uint8_t>(Mem_getByte(source + i));
}

void Gameboy::WriteHdma5(int value)
{
    // The low four bits of both addresses are dropped, so transfers start on 16-byte borders, and
    // the destination is forced to lie in 8000-9FF0.
    m_hdmaSrcAdr = (m_memData[HDMA1_OFS] << 8) | (m_memData[HDMA2_OFS] & 0xF0);
    m_hdmaDstAdr = 0x8000 | ((m_memData[HDMA3_OFS] & 0x1F) << 8) | (m_memData[HDMA4_OFS] & 0xF0);
    // The low seven bits hold the number of 16-byte blocks minus one: 0x83 asks for 64 bytes,
    // spread over four HBlanks because bit 7 is set.
    m_hdmaLength = ((value & 0x7F) + 1) * 16;
    if (value & 0x80) {
        // HBlank transfer: 16 bytes per HBlank from now on.
        m_memData[HDMA5_OFS] = static_cast<std::uint8_t>(value & 0x7F);
        return;
    }
    for (int i = 0; i < m_hdmaLength; ++i) {
        Mem_setByte(m_hdmaDstAdr & 0xFFFF, Mem_getByte(m_hdmaSrcAdr));
        m_hdmaSrcAdr = (m_hdmaSrcAdr + 1) & 0xFFFF;  // the source wraps at 16 bits
        ++m_hdmaDstAdr;
    }
    // A zero length keeps Mem_HdmaHBlankTick from carrying on with a transfer that is already
    // complete.
    m_hdmaLength = 0;
    m_memData[HDMA5_OFS] = 0xFF;
}

void Gameboy::Mem_HdmaHBlankTick()
{
    // A length of zero means no transfer is active, so this may be called at every HBlank.
    if (m_hdmaLength <= 0) return;
    for (int i = 0; i < 16; ++i) {
        Mem_setByte(m_hdmaDstAdr & 0xFFFF, Mem_getByte(m_hdmaSrcAdr & 0xFFFF));
        m_hdmaSrcAdr = (m_hdmaSrcAdr + 1) & 0xFFFF;
        ++m_hdmaDstAdr;
    }
    m_hdmaLength -= 16;
    if (m_hdmaLength <= 0) {
        m_hdmaLength = 0;
        m_memData[HDMA5_OFS] = 0xFF;
    } else {
        // The register shows the remaining blocks minus one. A transfer of 64 bytes reads 3 at the
        // start, then 2, 1 and 0, and finally 0xFF when done.
        m_memData[HDMA5_OFS] = static_cast<std::uint8_t>(m_hdmaLength / 16 - 1);
    }
}

// Red is in the lowest five bits, then green, then blue; bit 15 is not used. Dividing by 31 maps
// the full range onto 0 to 1, so 0x7FFF is white.
Color Gameboy::PaletteEntryColor(int v, float alpha)
{
    return Color{static_cast<float>(v & 0x1F) / 31.0f, static_cast<float>((v >> 5) & 0x1F) / 31.0f,
                 static_cast<float>((v >> 10) & 0x1F) / 31.0f, alpha};
}

void Gameboy::SetPaletteColor(std::vector<std::uint16_t>& palettes, int entry, int colorIndex)
{
    Color& c = m_palColor[colorIndex];
    c = PaletteEntryColor(palettes[entry], c.a);
}

void Gameboy::WritePaletteData(int indexOfs, std::vector<std::uint16_t>& palettes, int colorBase, int value)
{
    const int i = m_memData[indexOfs];
    const int e = (i >> 1) & 0x1F;
    const int entry = palettes[e];
    // One write replaces half of the 16-bit entry and keeps the other half. The colour is
    // recomputed after each byte, so between the two writes it shows a mix of old and new.
    palettes[e] = static_cast<std::uint16_t>((i & 1) ? ((entry & 0x00FF) | (value << 8)) : ((entry & 0xFF00) | value));
    SetPaletteColor(palettes, e, colorBase + e);
    // With bit 7 set the index advances by one and wraps within its 64 bytes: 0xBF is followed by
    // 0x80.
    if (i & 0x80) m_memData[indexOfs] = static_cast<std::uint8_t>(((i + 1) & 0x3F) | 0x80);
}

// ---- 16-bit accesses ----------------------------------------------------------
// Where both bytes lie in one array they are taken straight from it, without
// hooks or special reads; elsewhere they are two byte accesses.

std::uint16_t Gameboy::Mem_getUShort(int address)
{
    address &= 0xFFFF;
    int a = address;
    if (a >= 0xE000 && a < 0xFE00) a -= 0x2000;
    const auto pair = [](const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); };
    // The limit is 3FFF, not 4000, because the second byte must lie in the same page. A read at
    // 3FFF crosses into the next bank and falls through to the two byte reads at the end, and the
    // other ranges stop one short for the same reason.
    if (a < 0x3FFF) return pair(m_romPage0 + a);
    if (a >= 0x4000 && a < 0x7FFF) return pair(m_romPage1 + (a - 0x4000));
    if (a >= 0x8000 && a < 0x9FFF) return pair(m_vram0.data() + (a - 0x8000));
    if (a >= 0xA000 && a < 0xBFFF) return SaveRamReadUShort(a);
    if (a >= 0xC000 && a < 0xCFFF) return pair(m_ram0.data() + (a - 0xC000));
    if (a >= 0xD000 && a < 0xDFFF) return pair(m_ram1.data() + (a - 0xD000));
    if (a >= 0xFF80 && a <= 0xFFFD) return pair(m_memData.data() + (a - m_memDataTop));
    return static_cast<std::uint16_t>(Mem_getByte(a) | (Mem_getByte((a + 1) & 0xFFFF) << 8));
}

void Gameboy::Mem_setUShort(int address, std::uint8_t valH, std::uint8_t valL)
{
    address &= 0xFFFF;
    int a = address;
    if (a >= 0xE000 && a < 0xFE00) a -= 0x2000;
    const auto store = [valH, valL](std::uint8_t* p) {
        p[0] = valL;
        p[1] = valH;
    };
    if (a >= 0x8000 && a < 0x9FFF) {
        store(m_vram0.data() + (a - 0x8000));
    } else if (a >= 0xA000 && a < 0xBFFF) {
        SaveRamWriteUShort(a, valH, valL);
    } else if (a >= 0xC000 && a < 0xCFFF) {
        store(m_ram0.data() + (a - 0xC000));
    } else if (a >= 0xD000 && a < 0xDFFF) {
        store(m_ram1.data() + (a - 0xD000));
    } else if ((a >= 0xFF30 && a <= 0xFF3E) || (a >= 0xFF80 && a <= 0xFFFD)) {
        store(m_memData.data() + (a - m_memDataTop));  // no handler, no request hook
    } else {
        // The low byte is written first. The order matters where writes have effects, as with
        // MbcWrite or the I/O handlers.
        Mem_setByte(a, valL);
        Mem_setByte((a + 1) & 0xFFFF, valH);
    }
}

void Gameboy::Mem_setUShort(int address, std::uint16_t value)
{
    Mem_setUShort(address, static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value & 0xFF));
}

std::uint16_t Gameboy::Mem_getHandler(InterruptType type)
{
    switch (type) {
    case InterruptType::VBlank: return 0x40;
    case InterruptType::LCDC: return 0x48;
    case InterruptType::Timer: return 0x50;
    case InterruptType::Serial: return 0x58;
    case InterruptType::P10_13: return 0x60;
    default: return 0;
    }
}

// ---- OAM corruption -------------------------------------------------------------

void Gameboy::handleSpriteBug(CorruptionType type)
{
    const bool lcdOn = (m_memData[LCDC_OFS] & 0x80) != 0;
    const bool oamSearch = (m_memData[STAT_OFS] & 0x03) == 2;
    // The tick limit bounds the corruption to OAM: at 78, corruptOam gets b = 152, and its
    // furthest write, at b + 2 with six bytes, ends at offset 159.
    if (lcdOn && oamSearch && ticksInLine <= 78) corruptOam(type, ticksInLine);
}

// Despite its name, lineNumber receives the tick within the line. Each group of four ticks stands
// for one 8-byte row, and b is the offset of the current row: tick 12 gives t = 13 and b = 24.
void Gameboy::corruptOam(CorruptionType type, int lineNumber)
{
    const int t = lineNumber + 1;
    const int b = 8 * (t / 4);
    switch (type) {
    case CorruptionType::INC_DEC:
        if (t < 4) return;
        copyValues(b - 6, b + 2, 6);
        break;
    case CorruptionType::POP_1:
    case CorruptionType::LD_HL:
        // The early returns keep the offsets from going below zero: at t = 12, b is 24 and the
        // lowest target, b - 24, is the first byte of OAM.
        if (t < 12) return;
        copyValues(b - 14, b - 22, 8);
        copyValues(b - 8, b - 24, 2);
        // This must follow the first copy, since it passes on the bytes that copy has just placed
        // at b - 22.
        copyValues(b - 22, b - 6, 6);
        break;
    case CorruptionType::POP_2:
        if (t < 16) return;
        copyValues(b - 32, b - 8, 8);
        break;
    case CorruptionType::PUSH_1:
        if (t < 12) return;
        copyValues(b - 22, b - 14, 8);
        // The source here was overwritten by the line above, so bytes from b - 22 end up in both
        // later rows.
        copyValues(b - 14, b + 2, 6);
        break;
    case CorruptionType::PUSH_2:
        if (t < 16) return;
        copyValues(b - 22, b - 14, 8);
        break;
    case CorruptionType::Unknown:
        break;
    }
}

// Offsets count from m_memDataTop, the start of OAM, and the bytes travel over the bus, so stores
// pass through StoreRequestHook like any other.
void Gameboy::copyValues(int from, int to, int length)
{
    for (int k = length - 1; k >= 0; --k)
        Mem_setByte((m_memDataTop + to + k) & 0xFFFF, Mem_getByte((m_memDataTop + from + k) & 0xFFFF) % 255);
}

}  // namespace GBE
