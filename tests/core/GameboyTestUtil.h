#pragma once

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <stdexcept>

#include "GameboyTestAccess.h"
#include "core/Gameboy.h"

namespace gbtest {

using GBE::Gameboy;
using GBE::GameboyTestAccess;

inline std::vector<std::uint8_t> ReadCartridge(const std::string& name)
{
    std::ifstream in(std::string(GB_CARTRIDGE_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Byte j of bank k of a synthetic image: the bank number, low byte at even
// offsets and high byte at odd ones, so a read of 4000/4001 names the bank.
inline std::uint8_t BankByte(long offset)
{
    const long bank = offset / 0x4000;
    return static_cast<std::uint8_t>((offset & 1) ? (bank >> 8) : (bank & 0xFF));
}

// A synthetic image of `size` bytes filled with BankByte, with the header's
// type, ROM size and RAM size codes (when the image is long enough).
inline std::vector<std::uint8_t> MakeImage(long size, int type = 0x00, int romCode = 0x00, int ramCode = 0x00)
{
    std::vector<std::uint8_t> rom(static_cast<std::size_t>(size));
    for (long i = 0; i < size; ++i) rom[i] = BankByte(i);
    const auto put = [&](long a, int v) {
        if (a < size) rom[a] = static_cast<std::uint8_t>(v);
    };
    put(0x147, type);
    put(0x148, romCode);
    put(0x149, ramCode);
    return rom;
}

// A 32 KB plain ROM whose code at 0x0100 is `code`; the rest is zero (NOP).
inline std::vector<std::uint8_t> MakeProgram(const std::vector<std::uint8_t>& code)
{
    std::vector<std::uint8_t> rom(0x8000, 0);
    for (std::size_t i = 0; i < code.size(); ++i) rom[0x100 + i] = code[i];
    return rom;
}

// A text overlay of ROM offsets first..last whose byte i is (seed + i) & 0xFF.
inline Gameboy::MsgOverlap OverlayEntry(long first, long last, int mode, int seed)
{
    auto bytes = std::make_shared<std::vector<std::uint8_t>>();
    for (long a = first; a <= last; ++a) bytes->push_back(static_cast<std::uint8_t>(seed + (a - first)));
    return Gameboy::MsgOverlap(static_cast<int>(first), static_cast<int>(last), std::move(bytes), mode);
}

// A core of the image with its internals open; the image must hold a header.
inline std::unique_ptr<GameboyTestAccess> MakeCore(std::vector<std::uint8_t> rom, const std::string& name = "Test")
{
    auto gb = GameboyTestAccess::Make(std::move(rom), name);
    if (!gb) throw std::invalid_argument("image shorter than its header");
    return gb;
}

// Runs exactly one instruction through the execution loop (after a dispatch,
// if one is due) and returns the clocks it cost, refunds included.
inline int Step(GameboyTestAccess& gb)
{
    gb.m_cpuRunClock = -3;
    if (gb.m_romType == Gameboy::RomType::Rom)
        gb.UpdateProcessRom(4, 4);
    else
        gb.UpdateProcessMbc(4, 4);
    return 1 - gb.m_cpuRunClock;
}

// A scripted sequence of bus accesses with expected results.
struct BusOp {
    enum Kind { Write, Read, Write16, Read16, Pad, HBlank, Fill, Check };
    Kind kind = Write;
    int address = 0;
    int value = 0;
    int count = 0;
    std::function<bool(GameboyTestAccess&)> check;
    const char* what = "";
};

inline BusOp MakeOp(BusOp::Kind kind, int address = 0, int value = 0, int count = 0)
{
    BusOp op;
    op.kind = kind;
    op.address = address;
    op.value = value;
    op.count = count;
    return op;
}

inline BusOp W(int a, int v) { return MakeOp(BusOp::Write, a, v); }
inline BusOp R(int a, int v) { return MakeOp(BusOp::Read, a, v); }
inline BusOp W16(int a, int v) { return MakeOp(BusOp::Write16, a, v); }
inline BusOp R16(int a, int v) { return MakeOp(BusOp::Read16, a, v); }
inline BusOp PadIn(int pad0, int pad1) { return MakeOp(BusOp::Pad, pad0, pad1); }
inline BusOp HBlankStep() { return MakeOp(BusOp::HBlank); }
// Writes bytes first, first + 1, ... at address, address + 1, ...
inline BusOp FillBytes(int a, int count, int first) { return MakeOp(BusOp::Fill, a, first, count); }
inline BusOp Expect(const char* what, std::function<bool(GameboyTestAccess&)> f)
{
    BusOp op = MakeOp(BusOp::Check);
    op.check = std::move(f);
    op.what = what;
    return op;
}

// Runs the ops; returns a description of the first mismatch, or "".
inline std::string RunBusOps(GameboyTestAccess& gb, const std::vector<BusOp>& ops)
{
    char buf[160];
    for (std::size_t i = 0; i < ops.size(); ++i) {
        const BusOp& op = ops[i];
        switch (op.kind) {
        case BusOp::Write: gb.Mem_setByte(op.address, op.value); break;
        case BusOp::Write16: gb.Mem_setUShort(op.address, static_cast<std::uint16_t>(op.value)); break;
        case BusOp::Pad:
            gb.SetInputPad(static_cast<std::uint8_t>(op.address), static_cast<std::uint8_t>(op.value));
            break;
        case BusOp::HBlank: gb.Mem_HdmaHBlankTick(); break;
        case BusOp::Fill:
            for (int k = 0; k < op.count; ++k) gb.Mem_setByte(op.address + k, (op.value + k) & 0xFF);
            break;
        case BusOp::Read:
        case BusOp::Read16: {
            const int got = op.kind == BusOp::Read ? gb.Mem_getByte(op.address) : gb.Mem_getUShort(op.address);
            if (got != op.value) {
                std::snprintf(buf, sizeof buf, "op %zu: %s %04X gave %X, expected %X", i,
                              op.kind == BusOp::Read ? "read" : "16-bit read", op.address, got, op.value);
                return buf;
            }
            break;
        }
        case BusOp::Check:
            if (!op.check(gb)) {
                std::snprintf(buf, sizeof buf, "op %zu: %s", i, op.what);
                return buf;
            }
            break;
        }
    }
    return "";
}

}  // namespace gbtest
