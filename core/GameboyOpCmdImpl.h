#pragma once

// The bodies of the opcode handlers: one template per table, decoded at
// compile time, so that every opcode is straight-line code for its own
// registers. Included by the opcode tables (GameboyOpCmd.cpp), whose named
// handlers instantiate them, and by the execution loop (GameboyCpu.cpp), which
// dispatches to the same bodies through a switch so that each one is inlined
// into its case. Not part of the core's interface.
#include <cstdint>

#include "core/Gameboy.h"

namespace GBE {
inline int Gameboy::ZeroFlag(int r) { return (r & 0xFF) == 0 ? FZ : 0; }
inline int Gameboy::CarryIn(const Gameboy& g) { return (g.m_flags >> FLAGS_C_POS) & 1; }

// Register fields: 0 B, 1 C, 2 D, 3 E, 4 H, 5 L, (6 is the byte at HL), 7 A.
template <int R>
inline int& Gameboy::Reg(Gameboy& g)
{
    static_assert(R != 6);
    if constexpr (R == 0) return g.m_regB;
    else if constexpr (R == 1) return g.m_regC;
    else if constexpr (R == 2) return g.m_regD;
    else if constexpr (R == 3) return g.m_regE;
    else if constexpr (R == 4) return g.m_regH;
    else if constexpr (R == 5) return g.m_regL;
    else return g.m_regA;
}

inline int Gameboy::HL(const Gameboy& g) { return (g.m_regH << 8) | g.m_regL; }

inline void Gameboy::SetHL(Gameboy& g, int v)
{
    g.m_regH = (v >> 8) & 0xFF;
    g.m_regL = v & 0xFF;
}

template <int R>
inline int Gameboy::ReadR(Gameboy& g)
{
    if constexpr (R == 6) return g.Mem_getByte(HL(g));
    else return Reg<R>(g);
}

template <int R>
inline void Gameboy::WriteR(Gameboy& g, int v)
{
    if constexpr (R == 6) g.Mem_setByte(HL(g), v);
    else Reg<R>(g) = v;
}

// Register pairs: 0 BC, 1 DE, 2 HL, 3 SP.
template <int P>
inline int Gameboy::ReadRR(const Gameboy& g)
{
    if constexpr (P == 0) return (g.m_regB << 8) | g.m_regC;
    else if constexpr (P == 1) return (g.m_regD << 8) | g.m_regE;
    else if constexpr (P == 2) return HL(g);
    else return g.m_regSP;
}

template <int P>
inline void Gameboy::WriteRR(Gameboy& g, int v)
{
    if constexpr (P == 0) {
        g.m_regB = (v >> 8) & 0xFF;
        g.m_regC = v & 0xFF;
    } else if constexpr (P == 1) {
        g.m_regD = (v >> 8) & 0xFF;
        g.m_regE = v & 0xFF;
    } else if constexpr (P == 2) {
        SetHL(g, v);
    } else {
        g.m_regSP = static_cast<std::uint16_t>(v);
    }
}

// Conditions: 0 NZ, 1 Z, 2 NC, 3 C.
template <int CC>
inline bool Gameboy::Cond(const Gameboy& g)
{
    if constexpr (CC == 0) return (g.m_flags & FZ) == 0;
    else if constexpr (CC == 1) return (g.m_flags & FZ) != 0;
    else if constexpr (CC == 2) return (g.m_flags & FC) == 0;
    else return (g.m_flags & FC) != 0;
}

// Operands come from the fetch window (b1, b2: its bytes 1 and 2); the handler
// moves PC past them.
inline int Gameboy::Imm8(WriteThroughPc& pc, int b1)
{
    pc = static_cast<std::uint16_t>(pc + 1);
    return b1;
}

inline int Gameboy::Imm16(WriteThroughPc& pc, int b1, int b2)
{
    pc = static_cast<std::uint16_t>(pc + 2);
    return b1 | (b2 << 8);
}

inline void Gameboy::Push(Gameboy& g, int v)
{
    g.m_regSP = static_cast<std::uint16_t>(g.m_regSP - 2);
    g.Mem_setUShort(g.m_regSP, static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v));
}

inline int Gameboy::Pop(Gameboy& g)
{
    const int v = g.Mem_getUShort(g.m_regSP);
    g.m_regSP = static_cast<std::uint16_t>(g.m_regSP + 2);
    return v;
}

// Arithmetic and logic on A: 0 ADD, 1 ADC, 2 SUB, 3 SBC, 4 AND, 5 XOR, 6 OR, 7 CP.
template <int K>
inline void Gameboy::Alu(Gameboy& g, int s)
{
    const int a = g.m_regA;
    if constexpr (K == 0) {
        const int r = a + s;
        g.m_flags = ZeroFlag(r) | (((a & 0xF) + (s & 0xF)) > 0xF ? FH : 0) | (r > 0xFF ? FC : 0);
        g.m_regA = r & 0xFF;
    } else if constexpr (K == 1) {
        const int c = CarryIn(g);
        const int r = a + s + c;
        g.m_flags = ZeroFlag(r) | (((a & 0xF) + (s & 0xF) + c) > 0xF ? FH : 0) | (r > 0xFF ? FC : 0);
        g.m_regA = r & 0xFF;
    } else if constexpr (K == 2 || K == 7) {
        const int r = a - s;
        g.m_flags = ZeroFlag(r) | FN | ((a & 0xF) < (s & 0xF) ? FH : 0) | (a < s ? FC : 0);
        if constexpr (K == 2) g.m_regA = r & 0xFF;
    } else if constexpr (K == 3) {
        const int r = a - s - CarryIn(g);
        g.m_flags = ZeroFlag(r) | FN | (((a ^ s ^ r) & 0x10) ? FH : 0) | (r < 0 ? FC : 0);
        g.m_regA = r & 0xFF;
    } else if constexpr (K == 4) {
        g.m_regA = a & s;
        g.m_flags = ZeroFlag(g.m_regA) | FH;
    } else if constexpr (K == 5) {
        g.m_regA = a ^ s;
        g.m_flags = ZeroFlag(g.m_regA);
    } else {
        g.m_regA = a | s;
        g.m_flags = ZeroFlag(g.m_regA);
    }
}

// Prefixed rotates and shifts: 0 RLC, 1 RRC, 2 RL, 3 RR, 4 SLA, 5 SRA, 6 SWAP,
// 7 SRL. Returns the result and sets Z from it and C from the bit shifted out.
template <int K>
inline int Gameboy::Shift(Gameboy& g, int x)
{
    int r = 0;
    int c = 0;
    if constexpr (K == 0) {
        r = ((x << 1) & 0xFF) | (x >> 7);
        c = x >> 7;
    } else if constexpr (K == 1) {
        r = (x >> 1) | ((x & 1) << 7);
        c = x & 1;
    } else if constexpr (K == 2) {
        r = ((x << 1) & 0xFF) | CarryIn(g);
        c = x >> 7;
    } else if constexpr (K == 3) {
        r = (x >> 1) | (CarryIn(g) << 7);
        c = x & 1;
    } else if constexpr (K == 4) {
        r = (x << 1) & 0xFF;
        c = x >> 7;
    } else if constexpr (K == 5) {
        r = (x >> 1) | (x & 0x80);
        c = x & 1;
    } else if constexpr (K == 6) {
        r = ((x & 0x0F) << 4) | (x >> 4);
    } else {
        r = x >> 1;
        c = x & 1;
    }
    g.m_flags = ZeroFlag(r) | (c ? FC : 0);
    return r;
}

// ADD SP,e and LD HL,SP+e: flags from the unsigned operand byte and the low
// bits of SP; returns SP + e.
inline int Gameboy::SpPlusOffset(Gameboy& g, WriteThroughPc& pc, int b1)
{
    const int b = Imm8(pc, b1);
    const int sp = g.m_regSP;
    g.m_flags = (((sp & 0xF) + (b & 0xF)) > 0xF ? FH : 0) | (((sp & 0xFF) + b) > 0xFF ? FC : 0);
    return (sp + static_cast<std::int8_t>(b)) & 0xFFFF;
}

inline void Gameboy::Daa(Gameboy& g)
{
    int a = g.m_regA;
    int flags = g.m_flags & (FN | FC);
    if ((g.m_flags & FN) == 0) {
        if ((a & 0xF) > 9 || (g.m_flags & FH)) a += 6;
        if ((g.m_flags & FC) || a >= 0xA0) {
            a += 0x60;
            if (a > 0xFF) flags |= FC;
        }
        a &= 0xFF;
    } else {
        if (g.m_flags & FH) a = (a - 6) & 0xFF;
        if (g.m_flags & FC) a = (a - 0x60) & 0xFF;
    }
    g.m_regA = a;
    g.m_flags = flags | ZeroFlag(a);
}


template <int N>
inline void Gameboy::OpCmdT(int& credit, WriteThroughPc& pc, int b1, int b2)
{
    constexpr int x = N >> 6;
    constexpr int y = (N >> 3) & 7;
    constexpr int z = N & 7;
    constexpr int p = y >> 1;
    constexpr int q = y & 1;
    Gameboy& g = *this;

    if constexpr (N == 0x76) {  // HALT
        if (Mem_isHaltBug()) haltBugMode = true;
        else state = State::HALTED;
    } else if constexpr (x == 1) {  // LD r,r'
        WriteR<y>(g, ReadR<z>(g));
    } else if constexpr (x == 2) {  // ALU A,r
        Alu<y>(g, ReadR<z>(g));
    } else if constexpr (x == 0) {
        if constexpr (z == 0) {
            if constexpr (y == 0) {
                // NOP
            } else if constexpr (y == 1) {  // LD (nn),SP
                const int nn = Imm16(pc, b1, b2);
                Mem_setUShort(nn, static_cast<std::uint8_t>(m_regSP >> 8), static_cast<std::uint8_t>(m_regSP));
            } else if constexpr (y == 2) {  // STOP: skips the next byte
                pc = static_cast<std::uint16_t>(pc + 1);
                if (!speedMode_onStop()) {
                    state = State::STOPPED;
                    m_enableLcd = false;
                }
            } else if constexpr (y == 3) {  // JR e
                const int e = static_cast<std::int8_t>(b1);
                pc = static_cast<std::uint16_t>(pc + 1 + e);
            } else {  // JR cc,e
                const int e = static_cast<std::int8_t>(b1);
                pc = static_cast<std::uint16_t>(pc + 1);
                if (Cond<y - 4>(g)) pc = static_cast<std::uint16_t>(pc + e);
                else credit += 4;
            }
        } else if constexpr (z == 1) {
            if constexpr (q == 0) {  // LD rr,nn
                WriteRR<p>(g, Imm16(pc, b1, b2));
            } else {  // ADD HL,rr
                const int hl = HL(g);
                const int v = ReadRR<p>(g);
                const int r = hl + v;
                m_flags = (m_flags & FZ) | (((hl & 0xFFF) + (v & 0xFFF)) > 0xFFF ? FH : 0) | (r > 0xFFFF ? FC : 0);
                SetHL(g, r & 0xFFFF);
            }
        } else if constexpr (z == 2) {  // LD (BC),A ... LD A,(HL-)
            int address = 0;
            if constexpr (p == 0) address = ReadRR<0>(g);
            else if constexpr (p == 1) address = ReadRR<1>(g);
            else address = HL(g);
            if constexpr (q == 0) Mem_setByte(address, m_regA);
            else m_regA = Mem_getByte(address);
            if constexpr (p == 2) SetHL(g, (address + 1) & 0xFFFF);
            if constexpr (p == 3) SetHL(g, (address - 1) & 0xFFFF);
        } else if constexpr (z == 3) {  // INC rr, DEC rr
            WriteRR<p>(g, (ReadRR<p>(g) + (q == 0 ? 1 : -1)) & 0xFFFF);
        } else if constexpr (z == 4) {  // INC r
            const int v = ReadR<y>(g);
            const int r = (v + 1) & 0xFF;
            m_flags = (m_flags & FC) | ZeroFlag(r) | ((v & 0xF) == 0xF ? FH : 0);
            WriteR<y>(g, r);
        } else if constexpr (z == 5) {  // DEC r
            const int v = ReadR<y>(g);
            const int r = (v - 1) & 0xFF;
            m_flags = (m_flags & FC) | ZeroFlag(r) | FN | ((v & 0xF) == 0 ? FH : 0);
            WriteR<y>(g, r);
        } else if constexpr (z == 6) {  // LD r,n
            WriteR<y>(g, Imm8(pc, b1));
        } else {
            const int a = m_regA;
            if constexpr (y == 0) {  // RLCA
                m_regA = ((a << 1) & 0xFF) | (a >> 7);
                m_flags = (a & 0x80) ? FC : 0;
            } else if constexpr (y == 1) {  // RRCA
                m_regA = (a >> 1) | ((a & 1) << 7);
                m_flags = (a & 1) ? FC : 0;
            } else if constexpr (y == 2) {  // RLA
                m_regA = ((a << 1) & 0xFF) | CarryIn(g);
                m_flags = (a & 0x80) ? FC : 0;
            } else if constexpr (y == 3) {  // RRA
                m_regA = (a >> 1) | (CarryIn(g) << 7);
                m_flags = (a & 1) ? FC : 0;
            } else if constexpr (y == 4) {
                Daa(g);
            } else if constexpr (y == 5) {  // CPL
                m_regA = ~a & 0xFF;
                m_flags |= FN | FH;
            } else if constexpr (y == 6) {  // SCF
                m_flags = (m_flags & FZ) | FC;
            } else {  // CCF
                m_flags = (m_flags & FZ) | ((m_flags & FC) ^ FC);
            }
        }
    } else {
        if constexpr (z == 0) {
            if constexpr (y < 4) {  // RET cc
                if (Cond<y>(g)) pc = static_cast<std::uint16_t>(Pop(g));
                else credit += 8;
            } else if constexpr (y == 4) {  // LDH (n),A
                Mem_setByteIO(0xFF00 + Imm8(pc, b1), m_regA);
            } else if constexpr (y == 5) {  // ADD SP,e
                m_regSP = static_cast<std::uint16_t>(SpPlusOffset(g, pc, b1));
            } else if constexpr (y == 6) {  // LDH A,(n)
                m_regA = Mem_getByteIO(0xFF00 + Imm8(pc, b1));
            } else {  // LD HL,SP+e
                SetHL(g, SpPlusOffset(g, pc, b1));
            }
        } else if constexpr (z == 1) {
            if constexpr (q == 0) {  // POP rr
                const int v = Pop(g);
                if constexpr (p == 3) {
                    m_regA = v >> 8;
                    m_flags = v & 0xF0;
                } else {
                    WriteRR<p>(g, v);
                }
            } else if constexpr (p == 0) {  // RET
                pc = static_cast<std::uint16_t>(Pop(g));
            } else if constexpr (p == 1) {  // RETI
                pc = static_cast<std::uint16_t>(Pop(g));
                m_pendingEnableInterrupts = -1;
                m_pendingDisableInterrupts = -1;
                m_ime = true;
            } else if constexpr (p == 2) {  // JP (HL)
                pc = static_cast<std::uint16_t>(HL(g));
            } else {  // LD SP,HL
                m_regSP = static_cast<std::uint16_t>(HL(g));
            }
        } else if constexpr (z == 2) {
            if constexpr (y < 4) {  // JP cc,nn
                const int nn = Imm16(pc, b1, b2);
                if (Cond<y>(g)) pc = static_cast<std::uint16_t>(nn);
                else credit += 4;
            } else if constexpr (y == 4) {  // LD (C),A
                Mem_setByteIO(0xFF00 + m_regC, m_regA);
            } else if constexpr (y == 5) {  // LD (nn),A
                Mem_setByte(Imm16(pc, b1, b2), m_regA);
            } else if constexpr (y == 6) {  // LD A,(C)
                m_regA = Mem_getByteIO(0xFF00 + m_regC);
            } else {  // LD A,(nn)
                m_regA = Mem_getByte(Imm16(pc, b1, b2));
            }
        } else if constexpr (z == 3) {
            if constexpr (y == 0) {  // JP nn
                pc = static_cast<std::uint16_t>(Imm16(pc, b1, b2));
            } else if constexpr (y == 6) {  // DI
                m_pendingEnableInterrupts = -1;
                m_pendingDisableInterrupts = -1;
                m_ime = false;
            } else if constexpr (y == 7) {  // EI, effective at once
                m_pendingEnableInterrupts = -1;
                m_pendingDisableInterrupts = -1;
                m_ime = true;
            }
            // 0xCB (decoded by the loop) and the undefined 0xD3, 0xDB, 0xE3, 0xEB do nothing.
        } else if constexpr (z == 4) {
            if constexpr (y < 4) {  // CALL cc,nn
                const int nn = Imm16(pc, b1, b2);
                if (Cond<y>(g)) {
                    Push(g, pc);
                    pc = static_cast<std::uint16_t>(nn);
                } else {
                    credit += 8;
                }
            }
            // 0xE4, 0xEC, 0xF4, 0xFC do nothing.
        } else if constexpr (z == 5) {
            if constexpr (q == 0) {  // PUSH rr
                if constexpr (p == 3) Push(g, (m_regA << 8) | m_flags);
                else Push(g, ReadRR<p>(g));
            } else if constexpr (p == 0) {  // CALL nn
                const int nn = Imm16(pc, b1, b2);
                Push(g, pc);
                pc = static_cast<std::uint16_t>(nn);
            }
            // 0xDD, 0xED, 0xFD do nothing.
        } else if constexpr (z == 6) {  // ALU A,n
            Alu<y>(g, Imm8(pc, b1));
        } else {  // RST
            Push(g, pc);
            pc = static_cast<std::uint16_t>(y * 8);
        }
    }
}

template <int N>
inline void Gameboy::ExOpCmdT()
{
    constexpr int kind = N >> 6;
    constexpr int b = (N >> 3) & 7;
    constexpr int z = N & 7;
    Gameboy& g = *this;

    if constexpr (kind == 0) {
        WriteR<z>(g, Shift<b>(g, ReadR<z>(g)));
    } else if constexpr (kind == 1) {  // BIT b: reads once, writes nothing
        const int v = ReadR<z>(g);
        m_flags = (m_flags & FC) | FH | (((v >> b) & 1) ? 0 : FZ);
    } else if constexpr (kind == 2) {  // RES b
        WriteR<z>(g, ReadR<z>(g) & (0xFF ^ (1 << b)));
    } else {  // SET b
        WriteR<z>(g, ReadR<z>(g) | (1 << b));
    }
}

}  // namespace GBE
