#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {
std::vector<std::uint8_t> ReadImage(const std::string& name)
{
    std::ifstream in(std::string(GB_CARTRIDGE_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace

// The build assembles tests/cartridges/hello.s into a cartridge image with a
// complete header; this proves the pipeline end to end.
TEST(CartridgePipeline, AssembledImageHasItsCodeAndAValidHeader)
{
    const auto rom = ReadImage("hello.gb");
    ASSERT_EQ(rom.size(), 32768u);  // two 16 KiB banks
    // Entry point: nop; jp 0x0150
    EXPECT_EQ(rom[0x100], 0x00);
    EXPECT_EQ(rom[0x101], 0xC3);
    EXPECT_EQ(rom[0x102], 0x50);
    EXPECT_EQ(rom[0x103], 0x01);
    // The header logo starts CE ED 66 66.
    EXPECT_EQ(rom[0x104], 0xCE);
    EXPECT_EQ(rom[0x105], 0xED);
    EXPECT_EQ(std::string(rom.begin() + 0x134, rom.begin() + 0x139), "HELLO");
    EXPECT_EQ(rom[0x147], 0x00);  // plain ROM
    EXPECT_EQ(rom[0x148], 0x00);  // 32 KiB
    EXPECT_EQ(rom[0x149], 0x00);  // no RAM
    // First instruction at 0x150 is di.
    EXPECT_EQ(rom[0x150], 0xF3);

    std::uint8_t headerSum = 0;
    for (int a = 0x134; a <= 0x14C; ++a) headerSum = static_cast<std::uint8_t>(headerSum - rom[a] - 1);
    EXPECT_EQ(rom[0x14D], headerSum);
    std::uint16_t globalSum = 0;
    for (std::size_t a = 0; a < rom.size(); ++a)
        if (a != 0x14E && a != 0x14F) globalSum = static_cast<std::uint16_t>(globalSum + rom[a]);
    EXPECT_EQ((rom[0x14E] << 8) | rom[0x14F], globalSum);
}
