// The titles' hooks into the bus: music and effect request bytes in high RAM,
// the game-clear and loop-off offsets in banked ROM, the title read functions
// with the first titles' zone flags and the text overlays, the first titles'
// work-RAM read fix and their item restore after every frame.
#include <algorithm>

#include "core/Gameboy.h"

namespace GBE {
namespace {

constexpr int NO_OFFSET = -1;
// The largest ROM offset a bank controller can map, plus one (MBC5: 512 banks).
constexpr long ROM_OFFSET_LIMIT = 0x800000;

}  // namespace

// What each title's read function looks at, all as offsets into the image,
// and the title's music and effect request bytes.
struct Gameboy::TitlePatches {
    long gameClear;
    long loopOff;
    bool clearReadsCartridge;  // the game-clear read returns the cartridge byte at once
    long zoneClear[2];         // reads that clear the zone and item-seen flags
    long zoneSet;              // the read that sets the zone flag
    int overlayEndPc;          // an overlay ends at its last byte only with this PC (-1: any PC)

    static const TitlePatches Qrn1, Qrn2, Qrn3, Wtb1, Wtb2, Wtb3;
    // None for Unknown.
    static const TitlePatches* Of(eGameKind kind);

    struct RequestBytes {
        int bgm;
        int se;
    };
    // Music and effect request bytes by title kind; none (-1) for Unknown.
    static RequestBytes RequestBytesOf(eGameKind kind);
};

// clang-format off
const Gameboy::TitlePatches Gameboy::TitlePatches::Qrn1{0x16298, NO_OFFSET, true,  {0x150DC, 0x17788}, 0x178A8, -1};
const Gameboy::TitlePatches Gameboy::TitlePatches::Qrn2{0x2B818, NO_OFFSET, false, {NO_OFFSET, NO_OFFSET}, NO_OFFSET, -1};
const Gameboy::TitlePatches Gameboy::TitlePatches::Qrn3{0x27282, 0x27200,   false, {NO_OFFSET, NO_OFFSET}, NO_OFFSET, 0x32FB};
const Gameboy::TitlePatches Gameboy::TitlePatches::Wtb1{0x1621A, NO_OFFSET, false, {0x1512F, 0x17756}, 0x178AF, -1};
const Gameboy::TitlePatches Gameboy::TitlePatches::Wtb2{0x3D945, NO_OFFSET, false, {NO_OFFSET, NO_OFFSET}, NO_OFFSET, -1};
const Gameboy::TitlePatches Gameboy::TitlePatches::Wtb3{0x3BC94, 0x3BC47,   false, {NO_OFFSET, NO_OFFSET}, NO_OFFSET, 0x3215};
// clang-format on

const Gameboy::TitlePatches* Gameboy::TitlePatches::Of(eGameKind kind)
{
    switch (kind) {
    case eGameKind::Zolt1Jp: return &Qrn1;
    case eGameKind::Zolt2Jp: return &Qrn2;
    case eGameKind::Zolt3Jp: return &Qrn3;
    case eGameKind::Zolt1Eg: return &Wtb1;
    case eGameKind::Zolt2Eg: return &Wtb2;
    case eGameKind::Zolt3Eg: return &Wtb3;
    case eGameKind::Unknown: break;
    }
    return nullptr;
}

Gameboy::TitlePatches::RequestBytes Gameboy::TitlePatches::RequestBytesOf(eGameKind kind)
{
    switch (kind) {
    case eGameKind::Zolt1Jp:
    case eGameKind::Zolt1Eg: return {0xFFE0, 0xFFE4};
    case eGameKind::Zolt2Jp:
    case eGameKind::Zolt2Eg: return {0xFFB0, 0xFFB2};
    case eGameKind::Zolt3Jp:
    case eGameKind::Zolt3Eg: return {0xFFBA, 0xFFBC};
    case eGameKind::Unknown: break;
    }
    return {-1, -1};
}

// ---- Request bytes ------------------------------------------------------------

// A plain byte store into FE00-FFFF: a store to the title's request byte is
// handed to the host, which answers the byte the game reads back.
int Gameboy::StoreRequestHook(int address, int value)
{
    const TitlePatches::RequestBytes bytes = TitlePatches::RequestBytesOf(m_gameKind);
    if (address == bytes.se) {
        if (m_sePlayCallback) value = m_sePlayCallback(value);
    } else if (address == bytes.bgm) {
        if (m_bgmPlayCallback) value = m_bgmPlayCallback(value);
    }
    return value & 0xFF;
}

void Gameboy::MemSetByteBgmForced(int value)
{
    const TitlePatches::RequestBytes bytes = TitlePatches::RequestBytesOf(m_gameKind);
    if (bytes.bgm >= 0) m_memData[bytes.bgm - m_memDataTop] = static_cast<std::uint8_t>(value);
}

// ---- Banked ROM reads -----------------------------------------------------------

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

int Gameboy::MemOverlapRom4000_Zolt1Jp(int romAdr) { return TitleRead(romAdr, TitlePatches::Qrn1); }
int Gameboy::MemOverlapRom4000_Zolt2Jp(int romAdr) { return TitleRead(romAdr, TitlePatches::Qrn2); }
int Gameboy::MemOverlapRom4000_Zolt3Jp(int romAdr) { return TitleRead(romAdr, TitlePatches::Qrn3); }
int Gameboy::MemOverlapRom4000_Zolt1Eg(int romAdr) { return TitleRead(romAdr, TitlePatches::Wtb1); }
int Gameboy::MemOverlapRom4000_Zolt2Eg(int romAdr) { return TitleRead(romAdr, TitlePatches::Wtb2); }
int Gameboy::MemOverlapRom4000_Zolt3Eg(int romAdr) { return TitleRead(romAdr, TitlePatches::Wtb3); }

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

// A title read: events, then the zone flag, then the text overlays.
int Gameboy::TitleRead(int romAdr, const TitlePatches& title)
{
    if (TitleEventChecks(romAdr, title.gameClear, title.loopOff) && title.clearReadsCartridge) return RomByte(romAdr);
    if (romAdr == title.zoneClear[0] || romAdr == title.zoneClear[1]) m_extParam &= ~3;
    else if (romAdr == title.zoneSet) m_extParam |= 1;
    return OverlayRead(romAdr, title.overlayEndPc);
}

// Active overlays answer first (the first one covering the offset, removed at
// its last byte); else an entry starting here is activated; else the cartridge
// byte. An overlay is entered only through its first offset.
int Gameboy::OverlayRead(int romAdr, int lastBytePc)
{
    for (auto it = m_overlapMsgs.begin(); it != m_overlapMsgs.end(); ++it) {
        const MsgOverlap& o = **it;
        if (romAdr < o.m_dataAdr || romAdr > o.m_dataAdrE) continue;
        const int value = (*o.m_msgAdr)[static_cast<std::size_t>(romAdr - o.m_dataAdr)];
        if (romAdr == o.m_dataAdrE && (lastBytePc < 0 || m_regPC == lastBytePc)) m_overlapMsgs.erase(it);
        return value;
    }
    for (const MsgOverlap& o : m_msgOverlapTable) {
        if (o.m_dataAdr != romAdr) continue;
        if (o.m_mode != 0 && !PartyTestHolds()) continue;
        m_overlapMsgs.push_back(&o);
        return (*o.m_msgAdr)[0];
    }
    return RomByte(romAdr);
}

// Mode-1 entries: the first titles test for an empty member slot (a member
// record starting with FF), the second titles for a zero among four party
// bytes. The third titles never use them.
bool Gameboy::PartyTestHolds() const
{
    const auto ram = [this](int address) { return m_ram0[static_cast<std::size_t>(address - 0xC000)]; };
    switch (m_gameKind) {
    case eGameKind::Zolt1Jp:
    case eGameKind::Zolt1Eg:
        return ram(0xCC00) == 0xFF || ram(0xCC1F) == 0xFF || ram(0xCC3E) == 0xFF || ram(0xCC5D) == 0xFF;
    case eGameKind::Zolt2Jp:
    case eGameKind::Zolt2Eg:
        return ram(0xC2F4) == 0 || ram(0xC2DE) == 0 || ram(0xC2DC) == 0 || ram(0xC2DA) == 0;
    default:
        return false;
    }
}

// ---- Overlay table --------------------------------------------------------------

bool Gameboy::MsgOverlap::IsWellFormed() const
{
    return m_dataAdr >= 0 && m_dataAdr <= m_dataAdrE && m_dataAdrE < ROM_OFFSET_LIMIT && m_msgAdr &&
           m_msgAdr->size() == static_cast<std::size_t>(m_dataAdrE - m_dataAdr) + 1 && (m_mode == 0 || m_mode == 1);
}

bool Gameboy::SetMsgOverlapTable(MsgOverlapTable table)
{
    m_overlapMsgs.clear();
    const bool ok = std::all_of(table.begin(), table.end(), [](const MsgOverlap& o) { return o.IsWellFormed(); });
    m_msgOverlapTable = ok ? std::move(table) : MsgOverlapTable{};
    // No entry can be active twice, so the active list never outgrows the
    // table and reading text never allocates.
    m_overlapMsgs.reserve(m_msgOverlapTable.size());
    UpdateTitleHookPages();
    UpdateMemoryPages();
    return ok;
}

void Gameboy::UpdateTitleHookPages()
{
    m_titleHookPages.clear();
    const TitlePatches* title = TitlePatches::Of(m_gameKind);
    if (title == nullptr) return;
    const auto mark = [this](long first, long last) {
        if (first < 0) return;
        if (static_cast<std::size_t>(last >> 12) >= m_titleHookPages.size())
            m_titleHookPages.resize(static_cast<std::size_t>(last >> 12) + 1, 0);
        for (long page = first >> 12; page <= last >> 12; ++page) m_titleHookPages[static_cast<std::size_t>(page)] = 1;
    };
    for (long offset : {title->gameClear, title->loopOff, title->zoneClear[0], title->zoneClear[1], title->zoneSet})
        mark(offset, offset);
    for (const MsgOverlap& o : m_msgOverlapTable) mark(o.m_dataAdr, o.m_dataAdrE);
}

bool Gameboy::IsTitleHookPage(long romOffset) const
{
    if (romOffset < 0) return false;
    const auto page = static_cast<std::size_t>(romOffset >> 12);
    return page < m_titleHookPages.size() && m_titleHookPages[page] != 0;
}

// ---- Work RAM and the item restore (first titles) ------------------------------

// Work RAM D000-DFFF read (offset from D000) for the first titles: while the
// byte at CCC7 is B5, a few stale values are corrected in RAM as they are read.
int Gameboy::MemOverlapRam1_Zolt1Jp(int adr)
{
    std::uint8_t& byte = m_ram1[static_cast<std::size_t>(adr & 0xFFF)];
    if (m_ram0[0xCCC7 - 0xC000] != 0xB5) return byte;
    switch (0xD000 + (adr & 0xFFF)) {
    case 0xD515:
    case 0xD4D5:
        if (byte == 12) byte = 10;
        break;
    case 0xD28F: case 0xD2CF: case 0xD30F: case 0xD34F: case 0xD38F:
    case 0xD3CF: case 0xD555: case 0xD595: case 0xD5D5: case 0xD615:
        if (byte == 7) byte = 10;
        break;
    case 0xD655:
    case 0xD695:
        if (byte == 7) byte = 12;
        break;
    default:
        break;
    }
    return byte;
}

// After every frame, first titles only: while the zone flag is set and the
// byte at CCC5 is 16 or more, item 17 once seen in the inventory or with a
// party member is put back into the first free inventory slot when it is gone.
void Gameboy::UpdateZolt1Eraser99()
{
    if (!IsZolt1() || (m_extParam & 1) == 0) return;
    const auto ram = [this](int address) -> std::uint8_t& { return m_ram0[static_cast<std::size_t>(address - 0xC000)]; };
    if (ram(0xCCC5) < 16) return;

    constexpr int ITEM = 0x17;
    bool found = false;
    for (int n = 0; n < 8 && !found; ++n) found = ram(0xCC7C + 2 * n) == ITEM;
    for (int k = 0; k < 4 && !found; ++k) {
        if (ram(0xCC00 + 31 * k) == 0xFF) continue;  // empty member slot
        for (int n = 0; n < 8 && !found; ++n) found = ram(0xCC0F + 31 * k + 2 * n) == ITEM;
    }

    if ((m_extParam & 2) == 0) {
        if (found) m_extParam |= 2;
        return;
    }
    if (found) return;
    for (int n = 0; n < 8; ++n) {
        const int slot = 0xCC7C + 2 * n;
        if (ram(slot) == 0xFF && ram(slot + 1) == 0xFF) {
            ram(slot) = ITEM;
            ram(slot + 1) = 0xFE;
            return;
        }
    }
}

}  // namespace GBE
