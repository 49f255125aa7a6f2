// Creation, the host operations and the frame driver.
#include "core/Gameboy.h"

#include <algorithm>
#include <utility>

namespace GBE {

std::unique_ptr<Gameboy> Gameboy::Create(std::vector<std::uint8_t> image, std::string name)
{
    if (image.size() < HEADER_SIZE) return nullptr;
    return std::unique_ptr<Gameboy>(new Gameboy(std::move(image), std::move(name)));
}

Gameboy::Gameboy(std::vector<std::uint8_t> romData, std::string name)
{
    // Every memory is allocated here, once; the frame driver never allocates.
    m_memData.assign(0x200, 0);
    m_memType.assign(0x200, 0);
    m_ram0.assign(0x1000, 0);
    m_ram1.assign(0x7000, 0);
    m_vram0.assign(0x2000, 0);
    m_vram1.assign(0x2000, 0);
    m_bgPalettes.assign(32, 0);
    m_oamPalettes.assign(32, 0);
    m_palColor.assign(64, Color{});
    m_romTail0.assign(ROM_WINDOW_SIZE, 0xFF);
    m_romTail1.assign(ROM_WINDOW_SIZE, 0xFF);

    m_name = std::move(name);
    Mem_Initialize(std::move(romData));
    GpuInitialize();

    // State after the boot program (which is not run).
    m_pendingEnableInterrupts = -1;
    m_pendingDisableInterrupts = -1;
    m_flags = 0xB0;
    m_ime = false;
    m_regA = 0x01;
    m_regB = 0x00;
    m_regC = 0x13;
    m_regD = 0x00;
    m_regE = 0xD8;
    m_regH = 0x01;
    m_regL = 0x4D;
    m_regSP = 0xFFFE;
    m_regPC = 0x0100;

    static const std::pair<const char*, eGameKind> kinds[] = {
        {"Qrn1", eGameKind::Zolt1Jp}, {"Wtb1", eGameKind::Zolt1Eg}, {"Qrn2", eGameKind::Zolt2Jp},
        {"Wtb2", eGameKind::Zolt2Eg}, {"Qrn3", eGameKind::Zolt3Jp}, {"Wtb3", eGameKind::Zolt3Eg},
    };
    for (const auto& [imageName, kind] : kinds) {
        if (m_name == imageName) {
            m_gameKind = kind;
            break;
        }
    }
    // The title kind decides which reads pass through the title hooks.
    UpdateTitleHookPages();
    UpdateMemoryPages();
}

std::vector<std::uint8_t> Gameboy::TakeRomData()
{
    std::vector<std::uint8_t> image = std::move(m_romData);
    m_romData.clear();
    // The windows pointed into the image: from now on they show 0xFF.
    m_romPage0Offset = m_romPage1Offset = -1;
    UpdateMemoryPages();
    return image;
}

bool Gameboy::SetSaveRam(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() != m_saveRam.size()) return false;
    // Copied into the array in place: the array and every view of it stay.
    std::copy(bytes.begin(), bytes.end(), m_saveRam.begin());
    return true;
}

Gameboy::CpuRegisters Gameboy::GetCpuRegisters() const
{
    return {m_regA, m_flags, m_regB, m_regC, m_regD, m_regE, m_regH, m_regL, m_regSP, m_regPC};
}

void Gameboy::SetInputPad(std::uint8_t pad0, std::uint8_t pad1)
{
    int directions = pad0 & 0x0F;
    if (directions & c_pad0_left_bit) directions &= ~c_pad0_right_bit;
    if (directions & c_pad0_up_bit) directions &= ~c_pad0_down_bit;
    m_pad0 = static_cast<std::uint8_t>(~directions & 0x0F);
    m_pad1 = static_cast<std::uint8_t>(~pad1 & 0x0F);
}

void Gameboy::run(std::span<Color> outputBuffer, int spdMode)
{
    const int frames = spdMode >= 2 ? spdMode : 1;
    for (int left = frames; left >= 1; --left) {
        m_spdFrame = left;
        m_pixelOutputBuffer = outputBuffer;
        if (LcdUpdate())
            RunLcdOnFrame();
        else
            RunLcdOffFrame();
        UpdateZolt1Eraser99();
        m_frameCnt = static_cast<int>(static_cast<unsigned>(m_frameCnt) + 1u);
    }
}

void Gameboy::CpuChunks(int updateClock, int clockStep)
{
    if (m_romType == RomType::Rom)
        UpdateProcessRom(updateClock, clockStep);
    else
        UpdateProcessMbc(updateClock, clockStep);
}

// 144 visible lines of 80 + 172 + 204 clocks, nine blank lines of 456, a short
// line 153 of 56 and 400 clocks with LY already 0: 70,224 clocks.
void Gameboy::RunLcdOnFrame()
{
    for (int line = 0; line < SCREEN_HEIGHT; ++line) {
        // Line 0 was set by the previous frame's tail (or is still the power-on LY).
        if (line != 0) SetLcdcY(line);
        OamReadUpdateStart();
        CpuChunks(80, 80);
        OamSearch_Tick();
        VramUpdateStart();
        CpuChunks(172, 172);
        if (m_spdFrame == 1) PixelTransfer_GbTick();
        HBlankUpdateStart();
        Mem_HdmaHBlankTick();
        CpuChunks(204, 204);
    }
    VBlankUpdateStart();
    for (int line = 144; line <= 152; ++line) {
        SetLcdcY(line);
        CpuChunks(256, 256);
        CpuChunks(200, 200);
    }
    SetLcdcY(153);
    CpuChunks(56, 56);
    SetLcdcY(0);
    CpuChunks(400, 200);
}

// 70,244 clocks without line steps; the picture is all the lightest shade.
void Gameboy::RunLcdOffFrame()
{
    CpuChunks(70144, 256);
    CpuChunks(100, 100);
    std::fill(m_pixelOutputBuffer.begin(), m_pixelOutputBuffer.end(), m_pltColor[0]);
}

}  // namespace GBE
