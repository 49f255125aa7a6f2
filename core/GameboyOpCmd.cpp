// The two opcode tables: 256 unprefixed handlers and 256 handlers behind the
// 0xCB prefix, with their clock tables, built once for the process. Each named handler instantiates the
// body of its opcode from GameboyOpCmdImpl.h.
#include <array>

#include "core/GameboyOpCmdImpl.h"

namespace GBE {
namespace {

constexpr std::array<int, 256> MakeExClockTable()
{
    std::array<int, 256> t{};
    for (int n = 0; n < 256; ++n) {
        if ((n & 7) != 6) t[n] = 8;
        else t[n] = (n >> 6) == 1 ? 12 : 16;  // BIT b,(HL) reads only
    }
    return t;
}

}  // namespace

// clang-format off
const std::array<int, 256> Gameboy::opCmdClock = {
//   0   1   2   3   4   5   6   7   8   9   A   B   C   D   E   F
     4, 12,  8,  4,  4,  4,  8,  4, 20, 12,  8,  4,  4,  4,  8,  4,  // 0_
     4, 12,  8,  4,  4,  4,  8,  4, 12, 12,  8,  4,  4,  4,  8,  4,  // 1_
    12, 12,  8,  4,  4,  4,  8,  4, 12, 12,  8,  4,  4,  4,  8,  4,  // 2_
    12, 12,  8,  4, 12, 12, 12,  4, 12, 12,  8,  4,  4,  4,  8,  4,  // 3_
     4,  4,  4,  4,  4,  4,  8,  4,  4,  4,  4,  4,  4,  4,  8,  4,  // 4_
     4,  4,  4,  4,  4,  4,  8,  4,  4,  4,  4,  4,  4,  4,  8,  4,  // 5_
     4,  4,  4,  4,  4,  4,  8,  4,  4,  4,  4,  4,  4,  4,  8,  4,  // 6_
     8,  8,  8,  8,  8,  8,  4,  8,  4,  4,  4,  4,  4,  4,  8,  4,  // 7_
     4,  4,  4,  4,  4,  4,  8,  4,  4,  4,  4,  4,  4,  4,  8,  4,  // 8_
     4,  4,  4,  4,  4,  4,  8,  4,  4,  4,  4,  4,  4,  4,  8,  4,  // 9_
     4,  4,  4,  4,  4,  4,  8,  4,  4,  4,  4,  4,  4,  4,  8,  4,  // A_
     4,  4,  4,  4,  4,  4,  8,  4,  4,  4,  4,  4,  4,  4,  8,  4,  // B_
    12, 12, 16, 12, 20, 12,  8, 12, 12, 12, 16,  4, 20, 20,  8, 12,  // C_
    12, 12, 16,  4, 20, 12,  8, 12, 12, 12, 16,  4, 20,  4,  8, 12,  // D_
    12, 12,  8,  4,  4, 12,  8, 12, 16,  4, 16,  4,  4,  4,  8, 12,  // E_
    12, 12,  8,  4,  4, 12,  8, 12, 12,  8, 16,  4,  4,  4,  8, 12,  // F_
};
// clang-format on

const std::array<int, 256> Gameboy::exOpCmdClock = MakeExClockTable();

#define GBE_DEFINE_HANDLERS(n) \
    void Gameboy::OpCmd##n() \
    { \
        WriteThroughPc pc{m_regPC, m_regPC}; \
        OpCmdT<n>(m_cpuRunClock, pc, m_pcMemCahce1, m_pcMemCahce2); \
    } \
    void Gameboy::ExOpCmd##n() { ExOpCmdT<n>(); }
GBE_FOR_EACH_OPCODE(GBE_DEFINE_HANDLERS)
#undef GBE_DEFINE_HANDLERS

#define GBE_ENTRY(n) &Gameboy::OpCmd##n,
const std::array<Gameboy::OpCmd, 256> Gameboy::opCmdTbl = {GBE_FOR_EACH_OPCODE(GBE_ENTRY)};
#undef GBE_ENTRY
#define GBE_ENTRY(n) &Gameboy::ExOpCmd##n,
const std::array<Gameboy::OpCmd, 256> Gameboy::exOpCmdTbl = {GBE_FOR_EACH_OPCODE(GBE_ENTRY)};
#undef GBE_ENTRY

}  // namespace GBE
