// The processor: instruction families (assembled cartridge cpu_ops.s), the
// clock table, the clock credit and the instruction fetch sources.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "GameboyTestUtil.h"

using namespace gbtest;

namespace {

// The fields are int, not bytes, so that a failure message streams them as hexadecimal numbers; a
// std::uint8_t would go out as a character.
struct Regs {
    int a, f, b, c, d, e, h, l;
};

// The braces of a table entry fill expected in the field order A, F, B, C, D, E, H, L, which is
// not the order in which the program stores its bytes. The name serves the failure message only; a
// case is matched to its snapshot by position.
struct OpsCase {
    const char* name;
    Regs expected;
};

// One entry per snapshot of cpu_ops.s, in its order.
const OpsCase kOpsCases[] = {
    {"LD r,r'", {0x11, 0x00, 0x77, 0x11, 0x66, 0x77, 0x66, 0x77}},
    {"LD (HL),n / LD r,(HL) / LD (HL),H / LD (HL),L", {0x00, 0x00, 0x5A, 0xC0, 0x20, 0x00, 0xC0, 0x20}},
    {"LD (BC),A / LD A,(DE)", {0x99, 0x00, 0xC0, 0x30, 0xC0, 0x30, 0x00, 0x00}},
    {"LD (HL+),A / LD (HL-),A / LD A,(HL+) / LD A,(HL-)", {0x34, 0x00, 0x12, 0x00, 0x00, 0x00, 0xC0, 0x40}},
    {"LD (HL+),A at FFFF wraps HL", {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {"LD (nn),A / LDH / LD (C),A and back", {0x56, 0x00, 0x56, 0x81, 0x78, 0x00, 0x00, 0x00}},
    {"LD rr,nn", {0x00, 0x00, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC}},
    {"POP AF masks F", {0x12, 0xF0, 0x12, 0xFF, 0x12, 0xF0, 0x00, 0x00}},
    {"LD SP,HL / LD (nn),SP", {0xC0, 0x00, 0xE0, 0xC0, 0x00, 0x00, 0xC0, 0xE0}},
    {"LD HL,SP+8 from FFF8", {0x00, 0x30, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {"ADD SP,-1 from 0000", {0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF}},
    {"ADD SP,8 from 00F8", {0x01, 0x30, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00}},
    {"ADD A,r half carry", {0x10, 0x20, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {"ADD A,n carry to zero", {0x00, 0x90, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {"ADC A,n 0F+0+c", {0x10, 0x20, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {"ADC A,n FF+0+c", {0x00, 0xB0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {"SUB r half borrow", {0x0F, 0x60, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {"SUB A", {0x00, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {"SBC A,n 00-0-c", {0xFF, 0x70, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {"SBC A,A without carry", {0x00, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {"SBC A,A with carry", {0xFF, 0x70, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {"CP n less", {0x00, 0x70, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {"CP n equal", {0x42, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {"AND r to zero", {0x00, 0xA0, 0x0F, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {"XOR A", {0x00, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {"OR (HL)", {0x81, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0, 0x70}},
    {"INC r half carry keeps C", {0x00, 0x30, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {"INC r to zero", {0x00, 0xA0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {"DEC r half borrow keeps C", {0x00, 0x70, 0x00, 0x0F, 0x00, 0x00, 0x00, 0x00}},
    {"DEC r to zero", {0x00, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {"INC (HL) / DEC (HL)", {0x00, 0x60, 0x00, 0xFF, 0x00, 0x00, 0xC0, 0x80}},
    {"INC rr / DEC rr", {0x00, 0xF0, 0x00, 0x00, 0xFF, 0xFF, 0x01, 0x00}},
    {"ADD HL,BC half carry keeps Z", {0x00, 0xA0, 0x00, 0x01, 0x00, 0x00, 0x10, 0x00}},
    {"ADD HL,HL carry", {0x00, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {"ADD HL,DE half carry", {0x00, 0x20, 0x00, 0x00, 0x0F, 0x00, 0x10, 0x00}},
    {"RLCA", {0x0B, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {"RRCA", {0x80, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {"RLA to zero keeps Z clear", {0x00, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {"RRA carry in", {0x80, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {"CPL", {0xA5, 0xF0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {"SCF", {0x00, 0x90, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {"CCF from carry", {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {"CCF from no carry", {0x00, 0x90, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {"DAA 3C", {0x42, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {"DAA 9A", {0x00, 0x90, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {"DAA 0F after subtraction with H", {0x09, 0x40, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {"DAA 19+28", {0x47, 0x00, 0x28, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {"DAA 99+01", {0x00, 0x90, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {"DAA 42-15", {0x27, 0x40, 0x15, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {"DAA 10-20", {0x90, 0x50, 0x20, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {"DAA keeps a set carry", {0x65, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {"jumps, calls, returns, RST", {0x00, 0x90, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {"RLC A", {0x01, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {"RLC B to zero", {0x00, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {"RL A to zero", {0x00, 0x90, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {"RR A", {0x80, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {"SRA A", {0xC0, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {"SRL A to zero", {0x00, 0x90, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {"SWAP A clears C", {0x0F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {"BIT 7,H", {0x00, 0xB0, 0x00, 0x00, 0x00, 0x00, 0x7F, 0x00}},
    {"BIT/RES/SET/RLC (HL)", {0x00, 0x10, 0x80, 0x01, 0x00, 0x00, 0xC0, 0x90}},
    {"RRC B / SLA A", {0x00, 0x90, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {"RES/SET keep flags", {0x00, 0xF0, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00}},
    {"code in work RAM", {0x77, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
};

}  // namespace

// The cartridge program does the work: it runs its cases in one go and leaves an 8-byte register
// snapshot after each, from C100 on. The test then walks those snapshots and the table side by
// side, so adding, dropping or moving a case means changing the assembled program and the table
// together.
TEST(Cpu, InstructionFamiliesGiveTheExpectedRegistersAndFlags)
{
    auto gb = MakeCore(ReadCartridge("cpu_ops.gb"));
    std::vector<GBE::Color> picture(Gameboy::PIXEL_COUNT);
    // The program gets two frames of clocks to reach its end; the picture is needed as a target
    // but is not looked at.
    gb->run(picture, 1);
    gb->run(picture, 1);
    // C0F8 holds 5A once the program has reached its end. This is a fatal assertion because a
    // half-filled snapshot area would make the comparisons below meaningless.
    ASSERT_EQ(gb->m_ram0[0x0F8], 0x5A) << "the program did not finish";
    // C0F0 and C0F1 hold, low byte first, the address just past the last snapshot. Taking C100
    // away gives the bytes written: the 64 table entries need 512, so the pointer has to read
    // C300. Checking this before the loop catches a table and a program that have drifted apart.
    const int snapshots = (gb->m_ram0[0x0F0] | (gb->m_ram0[0x0F1] << 8)) - 0xC100;
    ASSERT_EQ(snapshots, static_cast<int>(std::size(kOpsCases)) * 8);
    for (std::size_t i = 0; i < std::size(kOpsCases); ++i) {
        // The register pairs lie low byte first, so F comes before A and L before H. Case 2, for
        // example, starts at index 110, which is address C110.
        const std::uint8_t* s = &gb->m_ram0[0x100 + 8 * i];  // F A C B E D L H
        const Regs got{s[1], s[0], s[3], s[2], s[5], s[4], s[7], s[6]};
        const Regs& want = kOpsCases[i].expected;
        // The eight registers are compared in one expectation, so a failing case prints its
        // complete register set once, and the loop goes on to the next case.
        EXPECT_TRUE(got.a == want.a && got.f == want.f && got.b == want.b && got.c == want.c && got.d == want.d &&
                    got.e == want.e && got.h == want.h && got.l == want.l)
            << "case " << i << " (" << kOpsCases[i].name << "): got A=" << std::hex << got.a << " F=" << got.f
            << " B=" << got.b << " C=" << got.c << " D=" << got.d << " E=" << got.e << " H=" << got.h
            << " L=" << got.l;
    }
}

namespace {

// Bits of the F register, used below as the flags a case starts with. Z makes JR NZ and RET NZ
// fall through and JP Z jump; C makes CALL C go ahead.
constexpr int Z = 0x80;
constexpr int C = 0x10;

// One instruction, the flags it starts with and what it must cost. The unchecked mark is -1 and
// not 0 because 0000 is a real result: a RET with SP at FFFE adds 2 and wraps SP to 0000.
struct ClockCase {
    const char* name;
    std::vector<std::uint8_t> code;
    int flags;
    int clocks;
    int pc;  // expected PC afterwards, or -1
    int sp;  // expected SP afterwards, or -1
};

// The system's own clock values, where several differ from the common
// published timings, with the refunds of conditional instructions.
const ClockCase kClockCases[] = {
    {"NOP", {0x00}, 0, 4, 0x101, -1},
    {"INC BC", {0x03}, 0, 4, -1, -1},
    {"DEC BC", {0x0B}, 0, 4, -1, -1},
    {"ADD HL,BC", {0x09}, 0, 12, -1, -1},
    {"LD (nn),SP", {0x08, 0x00, 0xC0}, 0, 20, 0x103, -1},
    {"LD (HL),n", {0x36, 0x05}, 0, 12, 0x102, -1},
    {"INC (HL)", {0x34}, 0, 12, -1, -1},
    {"JR e onto itself", {0x18, 0xFE}, 0, 12, 0x100, -1},
    {"JR NZ taken", {0x20, 0x10}, 0, 12, 0x112, -1},
    {"JR NZ not taken", {0x20, 0x10}, Z, 8, 0x102, -1},
    {"JP nn", {0xC3, 0x00, 0x02}, 0, 12, 0x200, -1},
    {"JP Z taken", {0xCA, 0x00, 0x02}, Z, 16, 0x200, -1},
    {"JP Z not taken", {0xCA, 0x00, 0x02}, 0, 12, 0x103, -1},
    {"JP (HL)", {0xE9}, 0, 4, 0xC000, -1},
    {"CALL nn", {0xCD, 0x00, 0x02}, 0, 20, 0x200, 0xFFFC},
    {"CALL C taken", {0xDC, 0x00, 0x02}, C, 20, 0x200, 0xFFFC},
    {"CALL C not taken", {0xDC, 0x00, 0x02}, 0, 12, 0x103, 0xFFFE},
    {"RET", {0xC9}, 0, 12, -1, 0x0000},
    {"RET NZ taken", {0xC0}, 0, 12, -1, 0x0000},
    {"RET NZ not taken", {0xC0}, Z, 4, 0x101, 0xFFFE},
    {"RETI", {0xD9}, 0, 12, -1, 0x0000},
    {"RST 38", {0xFF}, 0, 12, 0x038, 0xFFFC},
    {"PUSH BC", {0xC5}, 0, 12, -1, 0xFFFC},
    {"POP BC", {0xC1}, 0, 12, -1, 0x0000},
    {"LD A,(nn)", {0xFA, 0x00, 0xC0}, 0, 16, 0x103, -1},
    {"LDH A,(n)", {0xF0, 0x80}, 0, 12, 0x102, -1},
    {"LD (C),A", {0xE2}, 0, 8, -1, -1},
    {"ADD SP,e", {0xE8, 0x01}, 0, 16, 0x102, 0xFFFF},
    {"LD HL,SP+e", {0xF8, 0x01}, 0, 12, 0x102, -1},
    {"LD SP,HL", {0xF9}, 0, 8, -1, 0xC000},
    {"STOP skips a byte", {0x10, 0x00}, 0, 4, 0x102, -1},
    {"HALT", {0x76}, 0, 4, 0x101, -1},
    {"EI", {0xFB}, 0, 4, -1, -1},
    {"undefined D3", {0xD3}, 0, 4, 0x101, -1},
    {"CB SWAP A", {0xCB, 0x37}, 0, 8, 0x102, -1},
    {"CB BIT 0,(HL)", {0xCB, 0x46}, 0, 12, 0x102, -1},
    {"CB RES 0,(HL)", {0xCB, 0x86}, 0, 16, 0x102, -1},
    {"CB RLC (HL)", {0xCB, 0x06}, 0, 16, 0x102, -1},
};

}  // namespace

// Every case runs one instruction on a fresh core, with the code at 0100 and SP at FFFE. Expected
// addresses follow from that: JR NZ with operand 10 ends at 0102 + 10 = 0112 when taken, and JR
// with FE goes back two bytes to 0100. A CALL leaves SP at FFFC, while a conditional one that is
// not taken leaves FFFE.
TEST(Cpu, ClockTableAndRefunds)
{
    for (const ClockCase& c : kClockCases) {
        auto gb = MakeCore(MakeProgram(c.code));
        // This has to come after the core is made, since the boot state leaves Z set and the cases
        // with flags 0 would otherwise take the wrong branch.
        gb->m_flags = c.flags;
        // HL points to C000 in work RAM, so the (HL) cases have a writable target. The expected
        // results of JP (HL) and LD SP,HL are this same C000.
        gb->m_regH = 0xC0;
        gb->m_regL = 0x00;
        gb->m_ime = false;
        gb->m_memData[GameboyTestAccess::IE_OFS] = 0x00;  // no halt-skip, no wake-up
        // Step returns the clocks charged for the instruction it ran, after any refund: JR NZ
        // gives 12 when taken and 8 when not.
        EXPECT_EQ(Step(*gb), c.clocks) << c.name;
        if (c.pc >= 0) {
            EXPECT_EQ(gb->m_regPC, c.pc) << c.name;
        }
        if (c.sp >= 0) {
            EXPECT_EQ(gb->m_regSP, c.sp) << c.name;
        }
    }
}

// BC starts at 0013 after boot, goes to 0014 and comes back. Both steps cost 4, so the sum does
// not depend on which operand of the addition is evaluated first.
TEST(Cpu, IncAndDecOfAPairCostEightInAll)
{
    auto gb = MakeCore(MakeProgram({0x03, 0x0B}));
    EXPECT_EQ(Step(*gb) + Step(*gb), 8);
    EXPECT_EQ(gb->m_regB << 8 | gb->m_regC, 0x0013);
}

// The bytes 12 and 34 after the opcode would show up as a longer PC advance if an undefined opcode
// took operands. PC must end at 0101, one byte on, for the same 4 clocks as a NOP.
TEST(Cpu, UndefinedOpcodesChangeOnlyPcAndTheCredit)
{
    for (int op : {0xD3, 0xDB, 0xDD, 0xE3, 0xE4, 0xEB, 0xEC, 0xED, 0xF4, 0xFC, 0xFD}) {
        // A new core per opcode keeps one case from affecting the next. The cast is required
        // because a braced list of bytes does not accept a non-constant int.
        auto gb = MakeCore(MakeProgram({static_cast<std::uint8_t>(op), 0x12, 0x34}));
        // The element type is deduced from the arguments, which works only while the eight members
        // share one type.
        const auto before = std::array{gb->m_regA, gb->m_flags, gb->m_regB, gb->m_regC,
                                       gb->m_regD, gb->m_regE,  gb->m_regH, gb->m_regL};
        const std::uint16_t sp = gb->m_regSP;
        // This is a full copy taken before the step, so the later comparison covers the whole
        // array, I/O registers and high RAM included.
        const std::vector<std::uint8_t> io = gb->m_memData;
        EXPECT_EQ(Step(*gb), 4) << std::hex << op;
        EXPECT_EQ(gb->m_regPC, 0x101) << std::hex << op;
        const auto after = std::array{gb->m_regA, gb->m_flags, gb->m_regB, gb->m_regC,
                                      gb->m_regD, gb->m_regE,  gb->m_regH, gb->m_regL};
        EXPECT_EQ(before, after) << std::hex << op;
        EXPECT_EQ(gb->m_regSP, sp) << std::hex << op;
        EXPECT_EQ(gb->m_memData, io) << std::hex << op;
    }
}

// The credit is the number of clocks the CPU may still spend; below zero it is a debt from
// earlier. Instructions start only while it is positive, and a chunk adds its clocks first. Here
// -100 + 80 = -20, so nothing runs, but the debt shrinks and is carried over.
TEST(Cpu, AChunkWithoutCreditStepsNoInstruction)
{
    auto gb = MakeCore(MakeProgram({}));
    gb->m_cpuRunClock = -100;
    gb->UpdateProcessRom(80, 80);
    EXPECT_EQ(gb->m_execCount, 0u);
    EXPECT_EQ(gb->m_cpuRunClock, -20);
    // The credit becomes -20 + 80 = 60, and 60 / 4 = 15 instructions bring it to exactly 0, where
    // the loop must stop instead of starting a sixteenth.
    gb->UpdateProcessRom(80, 80);  // credit 60: fifteen NOPs
    EXPECT_EQ(gb->m_execCount, 15u);
    EXPECT_EQ(gb->m_cpuRunClock, 0);
}

// The fetch window takes ROM code straight from the bank windows, even across
// 3FFE-3FFF into the bank at 4000, and everything else through the bus.
TEST(Cpu, FetchSources)
{
    {  // an instruction at 3FFE takes its third byte from the bank mapped at 4000
        // Bank 2 is mapped and not bank 1, so that the two possible sources differ: a fetch that
        // simply read on through the image would take its third byte from the start of bank 1, at
        // offset 4000.
        auto rom = MakeImage(4 * 0x4000, 0x01, 0x01);
        rom[0x3FFE] = 0x01;  // LD BC,nn
        rom[0x3FFF] = 0x34;
        rom[2 * 0x4000] = 0x12;  // first byte of bank 2
        auto gb = MakeCore(rom);
        // A write to 2000 selects the bank seen at 4000; it must come before the step, which
        // already fetches across the border.
        gb->Mem_setByte(0x2000, 2);
        gb->m_regPC = 0x3FFE;
        Step(*gb);
        EXPECT_EQ(gb->m_regB << 8 | gb->m_regC, 0x1234);
        EXPECT_EQ(gb->m_regPC, 0x4001);
    }
    {  // code at FFFF fetches its operands from 0000 and 0001
        auto rom = MakeProgram({});
        rom[0x0000] = 0x34;
        rom[0x0001] = 0x12;
        auto gb = MakeCore(rom);
        // FFFF is the IE register itself, so the opcode is placed there. PC then wraps at 16 bits:
        // FFFF + 3 gives 0002.
        gb->m_memData[GameboyTestAccess::IE_OFS] = 0x01;  // LD BC,nn
        gb->m_regPC = 0xFFFF;
        Step(*gb);
        EXPECT_EQ(gb->m_regB << 8 | gb->m_regC, 0x1234);
        EXPECT_EQ(gb->m_regPC, 0x0002);
    }
    {  // code in high RAM
        auto gb = MakeCore(MakeProgram({}));
        // The array begins at FE00, so index 180 is FF80.
        gb->m_memData[0x180] = 0x3E;  // LD A,0x42 at FF80
        gb->m_memData[0x181] = 0x42;
        gb->m_regPC = 0xFF80;
        EXPECT_EQ(Step(*gb), 8);
        EXPECT_EQ(gb->m_regA, 0x42);
    }
}

TEST(Cpu, RomFetchesBypassTheTitleReadHooks)
{
    // "Qrn1" clears the game when its data reads reach image offset 0x16298
    // (bank 5, 6298); code fetched from there does not.
    auto rom = MakeImage(8 * 0x4000, 0x01, 0x02);
    // A NOP at the event offset, so executing it has no effect of its own and just the fetch is
    // tested. Offset 16298 is 5 * 4000 + 2298, which the window shows at 4000 + 2298 = 6298.
    rom[0x16298] = 0x00;
    auto gb = MakeCore(rom, "Qrn1");
    int clears = 0;
    gb->m_gameClearCallback = [&] { ++clears; };
    gb->Mem_setByte(0x2000, 5);
    gb->m_regPC = 0x6298;
    Step(*gb);
    EXPECT_EQ(clears, 0);
    // This 16-bit read covers 6297 and 6298 and so touches the event byte, yet it must not raise
    // the event; only the byte read after it does.
    gb->Mem_getUShort(0x6297);
    EXPECT_EQ(clears, 0);
    gb->Mem_getByte(0x6298);
    EXPECT_EQ(clears, 1);
}

TEST(Cpu, HaltSkipBeforeAPrefixedInstructionRunsItsSecondByte)
{
    // HALT; SWAP A (CB 37) with IME off and an interrupt pending: the prefixed
    // instruction advances PC by one only, so its 37 then runs as SCF.
    auto gb = MakeCore(MakeProgram({0x76, 0xCB, 0x37, 0x00}));
    // IE and IF share bit 0, so an interrupt is pending while IME is off. HALT then does not go to
    // sleep: the state stays OPCODE and haltBugMode is set for the next instruction.
    gb->m_memData[GameboyTestAccess::IE_OFS] = 0x01;
    gb->m_memData[GameboyTestAccess::IF_OFS] = 0xE1;
    gb->m_regA = 0xF0;
    gb->m_flags = 0;
    Step(*gb);
    EXPECT_TRUE(gb->haltBugMode);
    EXPECT_EQ(gb->state, GameboyTestAccess::State::OPCODE);
    // SWAP A turns F0 into 0F and costs its full 8 clocks, but PC moves only from 0101 to 0102,
    // onto the 37 again. The flag is used up by this one instruction.
    EXPECT_EQ(Step(*gb), 8);
    EXPECT_FALSE(gb->haltBugMode);
    EXPECT_EQ(gb->m_regPC, 0x102);
    // The 37 now runs as SCF: it sets carry, giving flags 10, leaves A at 0F and moves PC on to
    // 0103.
    Step(*gb);
    EXPECT_EQ(gb->m_regA, 0x0F);
    EXPECT_EQ(gb->m_flags, 0x10);
    EXPECT_EQ(gb->m_regPC, 0x103);
}

TEST(Cpu, IdleStatesUseTheCreditInStepsOfFour)
{
    // The fields are the credit before the chunk, the clocks the chunk adds, and the credit that
    // must be left.
    struct Case {
        GameboyTestAccess::State state;
        int credit;
        int chunk;
        int after;
    };
    // While the sum is positive, 4 is taken off at a time, so the rest lies between -3 and 0. For
    // example -3 + 10 = 7 goes to 3 and then -1; 2 + 3 = 5 goes to 1 and then -3. STOPPED and
    // HALTED follow the same arithmetic.
    for (const Case c : {Case{GameboyTestAccess::State::HALTED, -3, 10, -1}, Case{GameboyTestAccess::State::HALTED, 0, 8, 0},
                         Case{GameboyTestAccess::State::STOPPED, -1, 200, -1}, Case{GameboyTestAccess::State::STOPPED, 2, 3, -3}}) {
        auto gb = MakeCore(MakeProgram({}));
        // With no interrupt enabled nothing can end HALTED, so the state must be unchanged
        // afterwards and no instruction may be counted.
        gb->m_memData[GameboyTestAccess::IE_OFS] = 0x00;
        gb->state = c.state;
        gb->m_cpuRunClock = c.credit;
        gb->UpdateProcessRom(c.chunk, c.chunk);
        EXPECT_EQ(gb->m_cpuRunClock, c.after) << static_cast<int>(c.state) << " " << c.credit;
        EXPECT_EQ(gb->state, c.state);
        EXPECT_EQ(gb->m_execCount, 0u);
    }
}
