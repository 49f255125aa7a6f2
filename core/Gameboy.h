#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/Color.h"
#include "core/GameboyOpcodeList.h"

namespace GBE {

// The emulated machine: one object per running cartridge, built from the
// cartridge image and its image name, driven one display frame per `run`.
//
// The public part below is all a host, a tool or a fuzz target uses. The
// machine state and the units that work on it (processor, bus, video, timers,
// title hooks, state image) are private; every memory is allocated once, at
// construction. Nothing in the core throws or reports errors on game data: a
// damaged cartridge image runs as far as it goes.
class Gameboy {
public:
    // ---- Types -----------------------------------------------------------

    using GameClearCallback = std::function<void()>;
    using BgmPlayCallback = std::function<int(int bgmNo)>;
    using BgmLoopOffCallback = std::function<void()>;
    using SePlayCallback = std::function<int(int seNo)>;

    // The bank controller a cartridge runs with (`Rom`: no banking).
    enum class RomType : int { Mbc1 = 0, Mbc2 = 1, Mbc3 = 2, Mbc5 = 3, Rom = 4 };
    // The cartridge type codes of header byte 0x147 (see GBE_Gameboy_CartridgeType).
    enum class CartridgeType : int {
        ROM = 0,
        ROM_MBC1 = 1,
        ROM_MBC1_RAM = 2,
        ROM_MBC1_RAM_BATTERY = 3,
        ROM_MBC2 = 4,
        ROM_MBC2_BATTERY = 5,
        ROM_RAM = 6,
        ROM_RAM_BATTERY = 7,
        ROM_MMM01 = 8,
        ROM_MMM01_SRAM = 9,
        ROM_MMM01_SRAM_BATTERY = 10,
        ROM_MBC3_TIMER_BATTERY = 11,
        ROM_MBC3_TIMER_RAM_BATTERY = 12,
        ROM_MBC3 = 13,
        ROM_MBC3_RAM = 14,
        ROM_MBC3_RAM_BATTERY = 15,
        ROM_MBC5 = 16,
        ROM_MBC5_RAM = 17,
        ROM_MBC5_RAM_BATTERY = 18,
        ROM_MBC5_RUMBLE = 19,
        ROM_MBC5_RUMBLE_SRAM = 20,
        ROM_MBC5_RUMBLE_SRAM_BATTERY = 21,
    };

    // One text overlay: single-byte data reads of the ROM offsets m_dataAdr to
    // m_dataAdrE (inclusive; offsets into the cartridge image) return the bytes
    // of m_msgAdr instead of the cartridge's. Mode 0 activates unconditionally,
    // mode 1 only while the title's party test holds. The bytes are shared.
    class MsgOverlap {
    public:
        MsgOverlap(int dataAdr, int dataAdrE, std::shared_ptr<const std::vector<std::uint8_t>> msgData, int mode)
            : m_dataAdr(dataAdr), m_dataAdrE(dataAdrE), m_msgAdr(std::move(msgData)), m_mode(mode)
        {
        }
        // Offsets in range and ordered, one byte per covered offset, mode 0 or 1.
        bool IsWellFormed() const;

        int m_dataAdr;
        int m_dataAdrE;
        std::shared_ptr<const std::vector<std::uint8_t>> m_msgAdr;
        int m_mode;
    };
    using MsgOverlapTable = std::vector<MsgOverlap>;

    // The processor registers as a tool prints them.
    struct CpuRegisters {
        int a, f, b, c, d, e, h, l;
        std::uint16_t sp, pc;
    };

    // ---- Constants -------------------------------------------------------

    // Bits of SetInputPad's two nibbles.
    static constexpr int c_pad0_right_bit = 1;
    static constexpr int c_pad0_left_bit = 2;
    static constexpr int c_pad0_up_bit = 4;
    static constexpr int c_pad0_down_bit = 8;
    static constexpr int c_pad1_a_bit = 1;
    static constexpr int c_pad1_b_bit = 2;
    static constexpr int c_pad1_select_bit = 4;
    static constexpr int c_pad1_start_bit = 8;

    // The picture `run` draws.
    static constexpr int SCREEN_WIDTH = 160;
    static constexpr int SCREEN_HEIGHT = 144;
    static constexpr int PIXEL_COUNT = SCREEN_WIDTH * SCREEN_HEIGHT;

    // The fewest bytes an image needs: its header runs up to 0x149.
    static constexpr std::size_t HEADER_SIZE = 0x14A;

    // ---- Construction ----------------------------------------------------

    // Builds the machine from the cartridge image and the image name that
    // selects the title kind, or answers none when the image is shorter than
    // HEADER_SIZE (it cannot be set up). Any longer image is taken, however
    // truncated or over-claiming: reads beyond its bytes give 0xFF.
    static std::unique_ptr<Gameboy> Create(std::vector<std::uint8_t> image, std::string name);
    Gameboy(const Gameboy&) = delete;
    Gameboy& operator=(const Gameboy&) = delete;
    ~Gameboy() = default;

    // ---- Running ---------------------------------------------------------

    // Runs max(spdMode, 1) display frames; only the last one is drawn into
    // `outputBuffer` (PIXEL_COUNT colours, the bottom line first).
    void run(std::span<Color> outputBuffer, int spdMode);
    // Direction nibble (Right 1, Left 2, Up 4, Down 8) and button nibble (A 1,
    // B 2, Select 4, Start 8), 1 = pressed.
    void SetInputPad(std::uint8_t pad0, std::uint8_t pad1);
    // The events raised inside `run`; set all four right after Create. The
    // game-clear callback must be set before the first `run`; the others are
    // skipped while unset.
    void SetGameClearCallback(GameClearCallback cb) { m_gameClearCallback = std::move(cb); }
    void SetBgmPlayCallback(BgmPlayCallback cb) { m_bgmPlayCallback = std::move(cb); }
    void SetBgmLoopOffCallback(BgmLoopOffCallback cb) { m_bgmLoopOffCallback = std::move(cb); }
    void SetSePlayCallback(SePlayCallback cb) { m_sePlayCallback = std::move(cb); }
    // Hands the core this cartridge's overlay table (right after Create,
    // before any SetSaveBuff, which resolves saved overlay starts through it).
    // A table with a malformed entry is refused and the core keeps none. The
    // active overlays are dropped either way.
    bool SetMsgOverlapTable(MsgOverlapTable table);

    // ---- Suspend-state image ---------------------------------------------

    // The whole machine state, big-endian, with its check value at offset 4:
    // 51,111 bytes + cartridge RAM + 4 per active overlay.
    std::vector<std::uint8_t> GetSaveBuff();
    // Version and check value only.
    static bool CheckSaveBuff(std::span<const std::uint8_t> buff);
    // Restores an image written by GetSaveBuff on a core of this cartridge.
    // The quick-save numbers are cleared first; an image that is not exactly
    // such an image (version, check value, length, array counts, any value the
    // core could not hold between frames) restores nothing else and gives
    // false, leaving the machine as it was.
    bool SetSaveBuff(std::span<const std::uint8_t> buff);
    // The music and effect in play, carried in the next GetSaveBuff; after a
    // SetSaveBuff, the ones it restored.
    void SetQuickSaveBgmNo(int no, float ofs)
    {
        m_quickSaveBgmNo = no;
        m_quickSaveBgmOfs = ofs;
    }
    void SetQuickSaveSeNo(int no, float ofs)
    {
        m_quickSaveSeNo = no;
        m_quickSaveSeOfs = ofs;
    }
    int GetQuickSaveBgmNo() const { return m_quickSaveBgmNo; }
    float GetQuickSaveBgmOfs() const { return m_quickSaveBgmOfs; }
    int GetQuickSaveSeNo() const { return m_quickSaveSeNo; }
    float GetQuickSaveSeOfs() const { return m_quickSaveSeOfs; }
    // The title extension flags (kept by the host in the battery RAM file).
    int GetExtParam() const { return m_extParam; }
    void SetExtParam(int param) { m_extParam = param; }

    // ---- Cartridge RAM ---------------------------------------------------

    // Set by every stored cartridge RAM byte until cleared.
    bool IsWriteSaveRam() const { return m_isWriteSaveRam; }
    void ClearIsWriteSaveRam() { m_isWriteSaveRam = false; }
    // The cartridge RAM (empty when the cartridge has none); valid as long as
    // the core (the array is never replaced, only its bytes change).
    std::span<const std::uint8_t> GetSaveRam() const { return m_saveRam; }
    // Replaces every byte of the cartridge RAM with `bytes`, which must have
    // its exact length (else nothing changes and the answer is false). The
    // written flag is left as it is: this is the host's copy, not a game write.
    bool SetSaveRam(std::span<const std::uint8_t> bytes);

    // ---- What the host and tools read ------------------------------------

    // Header facts: the title (header bytes as UTF-8), the controller and the
    // bank counts (ROM banks 0 for an unknown size code).
    const std::string& GetRomTitle() const { return m_romTitle; }
    RomType GetRomType() const { return m_romType; }
    int GetRomBanks() const { return m_romBanks; }
    int GetRamBanks() const { return m_ramBanks; }
    // Display shade 0, the lightest: the colour of an empty picture.
    Color GetClrColor() const { return m_pltColor[0]; }
    // Work RAM C000-CFFF; valid as long as the core.
    std::span<const std::uint8_t> GetRam0() const { return m_ram0; }
    // The cartridge image, valid until TakeRomData. TakeRomData moves it out
    // (to build a fresh core of the same cartridge); this core then reads 0xFF
    // wherever ROM was and is fit only to be dropped.
    std::span<const std::uint8_t> GetRomData() const { return m_romData; }
    std::vector<std::uint8_t> TakeRomData();
    CpuRegisters GetCpuRegisters() const;
    // Instructions executed since construction (idle steps not counted).
    std::uint64_t GetExecutedInstructions() const { return m_execCount; }

private:
    // The tests' view of the internals (tests/core).
    friend struct GameboyTestAccess;

    Gameboy(std::vector<std::uint8_t> romData, std::string name);

    // ---- Types -----------------------------------------------------------

    using OpCmd = void (Gameboy::*)();

    enum class eGameKind : int { Zolt1Jp = 0, Zolt2Jp = 1, Zolt3Jp = 2, Zolt1Eg = 3, Zolt2Eg = 4, Zolt3Eg = 5, Unknown = 6 };
    enum class State : int { OPCODE = 0, STOPPED = 1, HALTED = 2 };
    enum class Mode : int { HBlank = 0, VBlank = 1, OamSearch = 2, PixelTransfer = 3, Unknown = 4 };
    // The value is the bit number in IF and IE.
    enum class InterruptType : int { VBlank = 0, LCDC = 1, Timer = 2, Serial = 3, P10_13 = 4, Unknown = 5 };
    // Per-channel synthesis record of the sound unit. The core produces no
    // audio (the host plays recordings), so nothing reads these; the records
    // are created once with the machine.
    struct SndParam {
        int m_nr10Lp, m_nr10DutyCmp, m_nr10VolR, m_nr10VolL;
        int m_nr20Lp, m_nr20DutyCmp, m_nr20VolR, m_nr20VolL;
        int m_nr30Lp, m_nr30VolR, m_nr30VolL;
        int m_nr40Lp, m_nr40VolR, m_nr40VolL, m_nr40CounterStep;
        std::uint8_t m_nr40Restart;
    };

    // Kinds of OAM corruption (see `corruptOam`).
    enum class CorruptionType : int { INC_DEC = 0, POP_1 = 1, POP_2 = 2, PUSH_1 = 3, PUSH_2 = 4, LD_HL = 5, Unknown = 6 };

    // One sprite selected for the current line.
    class SpritePosition {
    public:
        SpritePosition() = default;
        SpritePosition(int index, int x, int y, int tileNo, int att) { Set(index, x, y, tileNo, att); }
        void Set(int index, int x, int y, int tileNo, int att)
        {
            m_index = static_cast<std::uint8_t>(index);
            m_x = static_cast<std::uint8_t>(x);
            m_y = static_cast<std::uint8_t>(y);
            m_tileNo = static_cast<std::uint8_t>(tileNo);
            m_att = static_cast<std::uint8_t>(att);
        }
        int getX() const { return m_x; }
        int getY() const { return m_y; }
        int getTileNo() const { return m_tileNo; }
        int getAtt() const { return m_att; }
        int getIndex() const { return m_index; }

    private:
        std::uint8_t m_x = 0, m_y = 0, m_tileNo = 0, m_att = 0, m_index = 0;
    };

    // What a title's read functions look at (GameboyHooks.cpp), and the
    // suspend image's fields as values (GameboySaveState.cpp).
    struct TitlePatches;
    struct SaveState;

    // ---- Constants -------------------------------------------------------

    static constexpr int FLAGS_Z_POS = 7;
    static constexpr int FLAGS_N_POS = 6;
    static constexpr int FLAGS_H_POS = 5;
    static constexpr int FLAGS_C_POS = 4;

    static constexpr int InterruptTypeNum = 5;

    static constexpr int m_memDataTop = 0xFE00;
    static constexpr int m_memDataTail = 0xFFFF;
    static constexpr int OAMRAM_ADR = 0xFE00;
    static constexpr int OAMRAM_OFS = 0;
    static constexpr int OAMRAM_SIZE = 160;

    // I/O registers: NAME_ADR is the address, NAME_OFS the index into m_memData.
#define GBE_IO_REGISTERS(X) \
    X(SB, 0xFF01) X(SC, 0xFF02) X(DIV, 0xFF04) X(TIMA, 0xFF05) X(TMA, 0xFF06) X(TAC, 0xFF07) \
    X(IF, 0xFF0F) X(NR10, 0xFF10) X(NR11, 0xFF11) X(NR12, 0xFF12) X(NR13, 0xFF13) X(NR14, 0xFF14) \
    X(NR21, 0xFF16) X(NR22, 0xFF17) X(NR23, 0xFF18) X(NR24, 0xFF19) X(NR30, 0xFF1A) X(NR31, 0xFF1B) \
    X(NR32, 0xFF1C) X(NR33, 0xFF1D) X(NR34, 0xFF1E) X(NR41, 0xFF20) X(NR42, 0xFF21) X(NR43, 0xFF22) \
    X(NR44, 0xFF23) X(NR50, 0xFF24) X(NR51, 0xFF25) X(NR52, 0xFF26) X(WEVRAM, 0xFF30) \
    X(LCDC, 0xFF40) X(STAT, 0xFF41) X(SCY, 0xFF42) X(SCX, 0xFF43) X(LY, 0xFF44) X(LYC, 0xFF45) \
    X(DMA, 0xFF46) X(BGP, 0xFF47) X(OBP0, 0xFF48) X(OBP1, 0xFF49) X(WY, 0xFF4A) X(WX, 0xFF4B) \
    X(KEY1, 0xFF4D) X(VBK, 0xFF4F) X(FF50, 0xFF50) X(HDMA1, 0xFF51) X(HDMA2, 0xFF52) \
    X(HDMA3, 0xFF53) X(HDMA4, 0xFF54) X(HDMA5, 0xFF55) X(BG_PLT_IDX, 0xFF68) X(BG_PLT_DAT, 0xFF69) \
    X(OAM_PLT_IDX, 0xFF6A) X(OAM_PLT_DAT, 0xFF6B) X(FF6C, 0xFF6C) X(SVBK, 0xFF70) X(FF72, 0xFF72) \
    X(FF73, 0xFF73) X(FF74, 0xFF74) X(FF75, 0xFF75) X(FF76, 0xFF76) X(FF77, 0xFF77) X(IE, 0xFFFF)
#define GBE_REGISTER(name, adr) \
    static constexpr int name##_ADR = adr; \
    static constexpr int name##_OFS = adr - 0xFE00;
    GBE_IO_REGISTERS(GBE_REGISTER)
#undef GBE_REGISTER

    // Access flags of m_memType.
    static constexpr std::uint8_t MEM_TYPE_WRITE_HANDLER = 1;
    static constexpr std::uint8_t MEM_TYPE_SPECIAL_READ = 2;
    static constexpr std::uint8_t MEM_TYPE_WRITE_IGNORED = 4;

    // The four display shades, lightest first, as 0xRRGGBB.
    static constexpr std::array<std::uint32_t, 4> COLORS = {0xE6F8DA, 0x99C886, 0x437969, 0x051F2A};

    // Clocks charged per opcode, before its handler runs.
    static const std::array<int, 256> opCmdClock;
    static const std::array<int, 256> exOpCmdClock;
    // The main and the 0xCB-prefixed opcode handlers, one table each for the
    // whole process (they never change).
    static const std::array<OpCmd, 256> opCmdTbl;
    static const std::array<OpCmd, 256> exOpCmdTbl;

    // ---- Processor: execution loops and interrupts -----------------------

    // The program counter as an opcode body sees it: a copy for the body and
    // the next fetch to read, written through to m_regPC at every change, so
    // that m_regPC is current whenever a body reaches memory (the title read
    // functions look at it).
    struct WriteThroughPc {
        std::uint16_t value;
        std::uint16_t& home;
        WriteThroughPc& operator=(std::uint16_t v)
        {
            value = v;
            home = v;
            return *this;
        }
        operator std::uint16_t() const { return value; }
    };

    // Runs `updateClock` clocks in chunks of `clockStep`: each chunk steps the
    // timers and the sound registers, then runs instructions against the clock
    // credit. One loop serves ROM-only cartridges, the other banked ones.
    void UpdateProcessRom(int updateClock, int clockStep);
    void UpdateProcessMbc(int updateClock, int clockStep);
    void Mem_requestInterrupt(InterruptType type);
    void Mem_clearInterrupt(InterruptType type);
    void Mem_enableInterrupts();
    void Mem_disableInterrupts();
    bool Mem_isIme() const { return m_ime; }
    bool Mem_isHaltBug() const { return (m_memData[IE_OFS] & m_memData[IF_OFS] & 0x1F) != 0 && !m_ime; }
    bool speedMode_onStop();

#define GBE_DECLARE_HANDLERS(n) void OpCmd##n(); void ExOpCmd##n();
    GBE_FOR_EACH_OPCODE(GBE_DECLARE_HANDLERS)
#undef GBE_DECLARE_HANDLERS

    // ---- Memory bus -------------------------------------------------------

    int Mem_getByte(int address);
    int Mem_getByteIO(int address);
    void Mem_setByte(int address, int value);
    void Mem_setByteIO(int address, int value);
    std::uint16_t Mem_getUShort(int address);
    void Mem_setUShort(int address, std::uint8_t valH, std::uint8_t valL);
    void Mem_setUShort(int address, std::uint16_t value);
    static std::uint16_t Mem_getHandler(InterruptType type);
    void Mem_Initialize(std::vector<std::uint8_t> romData);
    void Mem_HdmaHBlankTick();
    void handleSpriteBug(CorruptionType type);
    void corruptOam(CorruptionType type, int lineNumber);
    void copyValues(int from, int to, int length);

    // ---- Cartridge --------------------------------------------------------

    void calcMbc1RomOffset();

    // ---- Video unit ------------------------------------------------------

    void GpuInitialize();
    void UpdateLCDCParam();
    bool LcdUpdate();
    void disableLcd();
    void putLyRegister(int val);
    void requestLycEqualsLyInterrupt();
    void requestLcdcInterrupt(int statBit);
    void SetLcdcY(int ly);
    int getTicksInLine() const { return ticksInLine; }
    void OamReadUpdateStart();
    void VramUpdateStart();
    void HBlankUpdateStart();
    void VBlankUpdateStart();
    void OamSearch_Initialize();
    void OamSearch_Start();
    bool OamSearch_Tick();
    std::array<SpritePosition*, 10>& OamSearch_GetSprites() { return m_oamSprites; }
    bool OamReadUpdate() { return OamSearch_Tick(); }
    void PixelTransfer_Start(std::array<SpritePosition*, 10>& sprites) { m_ptSprite = &sprites; }
    bool PixelTransfer_GbTick();
    bool PixelTransfer_Tick();
    void VramUpdate();

    // ---- Timers and sound registers --------------------------------------

    void TimerTick(int deltaClock);
    void SoundTick(int deltaClock);
    void Mem_SoundInit();
    // Write of a sound register that has a write handler (NR10, NR12, NR14,
    // NR22, NR24, NR32, NR34, NR42, NR44, NR52).
    void SoundRegisterWrite(int address, int value);
    // One 256 Hz step: sweep, envelopes, lengths.
    void SoundStep();

    // ---- Title hooks ------------------------------------------------------

    int MemOverlapRom4000(int romAdr);
    int MemOverlapRom4000_Zolt1Jp(int romAdr);
    int MemOverlapRom4000_Zolt2Jp(int romAdr);
    int MemOverlapRom4000_Zolt3Jp(int romAdr);
    int MemOverlapRom4000_Zolt1Eg(int romAdr);
    int MemOverlapRom4000_Zolt2Eg(int romAdr);
    int MemOverlapRom4000_Zolt3Eg(int romAdr);
    int MemOverlapRam1_Zolt1Jp(int adr);
    void UpdateZolt1Eraser99();
    void MemSetByteBgmForced(int value);
    void MemOverlapInitialize() {}
    const MsgOverlapTable& GetMsgOverlapTable() const { return m_msgOverlapTable; }

    // ---- Suspend-state image ---------------------------------------------

    static constexpr int m_quickSaveVersion = 0x01000002;
    // 51,111 bytes + cartridge RAM + 4 per active overlay.
    int GetSaveBuffSize() const;

    // ---- Processor state -------------------------------------------------

    int m_regA = 0, m_regB = 0, m_regC = 0, m_regD = 0, m_regE = 0, m_regH = 0, m_regL = 0;
    std::uint16_t m_regSP = 0;
    std::uint16_t m_regPC = 0;
    int m_flags = 0;  // Z bit 7, N bit 6, H bit 5, C bit 4; bits 0-3 always 0
    bool m_ime = false;
    int m_pendingEnableInterrupts = -1;
    int m_pendingDisableInterrupts = -1;
    State state = State::OPCODE;
    int m_cpuRunClock = 0;  // clock credit, carried over between chunks and frames
    bool haltBugMode = false;
    std::uint8_t m_pcMemCahce0 = 0, m_pcMemCahce1 = 0, m_pcMemCahce2 = 0;
    int interruptFlag = 0;
    int interruptEnabled = 0;
    InterruptType requestedIrq = InterruptType::Unknown;
    int m_spdMode = 1;
    // Instructions executed since construction (idle steps not counted).
    std::uint64_t m_execCount = 0;

    // ---- Frame driver ----------------------------------------------------

    int m_spdFrame = 0;
    std::span<Color> m_pixelOutputBuffer;
    int ticksInLine = 0;  // the current display line
    int m_frameCnt = 0;

    // ---- Memories --------------------------------------------------------

    std::vector<std::uint8_t> m_romData;
    std::vector<std::uint8_t> m_memData;  // FE00-FFFF
    std::vector<std::uint8_t> m_memType;  // access flags of m_memData
    std::vector<std::uint8_t> m_ram0;     // C000-CFFF
    std::vector<std::uint8_t> m_ram1;     // D000-DFFF (first 4,096 bytes)
    std::vector<std::uint8_t> m_vram0;    // 8000-9FFF
    std::vector<std::uint8_t> m_vram1;
    std::vector<std::uint8_t> m_saveRam;  // cartridge RAM; empty when there is none
    std::vector<std::uint16_t> m_bgPalettes;
    std::vector<std::uint16_t> m_oamPalettes;
    std::vector<Color> m_palColor;
    std::uint8_t m_pad0 = 0;  // direction lines, active low
    std::uint8_t m_pad1 = 0;  // button lines, active low
    int m_hdmaSrcAdr = 0;
    int m_hdmaDstAdr = 0;
    int m_hdmaLength = 0;
    int m_dmgBoostrap = 1;

    // ---- Video state -----------------------------------------------------

    Mode m_mode = Mode::OamSearch;
    bool lcdEnabled = true;
    int lcdEnabledDelay = -1;
    bool m_enableLcd = true;
    std::array<Color, 4> m_pltColor{};
    std::array<SpritePosition, 10> m_oamSpritePools{};
    std::array<SpritePosition*, 10> m_oamSprites{};
    std::array<SpritePosition*, 10>* m_ptSprite = &m_oamSprites;
    std::array<std::uint8_t, 160> m_ptPixelLine{};
    std::array<std::uint8_t, 160> m_ptPrioLine{};
    int m_yLine = 0;
    std::uint16_t m_lcdcTileDat = 0x9000;
    bool m_lcdcTileIdSigned = true;
    std::uint16_t m_lcdcBgMapAdr = 0x9800;
    std::uint16_t m_lcdcWndMapAdr = 0x9800;
    bool m_lcdcIsWindowEnable = true;
    int m_lcdcSpriteHeight = 8;
    bool m_lcdcEnableBgPrio = true;
    // The sprite selection of every LY value for one OAM content and sprite
    // height (OamSearch_Tick). Worked out from those, never saved.
    struct OamLine {
        std::uint8_t count = 0;
        std::array<std::uint8_t, 10> index{};
    };
    std::array<OamLine, 256> m_oamLines{};
    std::array<std::uint8_t, OAMRAM_SIZE> m_oamLinesOam{};
    int m_oamLinesHeight = -1;

    // ---- Timers and sound counters ---------------------------------------

    int m_divMaster = 0;
    int m_divClock = 256;
    int m_tacMaster = 0;
    int m_tacClock = 1024;
    int m_soundClock = 0;
    int m_nr10SweepTimeMax = 0, m_nr10SweepTime = 0, m_nr10EnvTimeMax = 0, m_nr10EnvTime = 0, m_nr10EnvVol = 0,
        m_nr10SndLen = 0;
    int m_nr20EnvTimeMax = 0, m_nr20EnvTime = 0, m_nr20EnvVol = 0, m_nr20SndLen = 0;
    int m_nr30SndLen = 0;
    std::uint8_t m_nr30SftVol = 0;
    int m_nr40EnvTimeMax = 0, m_nr40EnvTime = 0, m_nr40EnvVol = 0, m_nr40SndLen = 0;
    std::uint8_t m_nr40Restart = 0;
    int m_sndParamUpdateCnt = 0;
    // Synthesis records and tables (nothing reads them, see SndParam).
    static constexpr int m_sndParamMax = 20;
    std::vector<SndParam> m_sndParamFree;
    std::vector<SndParam> m_sndParamBind;
    static const std::array<float, 4> m_nr30VolTbl;
    static const std::array<int, 8> m_nr40ClockTbl;

    // ---- Title and cartridge ---------------------------------------------

    std::string m_name;
    eGameKind m_gameKind = eGameKind::Unknown;
    std::string m_romTitle;
    RomType m_romType = RomType::Rom;
    int m_romBanks = 0;
    int m_ramBanks = 0;
    int m_romBank = 1;
    int m_romMemoryMode = 0;
    int m_saveRamBank = 0;
    bool m_romRamWE = false;
    int m_romBank0000Add = 0;
    int m_romBank4000Add = 0x4000;
    int m_ramBankAdd = 0;
    bool m_isWriteSaveRam = false;

    // ---- Title extension flags and the quick-save values -------------------

    int m_extParam = 0;
    int m_quickSaveBgmNo = 0;
    float m_quickSaveBgmOfs = 0.0f;
    int m_quickSaveSeNo = 0;
    float m_quickSaveSeOfs = 0.0f;

    // ---- Text overlays ---------------------------------------------------

    MsgOverlapTable m_msgOverlapTable;              // this cartridge's entries, in lookup order
    std::vector<const MsgOverlap*> m_overlapMsgs;  // the active ones (into the table), in activation order

    GameClearCallback m_gameClearCallback;
    BgmPlayCallback m_bgmPlayCallback;
    BgmLoopOffCallback m_bgmLoopOffCallback;
    SePlayCallback m_sePlayCallback;

    // ---- Address decoding ------------------------------------------------

    // Re-derives the ROM windows and the direct-access page tables from the
    // bank offsets, the title kind and the memory arrays. Called after every
    // bank register write, and by every operation that replaces a memory array,
    // the image or a bank offset (construction, state restore, TakeRomData).
    void UpdateMemoryPages();

    static constexpr int ROM_WINDOW_SIZE = 0x4000;

    // The body of opcode N. It works on `credit`, the clock credit
    // (m_cpuRunClock or the execution loop's copy of it), and on `pc`; `b1` and
    // `b2` are the operand bytes of the fetch window (m_pcMemCahce1 and 2).
    template <int N> void OpCmdT(int& credit, WriteThroughPc& pc, int b1, int b2);
    template <int N> void ExOpCmdT();

    // What the opcode bodies share (GameboyOpCmdImpl.h). Register fields:
    // 0 B, 1 C, 2 D, 3 E, 4 H, 5 L, 6 the byte at HL, 7 A; register pairs:
    // 0 BC, 1 DE, 2 HL, 3 SP; conditions: 0 NZ, 1 Z, 2 NC, 3 C.
    static constexpr int FZ = 1 << FLAGS_Z_POS;
    static constexpr int FN = 1 << FLAGS_N_POS;
    static constexpr int FH = 1 << FLAGS_H_POS;
    static constexpr int FC = 1 << FLAGS_C_POS;
    static int ZeroFlag(int r);
    static int CarryIn(const Gameboy& g);
    template <int R> static int& Reg(Gameboy& g);
    static int HL(const Gameboy& g);
    static void SetHL(Gameboy& g, int v);
    template <int R> static int ReadR(Gameboy& g);
    template <int R> static void WriteR(Gameboy& g, int v);
    template <int P> static int ReadRR(const Gameboy& g);
    template <int P> static void WriteRR(Gameboy& g, int v);
    template <int CC> static bool Cond(const Gameboy& g);
    static int Imm8(WriteThroughPc& pc, int b1);
    static int Imm16(WriteThroughPc& pc, int b1, int b2);
    static void Push(Gameboy& g, int v);
    static int Pop(Gameboy& g);
    template <int K> static void Alu(Gameboy& g, int s);
    template <int K> static int Shift(Gameboy& g, int x);
    static int SpPlusOffset(Gameboy& g, WriteThroughPc& pc, int b1);
    static void Daa(Gameboy& g);

    void UpdateProcess(int updateClock, int clockStep);
    void RunCredit();
    void InterruptStep(int pending);
    void FetchSlow(int pc);
    void CpuChunks(int updateClock, int clockStep);
    void RunLcdOnFrame();
    void RunLcdOffFrame();

    int Mem_getByteSlow(int address);
    void Mem_setByteSlow(int address, int value);
    int ReadIoSpecial(int address);
    void WriteIoHandler(int address, int value);
    void WriteOamDma(int value);
    void WriteHdma5(int value);
    void WritePaletteData(int indexOfs, std::vector<std::uint16_t>& palettes, int colorBase, int value);
    void SetPaletteColor(std::vector<std::uint16_t>& palettes, int entry, int colorIndex);
    // The colour of a palette RAM entry (15-bit colour), with the given alpha.
    static Color PaletteEntryColor(int v, float alpha);
    int StoreRequestHook(int address, int value);
    void BuildMemTypeTable();

    void ReadCartridgeHeader();
    void MbcWrite(int address, int value);
    int SaveRamRead(int address);
    void SaveRamWrite(int address, int value);
    std::uint16_t SaveRamReadUShort(int address);
    void SaveRamWriteUShort(int address, std::uint8_t valH, std::uint8_t valL);
    int SaveRamAt(long index) const;
    bool SaveRamStore(long index, int value);
    int RomByte(long offset) const;
    const std::uint8_t* RomWindow(long offset, std::vector<std::uint8_t>& tail, long& tailOffset);
    void UpdateRomPages();
    bool IsZolt1() const { return m_gameKind == eGameKind::Zolt1Jp || m_gameKind == eGameKind::Zolt1Eg; }
    void SetMode(Mode mode);
    bool TitleEventChecks(int romAdr, long gameClearOffset, long loopOffOffset);
    int TitleRead(int romAdr, const TitlePatches& title);
    int OverlayRead(int romAdr, int lastBytePc);
    bool PartyTestHolds() const;
    void UpdateTitleHookPages();
    bool IsTitleHookPage(long romOffset) const;
    bool IsRestorable(const SaveState& s) const;
    void RestoreOverlays(const std::vector<int>& starts);

    // 16 KB ROM windows for 0000-3FFF and 4000-7FFF: either into m_romData, into
    // a padded copy of a bank the image ends inside, or onto a page of 0xFF, so
    // no read through a bank offset ever leaves the image.
    const std::uint8_t* m_romPage0 = nullptr;
    const std::uint8_t* m_romPage1 = nullptr;
    std::vector<std::uint8_t> m_romTail0;
    std::vector<std::uint8_t> m_romTail1;
    long m_romPage0Offset = -1;
    long m_romPage1Offset = -1;
    // Per 4 KB page: where plain reads and writes go directly, or null where the
    // full decode (banking, cartridge RAM, title hooks, I/O) is needed.
    std::array<const std::uint8_t*, 16> m_readPage{};
    std::array<std::uint8_t*, 16> m_writePage{};
    // Per 4 KB of ROM offsets: 1 where a title hook looks at some offset (an
    // event, a zone flag, an overlay), so the page is read through the title
    // read function; every other page of banked ROM is read directly.
    std::vector<std::uint8_t> m_titleHookPages;
};

// The predicates of the cartridge type codes.
struct GBE_Gameboy_CartridgeType {
    using CartridgeType = Gameboy::CartridgeType;
    static CartridgeType getById(int id);
    static bool isMbc1(CartridgeType t);
    static bool isMbc2(CartridgeType t);
    static bool isMbc3(CartridgeType t);
    static bool isMbc5(CartridgeType t);
    static bool isRam(CartridgeType t);
    static bool isBattery(CartridgeType t);
    static bool isMmm01(CartridgeType t);
    static bool isSram(CartridgeType t);
    static bool isTimer(CartridgeType t);
    static bool isRumble(CartridgeType t);
};

// ---- Inline fast paths of the bus -------------------------------------------

inline int Gameboy::Mem_getByte(int address)
{
    if (const std::uint8_t* page = m_readPage[(address >> 12) & 0xF]) return page[address & 0xFFF];
    return Mem_getByteSlow(address);
}

inline void Gameboy::Mem_setByte(int address, int value)
{
    if (std::uint8_t* page = m_writePage[(address >> 12) & 0xF]) {
        page[address & 0xFFF] = static_cast<std::uint8_t>(value);
        return;
    }
    Mem_setByteSlow(address, value);
}

}  // namespace GBE
