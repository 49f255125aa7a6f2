#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Gameboy.h"

namespace GBE {

// The tests' view of a core: the machine itself with the internals the tests
// look at or drive opened up. It is the core's one friend; it adds no state
// and no behaviour, so a test runs exactly the machine a host gets from
// Gameboy::Create.
struct GameboyTestAccess : Gameboy {
    // What a test of another layer looks at in a core it did not make (one a
    // host made through Create): the overlay table and the active overlays.
    static const MsgOverlapTable& OverlayTableOf(const Gameboy& core) { return core.m_msgOverlapTable; }
    static std::size_t ActiveOverlaysOf(const Gameboy& core) { return core.m_overlapMsgs.size(); }

    // The same rule as Create: none for an image shorter than the header.
    static std::unique_ptr<GameboyTestAccess> Make(std::vector<std::uint8_t> image, std::string name)
    {
        if (image.size() < HEADER_SIZE) return nullptr;
        return std::unique_ptr<GameboyTestAccess>(new GameboyTestAccess(std::move(image), std::move(name)));
    }

    // Types and constants.
    using Gameboy::CorruptionType;
    using Gameboy::eGameKind;
    using Gameboy::InterruptType;
    using Gameboy::Mode;
    using Gameboy::State;

    using Gameboy::COLORS;
    using Gameboy::exOpCmdClock;
    using Gameboy::exOpCmdTbl;
    using Gameboy::InterruptTypeNum;
    using Gameboy::m_quickSaveVersion;
    using Gameboy::opCmdClock;
    using Gameboy::opCmdTbl;
#define GBE_TEST_REGISTER(name, adr) \
    using Gameboy::name##_ADR; \
    using Gameboy::name##_OFS;
    GBE_IO_REGISTERS(GBE_TEST_REGISTER)
#undef GBE_TEST_REGISTER

    // Processor.
    using Gameboy::m_regA;
    using Gameboy::m_regB;
    using Gameboy::m_regC;
    using Gameboy::m_regD;
    using Gameboy::m_regE;
    using Gameboy::m_regH;
    using Gameboy::m_regL;
    using Gameboy::m_regSP;
    using Gameboy::m_regPC;
    using Gameboy::m_flags;
    using Gameboy::m_ime;
    using Gameboy::m_pendingEnableInterrupts;
    using Gameboy::m_pendingDisableInterrupts;
    using Gameboy::state;
    using Gameboy::m_cpuRunClock;
    using Gameboy::haltBugMode;
    using Gameboy::interruptFlag;
    using Gameboy::interruptEnabled;
    using Gameboy::requestedIrq;
    using Gameboy::m_spdMode;
    using Gameboy::m_execCount;
    using Gameboy::UpdateProcessRom;
    using Gameboy::UpdateProcessMbc;
    using Gameboy::Mem_getHandler;

    // Frame driver and video.
    using Gameboy::m_spdFrame;
    using Gameboy::ticksInLine;
    using Gameboy::m_frameCnt;
    using Gameboy::m_mode;
    using Gameboy::lcdEnabled;
    using Gameboy::lcdEnabledDelay;
    using Gameboy::m_enableLcd;
    using Gameboy::m_lcdcTileDat;
    using Gameboy::m_lcdcTileIdSigned;
    using Gameboy::m_lcdcBgMapAdr;
    using Gameboy::m_lcdcWndMapAdr;
    using Gameboy::m_lcdcIsWindowEnable;
    using Gameboy::m_lcdcSpriteHeight;
    using Gameboy::m_lcdcEnableBgPrio;

    // Memories and the bus.
    using Gameboy::m_romData;
    using Gameboy::m_memData;
    using Gameboy::m_ram0;
    using Gameboy::m_ram1;
    using Gameboy::m_vram0;
    using Gameboy::m_vram1;
    using Gameboy::m_saveRam;
    using Gameboy::m_bgPalettes;
    using Gameboy::m_oamPalettes;
    using Gameboy::m_palColor;
    using Gameboy::m_pad0;
    using Gameboy::m_pad1;
    using Gameboy::m_hdmaSrcAdr;
    using Gameboy::m_hdmaDstAdr;
    using Gameboy::m_hdmaLength;
    using Gameboy::m_dmgBoostrap;
    using Gameboy::Mem_getByte;
    using Gameboy::Mem_setByte;
    using Gameboy::Mem_getUShort;
    using Gameboy::Mem_setUShort;
    using Gameboy::Mem_HdmaHBlankTick;
    using Gameboy::handleSpriteBug;
    using Gameboy::corruptOam;

    // Timers and sound counters.
    using Gameboy::m_divMaster;
    using Gameboy::m_divClock;
    using Gameboy::m_tacMaster;
    using Gameboy::m_tacClock;
    using Gameboy::m_soundClock;
    using Gameboy::m_nr10SweepTimeMax;
    using Gameboy::m_nr10SweepTime;
    using Gameboy::m_nr10EnvTimeMax;
    using Gameboy::m_nr10EnvTime;
    using Gameboy::m_nr10EnvVol;
    using Gameboy::m_nr10SndLen;
    using Gameboy::m_nr20EnvTimeMax;
    using Gameboy::m_nr20EnvTime;
    using Gameboy::m_nr20EnvVol;
    using Gameboy::m_nr20SndLen;
    using Gameboy::m_nr30SndLen;
    using Gameboy::m_nr30SftVol;
    using Gameboy::m_nr40EnvTimeMax;
    using Gameboy::m_nr40EnvTime;
    using Gameboy::m_nr40EnvVol;
    using Gameboy::m_nr40SndLen;
    using Gameboy::m_nr40Restart;
    using Gameboy::TimerTick;
    using Gameboy::SoundTick;

    // Title and cartridge.
    using Gameboy::m_name;
    using Gameboy::m_gameKind;
    using Gameboy::m_romTitle;
    using Gameboy::m_romType;
    using Gameboy::m_romBanks;
    using Gameboy::m_ramBanks;
    using Gameboy::m_romBank;
    using Gameboy::m_romMemoryMode;
    using Gameboy::m_saveRamBank;
    using Gameboy::m_romRamWE;
    using Gameboy::m_romBank0000Add;
    using Gameboy::m_romBank4000Add;
    using Gameboy::m_ramBankAdd;
    using Gameboy::m_isWriteSaveRam;

    // Title hooks, overlays, callbacks and the state image.
    using Gameboy::m_extParam;
    using Gameboy::m_quickSaveBgmNo;
    using Gameboy::m_quickSaveBgmOfs;
    using Gameboy::m_quickSaveSeNo;
    using Gameboy::m_quickSaveSeOfs;
    using Gameboy::m_msgOverlapTable;
    using Gameboy::m_overlapMsgs;
    using Gameboy::m_gameClearCallback;
    using Gameboy::m_bgmPlayCallback;
    using Gameboy::m_bgmLoopOffCallback;
    using Gameboy::m_sePlayCallback;
    using Gameboy::GetMsgOverlapTable;
    using Gameboy::GetSaveBuffSize;
    using Gameboy::MemSetByteBgmForced;
    using Gameboy::UpdateZolt1Eraser99;

private:
    GameboyTestAccess(std::vector<std::uint8_t> image, std::string name) : Gameboy(std::move(image), std::move(name)) {}
};

}  // namespace GBE
