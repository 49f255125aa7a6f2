// The cartridge header and the bank controllers (MBC1, MBC2, MBC3 without the
// clock, MBC5) with their cartridge RAM.
#include <algorithm>

#include "core/Gameboy.h"

namespace GBE {
namespace {

using CT = Gameboy::CartridgeType;

// Counts 16 KiB banks: code 0x05 gives 64 banks, or 1 MiB. An unknown code gives 0, which
// calcMbc1RomOffset takes as "size unknown" and then leaves the bank number unwrapped.
int RomBanksFromCode(int code)
{
    switch (code) {
    case 0x00: return 2;
    case 0x01: return 4;
    case 0x02: return 8;
    case 0x03: return 16;
    case 0x04: return 32;
    case 0x05: return 64;
    case 0x06: return 128;
    case 0x07: return 256;
    case 0x52: return 72;
    case 0x53: return 80;
    case 0x54: return 96;
    default: return 0;
    }
}

// Counts 8 KiB banks. Codes 0x01 and 0x02 both give one full bank, and 0 stands for no RAM as well
// as for an unknown code.
int RamBanksFromCode(int code)
{
    switch (code) {
    case 0x01: return 1;
    case 0x02: return 1;
    case 0x03: return 4;
    case 0x04: return 16;
    default: return 0;
    }
}

bool In(CT t, std::initializer_list<CT> set) { return std::find(set.begin(), set.end(), t) != set.end(); }

// Compares enumerator values, both ends included, so it relies on the declaration order of
// CartridgeType: each controller family must stay contiguous, and a type inserted inside a family
// joins it.
bool InRange(CT t, CT first, CT last)
{
    return static_cast<int>(t) >= static_cast<int>(first) && static_cast<int>(t) <= static_cast<int>(last);
}

}  // namespace

// ---- Type codes ---------------------------------------------------------------

Gameboy::CartridgeType GBE_Gameboy_CartridgeType::getById(int id)
{
    switch (id) {
    case 0x01: return CT::ROM_MBC1;
    case 0x02: return CT::ROM_MBC1_RAM;
    case 0x03: return CT::ROM_MBC1_RAM_BATTERY;
    case 0x05: return CT::ROM_MBC2;
    case 0x06: return CT::ROM_MBC2_BATTERY;
    case 0x08: return CT::ROM_RAM;
    case 0x09: return CT::ROM_RAM_BATTERY;
    case 0x0B: return CT::ROM_MMM01;
    case 0x0C: return CT::ROM_MMM01_SRAM;
    case 0x0D: return CT::ROM_MMM01_SRAM_BATTERY;
    case 0x0F: return CT::ROM_MBC3_TIMER_BATTERY;
    case 0x10: return CT::ROM_MBC3_TIMER_RAM_BATTERY;
    case 0x11: return CT::ROM_MBC3;
    case 0x12: return CT::ROM_MBC3_RAM;
    case 0x13: return CT::ROM_MBC3_RAM_BATTERY;
    case 0x19: return CT::ROM_MBC5;
    case 0x1A: return CT::ROM_MBC5_RAM;
    case 0x1B: return CT::ROM_MBC5_RAM_BATTERY;
    case 0x1C: return CT::ROM_MBC5_RUMBLE;
    case 0x1D: return CT::ROM_MBC5_RUMBLE_SRAM;
    case 0x1E: return CT::ROM_MBC5_RUMBLE_SRAM_BATTERY;
    // Id 0x00 and every id not listed above are treated as a plain ROM cartridge.
    default: return CT::ROM;
    }
}

bool GBE_Gameboy_CartridgeType::isMbc1(CartridgeType t) { return InRange(t, CT::ROM_MBC1, CT::ROM_MBC1_RAM_BATTERY); }
bool GBE_Gameboy_CartridgeType::isMbc2(CartridgeType t) { return InRange(t, CT::ROM_MBC2, CT::ROM_MBC2_BATTERY); }
bool GBE_Gameboy_CartridgeType::isMbc3(CartridgeType t)
{
    return InRange(t, CT::ROM_MBC3_TIMER_BATTERY, CT::ROM_MBC3_RAM_BATTERY);
}
bool GBE_Gameboy_CartridgeType::isMbc5(CartridgeType t)
{
    return InRange(t, CT::ROM_MBC5, CT::ROM_MBC5_RUMBLE_SRAM_BATTERY);
}
// ReadCartridgeHeader uses this to correct a RAM bank count of 0. The MBC2 types are not listed
// because their 512 bytes are allocated without regard to that count.
bool GBE_Gameboy_CartridgeType::isRam(CartridgeType t)
{
    return In(t, {CT::ROM_MBC1_RAM, CT::ROM_MBC1_RAM_BATTERY, CT::ROM_RAM, CT::ROM_RAM_BATTERY,
                  CT::ROM_MBC3_TIMER_RAM_BATTERY, CT::ROM_MBC3_RAM, CT::ROM_MBC3_RAM_BATTERY, CT::ROM_MBC5_RAM,
                  CT::ROM_MBC5_RAM_BATTERY});
}
bool GBE_Gameboy_CartridgeType::isBattery(CartridgeType t)
{
    return In(t, {CT::ROM_MBC1_RAM_BATTERY, CT::ROM_MBC2_BATTERY, CT::ROM_RAM_BATTERY, CT::ROM_MMM01_SRAM_BATTERY,
                  CT::ROM_MBC3_TIMER_BATTERY, CT::ROM_MBC3_TIMER_RAM_BATTERY, CT::ROM_MBC3_RAM_BATTERY,
                  CT::ROM_MBC5_RAM_BATTERY, CT::ROM_MBC5_RUMBLE_SRAM_BATTERY});
}
bool GBE_Gameboy_CartridgeType::isMmm01(CartridgeType t)
{
    return InRange(t, CT::ROM_MMM01, CT::ROM_MMM01_SRAM_BATTERY);
}
bool GBE_Gameboy_CartridgeType::isSram(CartridgeType t)
{
    return In(t, {CT::ROM_MMM01_SRAM, CT::ROM_MMM01_SRAM_BATTERY, CT::ROM_MBC3_TIMER_RAM_BATTERY,
                  CT::ROM_MBC5_RUMBLE_SRAM, CT::ROM_MBC5_RUMBLE_SRAM_BATTERY});
}
bool GBE_Gameboy_CartridgeType::isTimer(CartridgeType t)
{
    return In(t, {CT::ROM_MBC3_TIMER_BATTERY, CT::ROM_MBC3_TIMER_RAM_BATTERY});
}
bool GBE_Gameboy_CartridgeType::isRumble(CartridgeType t)
{
    return InRange(t, CT::ROM_MBC5_RUMBLE, CT::ROM_MBC5_RUMBLE_SRAM_BATTERY);
}

// ---- Header -----------------------------------------------------------------

void Gameboy::ReadCartridgeHeader()
{
    using Types = GBE_Gameboy_CartridgeType;

    // Power-on state of the controller. m_romBank and m_romBank4000Add must agree: bank 1 at
    // 0x4000 bytes into the image.
    m_romMemoryMode = 0;
    m_romBank = 1;
    m_romRamWE = false;
    m_romBank0000Add = 0;
    m_romBank4000Add = 0x4000;
    m_ramBankAdd = 0;
    m_saveRamBank = 0;

    // Create takes no image shorter than the header.
    const CartridgeType type = Types::getById(m_romData[0x147]);

    // Header bytes are character codes 0-255; kept as UTF-8.
    m_romTitle.clear();
    // At most 15 characters, ending early at a zero byte. Address 0x143 is left out because it
    // holds the Game Boy Color flag on later cartridges.
    for (std::size_t a = 0x134; a <= 0x142 && m_romData[a] != 0; ++a) {
        const unsigned c = m_romData[a];
        if (c < 0x80) {
            m_romTitle += static_cast<char>(c);
        } else {
            // Codes from 0x80 up take two UTF-8 bytes: 0xE9 becomes 0xC3 (0xC0 | 3) followed by
            // 0xA9 (0x80 | 0x29).
            m_romTitle += static_cast<char>(0xC0 | (c >> 6));
            m_romTitle += static_cast<char>(0x80 | (c & 0x3F));
        }
    }

    m_romBanks = RomBanksFromCode(m_romData[0x148]);
    m_ramBanks = RamBanksFromCode(m_romData[0x149]);
    // The type byte outranks the size byte: a cartridge declared with RAM but sized 0 still gets
    // one bank. This has to come before the allocations below, which use the count.
    if (m_ramBanks == 0 && Types::isRam(type)) m_ramBanks = 1;

    m_saveRam.clear();
    // Stays Rom for every type that none of the tests below match; MbcWrite then ignores register
    // writes and cartridge RAM reads give 0.
    m_romType = RomType::Rom;
    if (Types::isMbc1(type)) {
        m_romType = RomType::Mbc1;
        // With a bank count of 0 the array is empty, so the bounds checks in SaveRamAt and
        // SaveRamStore answer every access.
        m_saveRam.assign(static_cast<std::size_t>(m_ramBanks) * 0x2000, 0xFF);
    } else if (Types::isMbc2(type)) {
        m_romType = RomType::Mbc2;
        m_saveRam.assign(512, 0xFF);
    } else if (Types::isMbc3(type) || Types::isMbc5(type)) {
        m_romType = Types::isMbc3(type) ? RomType::Mbc3 : RomType::Mbc5;
        // At least one bank is allocated here even when the header declares none, while m_ramBanks
        // itself stays 0.
        m_saveRam.assign(static_cast<std::size_t>(m_ramBanks == 0 ? 1 : m_ramBanks) * 0x2000, 0xFF);
    }
    // The battery flag plays no part: every cartridge RAM is handed to the host alike.
    (void)Types::isBattery(type);
}

// ---- Controller registers -------------------------------------------------------

void Gameboy::MbcWrite(int address, int value)
{
    // Writes into the ROM area do not change the image; the address range picks a controller
    // register. Each change of m_romBank4000Add is followed by UpdateRomPages. RAM bank changes
    // need no such call, since the SaveRam methods add m_ramBankAdd on every access.
    switch (m_romType) {
    case RomType::Mbc1:
        if (address < 0x2000) {
            m_romRamWE = (value & 0x0F) == 0x0A;
        } else if (address < 0x4000) {
            // Replaces the low five bits and keeps bits 5-6: with m_romBank at 0x21, writing 0x05
            // gives 0x25.
            m_romBank = (m_romBank & 0x60) | (value & 0x1F);
            calcMbc1RomOffset();
        } else if (address < 0x6000) {
            // One two-bit register with two uses: in mode 1 it selects the RAM bank, in mode 0 it
            // supplies bits 5-6 of the ROM bank, so a value of 2 sets 0x40.
            if (m_romMemoryMode == 1) m_saveRamBank = value & 3;
            else m_romBank = (m_romBank & 0x1F) | ((value & 3) << 5);
            calcMbc1RomOffset();
        } else {
            m_romMemoryMode = value & 1;
            // The mode decides how the stored bank numbers are read, so both offsets are
            // recomputed even though neither number changed.
            calcMbc1RomOffset();
        }
        break;
    case RomType::Mbc2:
        // Address bit 8 tells the RAM enable (clear) from the ROM bank (set).
        if (address < 0x2000) {
            if ((address & 0x100) == 0) m_romRamWE = (value & 0x0A) != 0;
        } else if (address < 0x4000) {
            if (address & 0x100) {
                m_romBank = value & 0x0F;
                m_romBank4000Add = m_romBank * 0x4000;
                UpdateRomPages();
            }
        }
        break;
    case RomType::Mbc3:
        if (address < 0x2000) {
            m_romRamWE = (value & 0x0A) != 0;
        } else if (address < 0x4000) {
            m_romBank = value & 0x7F;
            m_romBank4000Add = m_romBank * 0x4000;
            UpdateRomPages();
        } else if (address < 0x6000) {
            // Values 0-3 give offsets 0 to 0x6000. A value of 8 gives 0x10000, which the SaveRam
            // methods recognise by their test against 0x8000.
            m_ramBankAdd = value * 0x2000;  // 0x8000 and more: no RAM mapped
        }
        break;
    case RomType::Mbc5:
        if (address < 0x2000) {
            m_romRamWE = (value & 0x0A) != 0;
        } else if (address < 0x3000) {
            // The bank number has nine bits, written in two parts, and each write keeps the other
            // part. Writing 0x34 here and 1 to the next register selects bank 0x134, at offset
            // 0x4D0000.
            m_romBank = (m_romBank & 0x100) | value;
            m_romBank4000Add = m_romBank * 0x4000;
            UpdateRomPages();
        } else if (address < 0x4000) {
            m_romBank = (m_romBank & 0xFF) | ((value & 1) << 8);
            m_romBank4000Add = m_romBank * 0x4000;
            UpdateRomPages();
        } else if (address < 0x6000) {
            const int n = value & 0x0F;
            // A bank number beyond the RAM present is ignored, and the previous bank stays
            // selected.
            if (n < m_ramBanks) m_ramBankAdd = n * 0x2000;
        }
        break;
    case RomType::Rom:
        break;
    }
}

// Derives both MBC1 offsets from the raw register values. m_romBank and m_saveRamBank are never
// altered here, so switching the mode back restores the earlier mapping.
void Gameboy::calcMbc1RomOffset()
{
    int bank = 0;
    if (m_romMemoryMode == 1) {
        // Wraps to the RAM present: selecting bank 3 with one bank gives bank 0. The test for 0
        // avoids a division by zero.
        m_ramBankAdd = (m_ramBanks != 0 ? m_saveRamBank % m_ramBanks : m_saveRamBank) * 0x2000;
        bank = m_romBank & 0x1F;
    } else {
        // Mode 0 always maps RAM bank 0, whatever m_saveRamBank holds.
        m_ramBankAdd = 0;
        bank = m_romBank;
    }
    // Banks whose low five bits are zero cannot be selected: 0x00 becomes 0x01 and 0x20 becomes
    // 0x21. This runs before the wrap, so 0x20 on a 32-bank image ends at bank 1 (0x21 % 32).
    if ((bank & 0x1F) == 0) bank += 1;
    m_romBank0000Add = 0;
    m_romBank4000Add = (m_romBanks != 0 ? bank % m_romBanks : bank) * 0x4000;
    UpdateRomPages();
}

// ---- Image and cartridge RAM bounds -------------------------------------------
// Offsets are kept exactly as the controllers compute them; reads beyond the
// arrays give 0xFF and writes beyond them are dropped (and do not count as a
// cartridge RAM store).

int Gameboy::RomByte(long offset) const
{
    return offset >= 0 && offset < static_cast<long>(m_romData.size()) ? m_romData[offset] : 0xFF;
}

int Gameboy::SaveRamAt(long index) const
{
    return index >= 0 && index < static_cast<long>(m_saveRam.size()) ? m_saveRam[index] : 0xFF;
}

// Returns whether the byte landed. m_isWriteSaveRam is raised after the bounds check, and also
// when the stored value equals the old one.
bool Gameboy::SaveRamStore(long index, int value)
{
    if (index < 0 || index >= static_cast<long>(m_saveRam.size())) return false;
    m_isWriteSaveRam = true;
    m_saveRam[index] = static_cast<std::uint8_t>(value);
    return true;
}

// Expects addresses from 0xA000 up. Only the MBC1 case looks at m_romRamWE, whereas SaveRamWrite
// requires it for every controller. An unmapped MBC3 bank reads as 0, not 0xFF.
int Gameboy::SaveRamRead(int address)
{
    const long o = address - 0xA000;
    switch (m_romType) {
    case RomType::Mbc1: return m_romRamWE ? SaveRamAt(o + m_ramBankAdd) : 0xFF;
    case RomType::Mbc2: return address >= 0xB000 ? 0xFF : SaveRamAt(o & 0x1FF);  // 512 bytes, mirrored
    case RomType::Mbc3: return m_ramBankAdd >= 0x8000 ? 0 : SaveRamAt(o + m_ramBankAdd);
    case RomType::Mbc5: return SaveRamAt(o + m_ramBankAdd);
    case RomType::Rom: break;
    }
    return 0;
}

void Gameboy::SaveRamWrite(int address, int value)
{
    const long o = address - 0xA000;
    switch (m_romType) {
    case RomType::Mbc1:
    case RomType::Mbc5:
        // The window offset plus the bank offset gives the array index: address 0xA010 with bank 1
        // selected stores at 0x2010.
        if (m_romRamWE) SaveRamStore(o + m_ramBankAdd, value);
        break;
    case RomType::Mbc2:
        if (m_romRamWE) SaveRamStore(o & 0x1FF, value);
        break;
    case RomType::Mbc3:
        if (m_romRamWE && m_ramBankAdd < 0x8000) SaveRamStore(o + m_ramBankAdd, value);
        break;
    case RomType::Rom:
        break;
    }
}

std::uint16_t Gameboy::SaveRamReadUShort(int address)
{
    const long o = address - 0xA000;
    // Little-endian: i0 supplies the low byte and i1 the high byte. Each index is bounds-checked
    // separately, so one half can read 0xFF while the other is real data.
    const auto pair = [this](long i0, long i1) { return static_cast<std::uint16_t>(SaveRamAt(i0) | (SaveRamAt(i1) << 8)); };
    switch (m_romType) {
    case RomType::Mbc1: return m_romRamWE ? pair(o + m_ramBankAdd, o + 1 + m_ramBankAdd) : 0xFFFF;
    // Each index is masked by itself, so a pair starting at the last byte, 0x1FF, takes its high
    // byte from index 0.
    case RomType::Mbc2: return address >= 0xB000 ? 0xFFFF : pair(o & 0x1FF, (o + 1) & 0x1FF);
    case RomType::Mbc3: return m_ramBankAdd >= 0x8000 ? 0 : pair(o + m_ramBankAdd, o + 1 + m_ramBankAdd);
    case RomType::Mbc5: return pair(o + m_ramBankAdd, o + 1 + m_ramBankAdd);
    case RomType::Rom: break;
    }
    return 0;
}

void Gameboy::SaveRamWriteUShort(int address, std::uint8_t valH, std::uint8_t valL)
{
    const long o = address - 0xA000;
    bool enabled = m_romRamWE;
    // These indexes suit the banked controllers; the MBC2 case replaces them, because its RAM has
    // no banks.
    long i0 = o + m_ramBankAdd;
    long i1 = o + 1 + m_ramBankAdd;
    switch (m_romType) {
    case RomType::Mbc1:
    case RomType::Mbc5:
        break;
    case RomType::Mbc2:
        i0 = o & 0x1FF;
        i1 = (o + 1) & 0x1FF;
        break;
    case RomType::Mbc3:
        enabled = enabled && m_ramBankAdd < 0x8000;
        break;
    case RomType::Rom:
        enabled = false;
        break;
    }
    if (!enabled) return;
    // The low byte goes to the lower address, matching SaveRamReadUShort. The two stores are
    // independent, so at the end of the array the first can land while the second is dropped.
    SaveRamStore(i0, valL);
    SaveRamStore(i1, valH);
}

}  // namespace GBE
