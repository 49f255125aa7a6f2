// The video unit: LCD on/off at the frame start, LY and the coincidence flag,
// the mode steps with their STAT and VBlank interrupts, the LCDC decode, the
// sprite selection of each line and the composition of a whole line into the
// colour buffer.
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "core/Gameboy.h"

namespace GBE {
namespace {

// kSpread[v]: the eight bits of v as eight bytes of 0 or 1, bit 7 first (in
// memory order), so one tile plane becomes eight pixels with one lookup.
// kSpreadFlipped[v] has bit 0 first, for horizontally flipped sprites.
constexpr std::array<std::uint64_t, 256> MakeSpread(bool flipped)
{
    std::array<std::uint64_t, 256> t{};
    for (int v = 0; v < 256; ++v) {
        std::uint64_t bytes = 0;
        for (int i = 0; i < 8; ++i) {
            const int bit = flipped ? i : 7 - i;
            bytes |= static_cast<std::uint64_t>((v >> bit) & 1) << (8 * i);
        }
        t[v] = bytes;
    }
    return t;
}

constexpr std::array<std::uint64_t, 256> kSpread = MakeSpread(false);
constexpr std::array<std::uint64_t, 256> kSpreadFlipped = MakeSpread(true);

// The eight colour numbers (0-3) of one tile row, left to right, as bytes.
inline std::uint64_t TileRow(const std::array<std::uint64_t, 256>& spread, int low, int high)
{
    return spread[low] | (spread[high] << 1);
}

// Eight bytes at `to`, byte i from bits 8i-8i+7 (the order TileRow builds).
inline void Store8(std::uint8_t* to, std::uint64_t bytes)
{
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(to, &bytes, 8);
    } else {
        for (int i = 0; i < 8; ++i) to[i] = static_cast<std::uint8_t>(bytes >> (8 * i));
    }
}

inline std::uint64_t Load8(const std::uint8_t* from)
{
    std::uint64_t bytes = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&bytes, from, 8);
    } else {
        for (int i = 0; i < 8; ++i) bytes |= static_cast<std::uint64_t>(from[i]) << (8 * i);
    }
    return bytes;
}

// Whether the N bytes at a and b are equal (OAM against the copy the sprite
// selection was worked out from), compared eight at a time.
template <int N>
inline bool SameBytes(const std::uint8_t* a, const std::uint8_t* b)
{
    static_assert(N % 8 == 0);
    std::uint64_t diff = 0;
    for (int i = 0; i < N; i += 8) diff |= Load8(a + i) ^ Load8(b + i);
    return diff == 0;
}

}  // namespace

void Gameboy::GpuInitialize()
{
    OamSearch_Initialize();
    SetMode(Mode::OamSearch);
    for (int i = 0; i < 4; ++i) {
        const std::uint32_t rgb = COLORS[i];
        m_pltColor[i] = Color{static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                              static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
    }
    m_yLine = 0;
}

void Gameboy::SetMode(Mode mode)
{
    m_mode = mode;
    std::uint8_t& stat = m_memData[STAT_OFS];
    stat = static_cast<std::uint8_t>((stat & ~0x03) | static_cast<int>(mode));
}

void Gameboy::UpdateLCDCParam()
{
    const int v = m_memData[LCDC_OFS];
    m_lcdcEnableBgPrio = (v & 0x01) != 0;
    m_lcdcSpriteHeight = (v & 0x04) ? 16 : 8;
    m_lcdcBgMapAdr = (v & 0x08) ? 0x9C00 : 0x9800;
    m_lcdcTileDat = (v & 0x10) ? 0x8000 : 0x9000;
    m_lcdcTileIdSigned = (v & 0x10) == 0;
    m_lcdcIsWindowEnable = (v & 0x20) != 0;
    m_lcdcWndMapAdr = (v & 0x40) ? 0x9C00 : 0x9800;
}

bool Gameboy::LcdUpdate()
{
    if (m_memData[LCDC_OFS] & 0x80) {
        if (!lcdEnabled) {
            m_enableLcd = true;
            lcdEnabled = true;
        }
        return true;
    }
    if (lcdEnabled) disableLcd();
    return false;
}

void Gameboy::disableLcd()
{
    putLyRegister(0);
    ticksInLine = 0;
    SetMode(Mode::HBlank);
    lcdEnabled = false;
    lcdEnabledDelay = -1;
    m_enableLcd = false;
}

void Gameboy::putLyRegister(int val)
{
    m_memData[LY_OFS] = static_cast<std::uint8_t>(val);
    std::uint8_t& stat = m_memData[STAT_OFS];
    stat = static_cast<std::uint8_t>(m_memData[LY_OFS] == m_memData[LYC_OFS] ? (stat | 0x04) : (stat & ~0x04));
}

void Gameboy::requestLycEqualsLyInterrupt()
{
    if (m_memData[LYC_OFS] == m_memData[LY_OFS]) requestLcdcInterrupt(6);
}

void Gameboy::requestLcdcInterrupt(int statBit)
{
    if ((m_memData[STAT_OFS] >> statBit) & 1) Mem_requestInterrupt(InterruptType::LCDC);
}

void Gameboy::SetLcdcY(int ly)
{
    putLyRegister(ly);
    ticksInLine = ly;
    requestLycEqualsLyInterrupt();
}

void Gameboy::OamReadUpdateStart()
{
    SetMode(Mode::OamSearch);
    requestLcdcInterrupt(5);
    OamSearch_Start();
}

void Gameboy::VramUpdateStart()
{
    SetMode(Mode::PixelTransfer);
    PixelTransfer_Start(m_oamSprites);
}

void Gameboy::HBlankUpdateStart()
{
    SetMode(Mode::HBlank);
    requestLcdcInterrupt(3);
}

void Gameboy::VBlankUpdateStart()
{
    SetMode(Mode::VBlank);
    requestLcdcInterrupt(4);
    Mem_requestInterrupt(InterruptType::VBlank);
}

void Gameboy::OamSearch_Initialize()
{
    m_oamSpritePools.fill(SpritePosition{});
    m_oamSprites.fill(nullptr);
}

void Gameboy::OamSearch_Start() { m_oamSprites.fill(nullptr); }

// Sprite selection for the current line: the first ten OAM entries (in OAM
// order) that are on the line and not parked at X = 0 or X >= 168, sorted by
// descending X and, for equal X, descending OAM index, so that drawing them in
// order leaves the smallest X (then the smallest index) on top.
//
// The selection depends only on the OAM bytes, the sprite height and LY, and
// games change OAM about once a frame, so the first ten of every line are
// worked out in one pass over the 40 entries and kept with a copy of the OAM
// and the height they came from; a line whose OAM or height differs from the
// copy starts a new pass.
bool Gameboy::OamSearch_Tick()
{
    const std::uint8_t* oam = m_memData.data() + OAMRAM_OFS;
    const int height = m_lcdcSpriteHeight;
    if (height != m_oamLinesHeight || !SameBytes<OAMRAM_SIZE>(oam, m_oamLinesOam.data())) {
        std::memcpy(m_oamLinesOam.data(), oam, OAMRAM_SIZE);
        m_oamLinesHeight = height;
        for (auto& l : m_oamLines) l.count = 0;
        for (int n = 0; n < 40 && height > 0; ++n) {
            const int y = oam[4 * n];
            const int x = oam[4 * n + 1];
            if (x == 0 || x >= 168) continue;
            // On line LY when y <= LY + 16 < y + height.
            const int last = std::min(y - 16 + height - 1, 255);
            for (int ly = std::max(y - 16, 0); ly <= last; ++ly) {
                OamLine& l = m_oamLines[ly];
                if (l.count < 10) l.index[l.count++] = static_cast<std::uint8_t>(n);
            }
        }
    }

    const OamLine& l = m_oamLines[m_memData[LY_OFS]];
    for (int i = 0; i < l.count; ++i) {
        const int n = l.index[i];
        const std::uint8_t* e = oam + 4 * n;
        m_oamSpritePools[i].Set(n, e[1], e[0], e[2], e[3]);
        m_oamSprites[i] = &m_oamSpritePools[i];
    }
    for (int j = 0; j < l.count; ++j) {
        for (int k = j + 1; k < l.count; ++k) {
            const SpritePosition* a = m_oamSprites[j];
            const SpritePosition* b = m_oamSprites[k];
            if (a->getX() < b->getX() || (a->getX() == b->getX() && a->getIndex() < b->getIndex()))
                std::swap(m_oamSprites[j], m_oamSprites[k]);
        }
    }
    return true;
}

// Composes line LY (background, window, sprites) into m_ptPixelLine and writes
// it, as display colours, into the output buffer at row 143 - m_yLine (the
// buffer holds the bottom line first).
//
// The line is composed in a buffer with spare bytes on either side, so that a
// sprite is always eight whole bytes wide (columns X - 8 to X - 1 are bytes X
// to X + 7) and is merged as one 64-bit word; what lands in the spare bytes is
// not shown. Video RAM offsets are kept inside the 8 KB bank whatever
// the decoded LCDC fields hold, and a sprite's row is kept inside its own tile
// data even when the sprite height changed after the line's sprites were
// selected.
bool Gameboy::PixelTransfer_GbTick()
{
    const std::uint8_t* io = m_memData.data();
    const std::uint8_t* vram = m_vram0.data();
    const int ly = io[LY_OFS];
    const int lcdc = io[LCDC_OFS];
    // Eight spare bytes in front and enough after for any X a record can hold.
    std::array<std::uint8_t, 8 + 256 + 8> padded;
    std::uint8_t* line = padded.data() + 8;
    std::memset(padded.data(), 0, 8);
    std::memset(line + SCREEN_WIDTH, 0, padded.size() - 8 - SCREEN_WIDTH);
    // Room for one partial tile in front of the 160 pixels and one after.
    std::array<std::uint8_t, 8 * 22> row;

    const auto tileRow = [&](int mapAdr, int rowInTile) {
        const int id = vram[(mapAdr - 0x8000) & 0x1FFF];
        const int tile = m_lcdcTileIdSigned ? static_cast<std::int8_t>(id) : id;
        const int adr = (m_lcdcTileDat - 0x8000 + tile * 16 + rowInTile * 2) & 0x1FFF;
        return TileRow(kSpread, vram[adr], vram[(adr + 1) & 0x1FFF]);
    };

    // Background: 21 tile rows from the one holding SCX, then the 160 pixels
    // from SCX's place inside the first.
    if (lcdc & 0x01) {
        const int r = ly + io[SCY_OFS];
        const int scx = io[SCX_OFS];
        const int mapRow = m_lcdcBgMapAdr + ((r >> 3) & 31) * 32;
        for (int t = 0; t < 21; ++t) Store8(row.data() + 8 * t, tileRow(mapRow + (((scx >> 3) + t) & 31), r & 7));
        std::memcpy(line, row.data() + (scx & 7), SCREEN_WIDTH);
    } else {
        std::memset(line, 0, SCREEN_WIDTH);
    }

    // Window: row LY - WY of the window map, from column WX - 7 on (the window
    // has no line counter of its own).
    const int wy = io[WY_OFS];
    const int wx = io[WX_OFS];
    const int first = wx > 6 ? wx - 7 : 0;
    if (ly >= wy && m_lcdcIsWindowEnable && first <= SCREEN_WIDTH - 1) {
        const int w = ly - wy;
        const int g0 = first - wx + 7;
        const int count = SCREEN_WIDTH - first;
        const int mapRow = m_lcdcWndMapAdr + (w >> 3) * 32;
        const int tiles = ((g0 & 7) + count + 7) / 8;
        for (int t = 0; t < tiles; ++t) Store8(row.data() + 8 * t, tileRow(mapRow + (((g0 >> 3) + t) & 31), w & 7));
        std::memcpy(line + first, row.data() + (g0 & 7), static_cast<std::size_t>(count));
    }

    // Sprites, in the sorted order: later ones are drawn over earlier ones. A
    // pixel of colour 0 is transparent; a behind-background sprite shows only
    // where the line so far has colour 0.
    if (lcdc & 0x02) {
        constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
        const int height = m_lcdcSpriteHeight;
        for (const SpritePosition* sp : *m_ptSprite) {
            if (sp == nullptr) break;
            const int att = sp->getAtt();
            int h = (ly + 16 - sp->getY()) & (height - 1);
            if (att & 0x40) h = height - 1 - h;
            const int tile = height == 16 ? (sp->getTileNo() & 0xFE) : sp->getTileNo();
            const int adr = (tile * 16 + h * 2) & 0x1FFF;
            const std::uint64_t pixels =
                TileRow((att & 0x20) ? kSpreadFlipped : kSpread, vram[adr], vram[(adr + 1) & 0x1FFF]);
            std::uint8_t* at = padded.data() + sp->getX();
            const std::uint64_t under = Load8(at);
            std::uint64_t shown = ((pixels | (pixels >> 1)) & kOnes) * 0xFF;
            if (att & 0x80) shown &= (~(under | (under >> 1)) & kOnes) * 0xFF;
            const std::uint64_t bits = static_cast<std::uint64_t>((att & 0x10) | 0x20) * kOnes;
            Store8(at, (under & ~shown) | ((pixels | bits) & shown));
        }
    }
    std::memcpy(m_ptPixelLine.data(), line, SCREEN_WIDTH);

    // Display colours through BGP, OBP0 or OBP1, looked up by the line byte
    // (colour bits 0-1, palette bit 4, sprite bit 5). Only the twelve values a
    // line byte can take (0-3, 0x20-0x23, 0x30-0x33) are filled in.
    static_assert(sizeof(Color) == 16);
    float colors[64][4];  // raw copies of Color, so nothing is initialised first
    for (int c = 0; c < 4; ++c) {
        std::memcpy(colors[c], &m_pltColor[(io[BGP_OFS] >> (2 * c)) & 3], sizeof(Color));
        std::memcpy(colors[0x20 | c], &m_pltColor[(io[OBP0_OFS] >> (2 * c)) & 3], sizeof(Color));
        std::memcpy(colors[0x30 | c], &m_pltColor[(io[OBP1_OFS] >> (2 * c)) & 3], sizeof(Color));
    }
    const std::size_t at = static_cast<std::size_t>(SCREEN_HEIGHT - 1 - m_yLine) * SCREEN_WIDTH;
    if (m_yLine >= 0 && m_yLine < SCREEN_HEIGHT && at + SCREEN_WIDTH <= m_pixelOutputBuffer.size()) {
        Color* out = m_pixelOutputBuffer.data() + at;
        // Eight line bytes at a time, taken apart by shifts: a plain copy per
        // pixel, which compilers do not try to vectorise.
        for (int x = 0; x < SCREEN_WIDTH; x += 8) {
            const std::uint64_t bytes = Load8(line + x);
            for (int i = 0; i < 8; ++i) std::memcpy(&out[x + i], colors[(bytes >> (8 * i)) & 0xFF], sizeof(Color));
        }
    }
    m_yLine = m_yLine + 1 > SCREEN_HEIGHT - 1 ? 0 : m_yLine + 1;
    return true;
}

bool Gameboy::PixelTransfer_Tick()
{
    if (m_spdFrame == 1) PixelTransfer_GbTick();
    return true;
}

void Gameboy::VramUpdate()
{
    if (m_spdFrame == 1) PixelTransfer_GbTick();
}

}  // namespace GBE
