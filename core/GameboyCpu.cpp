// The execution loops: clock chunks, the clock credit, the fetch window,
// interrupts, HALT and STOP.
#include "core/GameboyOpCmdImpl.h"

namespace GBE {

// Both loops fetch ROM code straight from the bank windows and everything else
// through the byte read. For a ROM-only cartridge the byte read of 7FFD-7FFF
// returns the image bytes unchanged, so one loop body serves both.
void Gameboy::UpdateProcessRom(int updateClock, int clockStep) { UpdateProcess(updateClock, clockStep); }

void Gameboy::UpdateProcessMbc(int updateClock, int clockStep) { UpdateProcess(updateClock, clockStep); }

void Gameboy::UpdateProcess(int updateClock, int clockStep)
{
    if (clockStep <= 0) return;
    for (int sum = 0; sum < updateClock; sum += clockStep) {
        TimerTick(clockStep);
        SoundTick(clockStep);
        m_cpuRunClock += clockStep;
        RunCredit();
    }
}

void Gameboy::InterruptStep(int pending)
{
    if (state == State::STOPPED) m_enableLcd = true;
    interruptFlag = m_memData[IF_OFS];
    interruptEnabled = m_memData[IE_OFS];
    requestedIrq = InterruptType::Unknown;
    for (int n = 0; n < InterruptTypeNum; ++n) {
        if (pending & (1 << n)) {
            const auto type = static_cast<InterruptType>(n);
            requestedIrq = type;
            Mem_clearInterrupt(type);
            m_pendingEnableInterrupts = -1;
            m_pendingDisableInterrupts = -1;
            m_ime = false;
            m_regSP = static_cast<std::uint16_t>(m_regSP - 2);
            Mem_setUShort(m_regSP, static_cast<std::uint8_t>(m_regPC >> 8), static_cast<std::uint8_t>(m_regPC));
            m_regPC = static_cast<std::uint16_t>(0x0040 + 8 * n);
            requestedIrq = InterruptType::Unknown;
            break;
        }
    }
    state = State::OPCODE;
}

// Runs instructions while the clock credit lasts: the interrupt step, the idle
// step, the fetch, then the handler.
//
// The handlers run through a switch over the opcode instead of a call through
// opCmdTbl/exOpCmdTbl: the tables hold exactly these handlers and never change,
// and the switch lets each handler be inlined into its case. The clock credit
// and the instruction count live in registers while the loop runs and go back
// to m_cpuRunClock and m_execCount when it returns (nothing the handlers reach
// reads them); the program counter is read from a register copy and written
// through to m_regPC, which the title read functions look at.
void Gameboy::RunCredit()
{
    struct Registers {
        Gameboy& g;
        int credit;
        std::uint64_t executed = 0;
        ~Registers()
        {
            g.m_cpuRunClock = credit;
            g.m_execCount += executed;
        }
    } r{*this, m_cpuRunClock};
    int& credit = r.credit;
    WriteThroughPc pc{m_regPC, m_regPC};

    while (credit > 0) {
        const int pending = m_memData[IF_OFS] & m_memData[IE_OFS];
        if (m_ime && pending != 0) {
            InterruptStep(pending);
            pc.value = m_regPC;
        } else if (state != State::OPCODE) {
            if (state == State::STOPPED || pending == 0) {
                // Idle steps of 4 clocks. Nothing runs while idling, so every
                // remaining step of this chunk idles too: take them all at once.
                credit -= ((credit + 3) / 4) * 4;
                return;
            }
            state = State::OPCODE;  // woken without a dispatch
        }

        // The fetch window: the three bytes at PC, straight from a ROM bank
        // window when all three lie in one, else each from its own place.
        const int at = pc;
        int op, b1, b2;
        if (at < 0x3FFE || (at >= 0x4000 && at < 0x7FFE)) {
            const std::uint8_t* p = at < 0x4000 ? m_romPage0 + at : m_romPage1 + (at - 0x4000);
            op = p[0];
            b1 = p[1];
            b2 = p[2];
            m_pcMemCahce0 = static_cast<std::uint8_t>(op);
            m_pcMemCahce1 = static_cast<std::uint8_t>(b1);
            m_pcMemCahce2 = static_cast<std::uint8_t>(b2);
        } else {
            FetchSlow(at);
            op = m_pcMemCahce0;
            b1 = m_pcMemCahce1;
            b2 = m_pcMemCahce2;
        }
        ++r.executed;
        if (op == 0xCB) {
            const int ex = b1;
            credit -= exOpCmdClock[ex];
            pc = static_cast<std::uint16_t>(at + (haltBugMode ? 1 : 2));
            haltBugMode = false;
            switch (ex) {
#define GBE_CASE(n) \
    case n: ExOpCmdT<n>(); break;
                GBE_FOR_EACH_OPCODE(GBE_CASE)
#undef GBE_CASE
            }
        } else {
            credit -= opCmdClock[op];
            pc = static_cast<std::uint16_t>(at + (haltBugMode ? 0 : 1));
            haltBugMode = false;
            switch (op) {
#define GBE_CASE(n) \
    case n: OpCmdT<n>(credit, pc, b1, b2); break;
                GBE_FOR_EACH_OPCODE(GBE_CASE)
#undef GBE_CASE
            }
        }
    }
}

void Gameboy::FetchSlow(int pc)
{
    std::uint8_t* window[3] = {&m_pcMemCahce0, &m_pcMemCahce1, &m_pcMemCahce2};
    if (pc < 0x4000) {
        // 3FFE-3FFF: each byte from the window it lies in.
        for (int i = 0; i < 3; ++i) {
            const int a = pc + i;
            *window[i] = a < 0x4000 ? m_romPage0[a] : m_romPage1[a - 0x4000];
        }
        return;
    }
    for (int i = 0; i < 3; ++i) *window[i] = static_cast<std::uint8_t>(Mem_getByte((pc + i) & 0xFFFF));
}

void Gameboy::Mem_requestInterrupt(InterruptType type)
{
    m_memData[IF_OFS] = static_cast<std::uint8_t>(m_memData[IF_OFS] | (1 << static_cast<int>(type)));
}

void Gameboy::Mem_clearInterrupt(InterruptType type)
{
    m_memData[IF_OFS] = static_cast<std::uint8_t>(m_memData[IF_OFS] & ~(1 << static_cast<int>(type)));
}

void Gameboy::Mem_enableInterrupts()
{
    m_pendingEnableInterrupts = -1;
    m_pendingDisableInterrupts = -1;
    m_ime = true;
}

void Gameboy::Mem_disableInterrupts()
{
    m_pendingEnableInterrupts = -1;
    m_pendingDisableInterrupts = -1;
    m_ime = false;
}

// STOP's speed switch: armed by KEY1 bit 0, it sets the speed from bit 7 and
// keeps the processor running.
bool Gameboy::speedMode_onStop()
{
    const int key1 = m_memData[KEY1_OFS];
    if ((key1 & 1) == 0) return false;
    m_memData[KEY1_OFS] = static_cast<std::uint8_t>((key1 & 0x80) | 0x7E);
    m_spdMode = (key1 & 0x80) ? 2 : 1;
    return true;
}

}  // namespace GBE
