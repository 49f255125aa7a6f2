// The titles' hooks into the bus: music and effect request bytes in high RAM,
// the game-clear and loop-off offsets in banked ROM, and the title read
// functions through which banked ROM and work RAM reads pass.
#include "core/Gameboy.h"

namespace GBE {
namespace {

using Kind = Gameboy::eGameKind;

struct RequestBytes {
    int bgm;
    int se;
};

// Music and effect request bytes by title kind; none for Unknown.
RequestBytes RequestBytesOf(Kind kind)
{
    switch (kind) {
    case Kind::Zolt1Jp:
    case Kind::Zolt1Eg: return {0xFFE0, 0xFFE4};
    case Kind::Zolt2Jp:
    case Kind::Zolt2Eg: return {0xFFB0, 0xFFB2};
    case Kind::Zolt3Jp:
    case Kind::Zolt3Eg: return {0xFFBA, 0xFFBC};
    case Kind::Unknown: break;
    }
    return {-1, -1};
}

constexpr int NO_OFFSET = -1;

}  // namespace

// A plain byte store into FE00-FFFF: a store to the title's request byte is
// handed to the host, which answers the byte the game reads back.
int Gameboy::StoreRequestHook(int address, int value)
{
    const RequestBytes bytes = RequestBytesOf(m_gameKind);
    if (address == bytes.se) {
        if (m_sePlayCallback) value = m_sePlayCallback(value);
    } else if (address == bytes.bgm) {
        if (m_bgmPlayCallback) value = m_bgmPlayCallback(value);
    }
    return value & 0xFF;
}

void Gameboy::MemSetByteBgmForced(int value)
{
    const RequestBytes bytes = RequestBytesOf(m_gameKind);
    if (bytes.bgm >= 0) m_memData[bytes.bgm - m_memDataTop] = static_cast<std::uint8_t>(value);
}

// Single-byte data read of 4000-7FFF on a banked cartridge; `romAdr` is the
// offset into the image.
int Gameboy::MemOverlapRom4000(int romAdr)
{
    switch (m_gameKind) {
    case eGameKind::Zolt1Jp: return MemOverlapRom4000_Zolt1Jp(romAdr);
    case eGameKind::Zolt2Jp: return MemOverlapRom4000_Zolt2Jp(romAdr);
    case eGameKind::Zolt3Jp: return MemOverlapRom4000_Zolt3Jp(romAdr);
    case eGameKind::Zolt1Eg: return MemOverlapRom4000_Zolt1Eg(romAdr);
    case eGameKind::Zolt2Eg: return MemOverlapRom4000_Zolt2Eg(romAdr);
    case eGameKind::Zolt3Eg: return MemOverlapRom4000_Zolt3Eg(romAdr);
    case eGameKind::Unknown: break;
    }
    return RomByte(romAdr);
}

// The event offsets, tested before anything else a title read does. Every
// callback is skipped while it is unset. Returns whether the game-clear
// offset was read.
bool Gameboy::TitleEventChecks(int romAdr, long gameClearOffset, long loopOffOffset)
{
    if (romAdr == loopOffOffset && m_bgmLoopOffCallback) m_bgmLoopOffCallback();
    if (romAdr == gameClearOffset) {
        if (m_gameClearCallback) m_gameClearCallback();
        return true;
    }
    return false;
}

// Each title function: event offsets, then the title's text overlays (none are
// held yet, so the cartridge byte is returned).

int Gameboy::MemOverlapRom4000_Zolt1Jp(int romAdr)
{
    if (TitleEventChecks(romAdr, 0x16298, NO_OFFSET)) return RomByte(romAdr);  // read at once, no overlay
    return RomByte(romAdr);
}

int Gameboy::MemOverlapRom4000_Zolt2Jp(int romAdr)
{
    TitleEventChecks(romAdr, 0x2B818, NO_OFFSET);
    return RomByte(romAdr);
}

int Gameboy::MemOverlapRom4000_Zolt3Jp(int romAdr)
{
    TitleEventChecks(romAdr, 0x27282, 0x27200);
    return RomByte(romAdr);
}

int Gameboy::MemOverlapRom4000_Zolt1Eg(int romAdr)
{
    TitleEventChecks(romAdr, 0x1621A, NO_OFFSET);
    return RomByte(romAdr);
}

int Gameboy::MemOverlapRom4000_Zolt2Eg(int romAdr)
{
    TitleEventChecks(romAdr, 0x3D945, NO_OFFSET);
    return RomByte(romAdr);
}

int Gameboy::MemOverlapRom4000_Zolt3Eg(int romAdr)
{
    TitleEventChecks(romAdr, 0x3BC94, 0x3BC47);
    return RomByte(romAdr);
}

// Work RAM D000-DFFF read for the first titles (offset from D000); no byte is
// corrected yet.
int Gameboy::MemOverlapRam1_Zolt1Jp(int adr) { return m_ram1[adr & 0xFFF]; }

// The first titles' item restore after every frame: nothing is restored yet.
void Gameboy::UpdateZolt1Eraser99() {}

}  // namespace GBE
