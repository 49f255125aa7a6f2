// Restores a damaged suspend image into a fresh core and runs one frame.
//
// First input byte: bit 0 set, the rest of the input is a whole image; clear,
// the rest is a list of 3-byte edits (position, value) of a valid image, the
// positions mostly on the image's scalar fields and array counts. Bit 1 clear:
// version and check value are made right afterwards, so the restore's value
// checks are reached. Bits 2-4: the image name of the restoring core.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "core/CRC32.h"
#include "core/Gameboy.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using GBE::Gameboy;

constexpr std::uint32_t kVersion = 0x01000002;  // of the suspend image

// MBC5 with 8 ROM banks and 4 RAM banks. The program starts two overlays (the
// entries at 14F69 and 4010 of Overlays(), the first by its mode-0 entry),
// then reads 6000-7FFF of the bank window byte by byte, copies each byte to
// cartridge RAM and switches to the bank it read; no overlay lies there, so
// both stay active.
Bytes Cartridge()
{
    Bytes rom(8 * 0x4000);
    for (std::size_t i = 0; i < rom.size(); ++i) rom[i] = static_cast<std::uint8_t>(i * 7 + (i >> 14));
    rom[0x147] = 0x1B;
    rom[0x148] = 0x02;
    rom[0x149] = 0x03;
    const Bytes code = {0x3E, 0x05, 0xEA, 0x00, 0x20,  // LD A,5; LD (2000),A
                        0xFA, 0x69, 0x4F,              // LD A,(4F69): ROM offset 14F69
                        0x3E, 0x01, 0xEA, 0x00, 0x20,  // LD A,1; LD (2000),A
                        0xFA, 0x10, 0x40,              // LD A,(4010): ROM offset 4010
                        0x3E, 0x0A, 0xEA, 0x00, 0x00,  // LD A,0A; LD (0000),A
                        0x21, 0x00, 0x60,              // LD HL,6000
                        0x2A, 0xEA, 0x00, 0xA0,        // 0118: LD A,(HL+); LD (A000),A
                        0xCB, 0xF4, 0xCB, 0xEC,        // SET 6,H; SET 5,H
                        0xCB, 0xBC,                    // RES 7,H: HL stays in 6000-7FFF
                        0xE6, 0x07, 0xEA, 0x00, 0x20,  // AND 7; LD (2000),A
                        0x18, 0xEF};                   // JR 0118
    std::copy(code.begin(), code.end(), rom.begin() + 0x100);
    return rom;
}

Gameboy::MsgOverlapTable Overlays()
{
    const auto bytes = [](int n) { return std::make_shared<const Bytes>(n, 0x7F); };
    return {Gameboy::MsgOverlap(0x14F69, 0x14F87, bytes(31), 1), Gameboy::MsgOverlap(0x4010, 0x402F, bytes(32), 0),
            Gameboy::MsgOverlap(0x14F69, 0x1502B, bytes(195), 0)};
}

std::unique_ptr<Gameboy> Core(const char* name)
{
    static const Bytes cartridge = Cartridge();
    auto gb = Gameboy::Create(cartridge, name);
    gb->SetGameClearCallback([] {});
    gb->SetBgmLoopOffCallback([] {});
    gb->SetBgmPlayCallback([](int v) { return v; });
    gb->SetSePlayCallback([](int v) { return v; });
    gb->SetMsgOverlapTable(Overlays());
    return gb;
}

// A valid image with two overlays active.
Bytes GoodImage()
{
    auto gb = Core("Wtb1");
    std::vector<GBE::Color> picture(Gameboy::PIXEL_COUNT);
    for (int f = 0; f < 3; ++f) gb->run(picture, 1);
    gb->SetQuickSaveBgmNo(3, 1.5f);
    Bytes image = gb->GetSaveBuff();
    // The field positions below are those of this layout.
    if (image.size() != 51111 + 4 * 0x2000 + 2 * 4) std::abort();
    return image;
}

// Byte positions of the scalar fields and array counts of the good image.
std::vector<std::size_t> FieldPositions(std::size_t imageSize)
{
    std::vector<std::size_t> p;
    const auto range = [&p](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) p.push_back(i);
    };
    range(0, 56);
    for (std::size_t count : {568, 4668, 33344, 41540, 49806}) range(count, count + 4);
    range(49736, 49742);
    range(49874, 49894);
    range(50902, 50931);
    range(50931 + 4 * 0x2000, imageSize);
    return p;
}

void FixHeader(Bytes& image)
{
    if (image.size() < 8) return;
    const auto put = [&image](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) image[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
    };
    put(0, kVersion);
    put(4, 0);
    put(4, static_cast<std::uint32_t>(GBE::CRC32::Calc(image)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Bytes good = GoodImage();
    static const std::vector<std::size_t> positions = FieldPositions(good.size());
    static const char* const names[] = {"Wtb1", "Qrn1", "Qrn2", "Qrn3", "Wtb2", "Wtb3", "Fuzz", "Wtb1"};
    if (size == 0) return 0;

    Bytes image;
    if (data[0] & 1) {
        image.assign(data + 1, data + size);
    } else {
        image = good;
        for (std::size_t i = 1; i + 3 <= size; i += 3) {
            // Half of the picks land on a field, the rest anywhere.
            const std::size_t pick = ((std::size_t{data[i]} << 8) | data[i + 1]) % (2 * positions.size());
            const std::size_t at = pick < positions.size() ? positions[pick] : (pick * 131) % image.size();
            image[at] = data[i + 2];
        }
    }
    if ((data[0] & 2) == 0) FixHeader(image);

    auto gb = Core(names[(data[0] >> 2) & 7]);
    gb->SetSaveBuff(image);
    static std::vector<GBE::Color> picture(Gameboy::PIXEL_COUNT);
    gb->run(picture, 1);
    return 0;
}
