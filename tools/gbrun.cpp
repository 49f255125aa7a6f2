// gbrun: the headless runner. Loads a cartridge image and prints its header.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

int Usage(const char* msg)
{
    std::fprintf(stderr, "gbrun: %s\nusage: gbrun IMAGE\n", msg);
    return 2;
}

const char* CartridgeTypeName(int t)
{
    switch (t) {
    case 0x00: return "ROM ONLY";
    case 0x01: return "MBC1";
    case 0x02: return "MBC1+RAM";
    case 0x03: return "MBC1+RAM+BATTERY";
    case 0x05: return "MBC2";
    case 0x06: return "MBC2+BATTERY";
    case 0x08: return "ROM+RAM";
    case 0x09: return "ROM+RAM+BATTERY";
    case 0x0F: return "MBC3+TIMER+BATTERY";
    case 0x10: return "MBC3+TIMER+RAM+BATTERY";
    case 0x11: return "MBC3";
    case 0x12: return "MBC3+RAM";
    case 0x13: return "MBC3+RAM+BATTERY";
    case 0x19: return "MBC5";
    case 0x1A: return "MBC5+RAM";
    case 0x1B: return "MBC5+RAM+BATTERY";
    case 0x1C: return "MBC5+RUMBLE";
    case 0x1D: return "MBC5+RUMBLE+RAM";
    case 0x1E: return "MBC5+RUMBLE+RAM+BATTERY";
    default: return "unknown";
    }
}

long RamBytes(int code)
{
    switch (code) {
    case 0x01: return 2 * 1024;
    case 0x02: return 8 * 1024;
    case 0x03: return 32 * 1024;
    case 0x04: return 128 * 1024;
    case 0x05: return 64 * 1024;
    default: return 0;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) return Usage("expected exactly one cartridge image");
    if (argv[1][0] == '-') return Usage((std::string("unknown option ") + argv[1]).c_str());
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) return Usage((std::string("cannot read ") + argv[1]).c_str());
    std::vector<std::uint8_t> rom{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (rom.empty()) return Usage((std::string("empty image ") + argv[1]).c_str());
    if (rom.size() < 0x150) {
        std::printf("image: %zu bytes, shorter than a cartridge header\n", rom.size());
        return 0;
    }

    std::string title;
    for (int a = 0x134; a < 0x144 && rom[a] != 0; ++a) title += (rom[a] >= 0x20 && rom[a] < 0x7F) ? char(rom[a]) : '?';
    const int type = rom[0x147];
    const int romCode = rom[0x148];
    const int ramCode = rom[0x149];
    std::uint8_t headerSum = 0;
    for (int a = 0x134; a <= 0x14C; ++a) headerSum = static_cast<std::uint8_t>(headerSum - rom[a] - 1);
    std::uint16_t globalSum = 0;
    for (std::size_t a = 0; a < rom.size(); ++a)
        if (a != 0x14E && a != 0x14F) globalSum = static_cast<std::uint16_t>(globalSum + rom[a]);
    const int storedGlobal = (rom[0x14E] << 8) | rom[0x14F];

    std::printf("title: %s\n", title.c_str());
    std::printf("type: 0x%02X %s\n", type, CartridgeTypeName(type));
    std::printf("rom: code 0x%02X, %ld KiB declared, %zu bytes in image\n", romCode,
                romCode <= 8 ? (32L << romCode) : 0L, rom.size());
    std::printf("ram: code 0x%02X, %ld bytes\n", ramCode, RamBytes(ramCode));
    std::printf("header checksum: 0x%02X (%s)\n", rom[0x14D], rom[0x14D] == headerSum ? "ok" : "bad");
    std::printf("global checksum: 0x%04X (%s)\n", storedGlobal, storedGlobal == globalSum ? "ok" : "bad");
    return 0;
}
