// The battery RAM file image: its scrambling and checks, alone and through
// the running host.
#include <cstdint>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "core/CRC32.h"
#include "host/BatteryRam.h"
#include "host/GbEmulator.h"
#include "tests/host/HostFixture.h"

namespace {

std::vector<std::uint8_t> RandomBytes(std::size_t n, unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<std::uint8_t> bytes(n);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
    return bytes;
}

TEST(BatteryRamImage, RoundTripsEveryLength)
{
    std::vector<std::size_t> lengths = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 8192};
    for (std::size_t n : lengths) {
        SCOPED_TRACE(n);
        const std::vector<std::uint8_t> ram = RandomBytes(n, static_cast<unsigned>(n) + 7);
        const std::vector<std::uint8_t> image = BatteryRam::MakeImage(ram, 0x35);
        ASSERT_EQ(image.size(), n + 6);
        EXPECT_EQ(image[n], 0x35);
        EXPECT_EQ(image[n + 1], 0xCB);
        // The check value is the standard CRC-32 of the plain RAM, big-endian.
        GBE::CRC32 crc;
        const auto digest = crc.ComputeHash(ram.data(), ram.size());
        EXPECT_EQ(std::vector<std::uint8_t>(image.begin() + static_cast<long>(n) + 2, image.end()),
                  std::vector<std::uint8_t>(digest.begin(), digest.end()));
        const auto back = BatteryRam::ReadImage(image, n);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, ram);
        // The RAM does not stand in the image as it is (from four bytes on,
        // where a plain copy could not happen by chance).
        if (n >= 4) EXPECT_NE(std::vector<std::uint8_t>(image.begin(), image.begin() + static_cast<long>(n)), ram);
    }
    // No RAM: the extension byte, the marker and the check value of nothing.
    EXPECT_EQ(BatteryRam::MakeImage({}, 0), (std::vector<std::uint8_t>{0x00, 0xCB, 0x00, 0x00, 0x00, 0x00}));
}

TEST(BatteryRamImage, EqualRamGivesEqualImagesOnlyWithEqualExtensionBytes)
{
    const std::vector<std::uint8_t> ram = RandomBytes(64, 3);
    EXPECT_EQ(BatteryRam::MakeImage(ram, 1), BatteryRam::MakeImage(ram, 1));
    const auto a = BatteryRam::MakeImage(ram, 1), b = BatteryRam::MakeImage(ram, 2);
    EXPECT_NE(a, b);
    // They differ there and only there, and read alike.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (i != 64) EXPECT_EQ(a[i], b[i]) << i;
    EXPECT_EQ(BatteryRam::ReadImage(a, 64), BatteryRam::ReadImage(b, 64));
}

TEST(BatteryRamImage, DamagedImagesAreRefused)
{
    const std::size_t n = 8192;
    const std::vector<std::uint8_t> ram = RandomBytes(n, 11);
    const std::vector<std::uint8_t> good = BatteryRam::MakeImage(ram, 0);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> image;
    };
    std::vector<Case> cases;
    auto edited = [&](const char* what, auto edit) {
        std::vector<std::uint8_t> image = good;
        edit(image);
        cases.push_back({what, image});
    };
    edited("a changed marker", [&](auto& i) { i[n + 1] = 0xCA; });
    edited("a flipped bit in the last scrambled byte", [&](auto& i) { i[n - 1] ^= 0x10; });
    edited("a flipped bit in the first scrambled byte", [&](auto& i) { i[0] ^= 0x01; });
    edited("a changed check value", [&](auto& i) { i[n + 5] ^= 0x80; });
    edited("a byte too many", [&](auto& i) { i.push_back(0); });
    edited("a byte too few", [&](auto& i) { i.pop_back(); });
    edited("no bytes", [&](auto& i) { i.clear(); });
    for (const Case& c : cases) EXPECT_FALSE(BatteryRam::ReadImage(c.image, n)) << c.what;
    // For a shorter RAM the whole image is the wrong length.
    EXPECT_FALSE(BatteryRam::ReadImage(good, n - 1));
    EXPECT_FALSE(BatteryRam::ReadImage(good, n + 1));
    // The extension byte is never looked at.
    std::vector<std::uint8_t> other = good;
    other[n] = 0xEE;
    EXPECT_EQ(BatteryRam::ReadImage(other, n), ram);
}

class BatteryRamInHost : public HostFixture {};

TEST_F(BatteryRamInHost, TheDemosRamGoesOutAndComesBackThroughTheHost)
{
    Boot();
    StartHost("Qrn1");
    Press(GbEmulator::PadBit_A);
    Press(GbEmulator::PadBit_A);
    ASSERT_EQ(DemoCounter(), 2);
    EXPECT_TRUE(GbEmulator::IsUpdateSaveRam());
    GbEmulator::ClearUpdateSaveRam();
    EXPECT_FALSE(GbEmulator::IsUpdateSaveRam());
    const auto image = GbEmulator::GetSaveRamData();
    ASSERT_TRUE(image);
    ASSERT_EQ(image->size(), 8192u + 6);
    const std::vector<std::uint8_t> before(Access::Core()->GetSaveRam().begin(), Access::Core()->GetSaveRam().end());

    // Damaged images: refused, the RAM as it was.
    struct Case {
        const char* what;
        std::vector<std::uint8_t> image;
    };
    std::vector<Case> cases;
    auto edited = [&](const char* what, auto edit) {
        std::vector<std::uint8_t> i = *image;
        edit(i);
        cases.push_back({what, i});
    };
    edited("a changed marker", [](auto& i) { i[8193] = 0; });
    edited("a flipped bit in the last scrambled byte", [](auto& i) { i[8191] ^= 1; });
    edited("a byte too many", [](auto& i) { i.push_back(0xCB); });
    edited("a byte too few", [](auto& i) { i.pop_back(); });
    for (const Case& c : cases) {
        EXPECT_FALSE(GbEmulator::SetSaveRamData(c.image)) << c.what;
        EXPECT_EQ(std::vector<std::uint8_t>(Access::Core()->GetSaveRam().begin(), Access::Core()->GetSaveRam().end()),
                  before)
            << c.what;
    }

    // Three presses later the old image takes the counter back to 2, also
    // with another extension byte; applying it is not a write of the game.
    Press(GbEmulator::PadBit_A);
    Press(GbEmulator::PadBit_A);
    Press(GbEmulator::PadBit_A);
    ASSERT_EQ(DemoCounter(), 5);
    GbEmulator::ClearUpdateSaveRam();
    std::vector<std::uint8_t> other = *image;
    other[8192] ^= 0xFF;
    EXPECT_TRUE(GbEmulator::SetSaveRamData(other));
    EXPECT_EQ(DemoCounter(), 2);
    EXPECT_FALSE(GbEmulator::IsUpdateSaveRam());
    application->Step(2);
    EXPECT_FALSE(GbEmulator::IsUpdateSaveRam());
    // Holding B writes the RAM every frame.
    Hold(GbEmulator::PadBit_B, 3);
    EXPECT_TRUE(GbEmulator::IsUpdateSaveRam());
    EXPECT_EQ(DemoCounter(), 2);
}

TEST_F(BatteryRamInHost, AGoodImageSurvivesACoreThatStartsFromIt)
{
    Boot();
    StartHost("Wtb3");
    Press(GbEmulator::PadBit_A);
    const auto image = GbEmulator::GetSaveRamData();
    ASSERT_TRUE(image);
    GbEmulator::Release();
    application->Step(1);
    // A new host with that battery RAM: the demo keeps its counter.
    StartHost("Wtb3", 0);
    EXPECT_TRUE(GbEmulator::SetSaveRamData(*image));
    application->Step(10);
    EXPECT_EQ(DemoCounter(), 1);
    Press(GbEmulator::PadBit_A);
    EXPECT_EQ(DemoCounter(), 2);
}

}  // namespace
