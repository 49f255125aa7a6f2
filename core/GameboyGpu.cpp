// The video unit's line steps: LCD on/off at the frame start, LY and the
// coincidence flag, the mode steps with their STAT and VBlank interrupts, and
// the LCDC decode. Sprite selection and line composition sit behind
// OamSearch_Tick and PixelTransfer_GbTick.
#include "core/Gameboy.h"

namespace GBE {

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

// Sprite selection for the current line: not drawn yet, so nothing is selected.
bool Gameboy::OamSearch_Tick() { return true; }

// Line composition into m_pixelOutputBuffer: not drawn yet; the buffer keeps
// what the host cleared it to.
bool Gameboy::PixelTransfer_GbTick() { return true; }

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
