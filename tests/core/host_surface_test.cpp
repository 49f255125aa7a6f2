// What a host does with a core through its public operations: creation, the
// callbacks, the read-only views, the cartridge RAM replace and the rebuild of
// a core from the image moved out of the old one.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <type_traits>
#include <vector>

#include "GameboyTestUtil.h"

using namespace gbtest;

namespace {

// The views a host gets cannot write into the machine.
static_assert(std::is_same_v<decltype(std::declval<const Gameboy&>().GetRam0()), std::span<const std::uint8_t>>);
static_assert(std::is_same_v<decltype(std::declval<const Gameboy&>().GetSaveRam()), std::span<const std::uint8_t>>);
static_assert(std::is_same_v<decltype(std::declval<const Gameboy&>().GetRomData()), std::span<const std::uint8_t>>);

// MBC5 with four 8 KB RAM banks, 8 ROM banks. The program enables the RAM,
// loads B from A000, stores B + 1 there, copies B to C000 and waits.
std::vector<std::uint8_t> CounterImage()
{
    auto rom = MakeImage(8 * 0x4000, 0x1B, 0x02, 0x03);
    const std::vector<std::uint8_t> code = {
        0x3E, 0x0A, 0xEA, 0x00, 0x00,  // LD A,0A; LD (0000),A
        0xFA, 0x00, 0xA0, 0x47,        // LD A,(A000); LD B,A
        0x3C, 0xEA, 0x00, 0xA0,        // INC A; LD (A000),A
        0x78, 0xEA, 0x00, 0xC0,        // LD A,B; LD (C000),A
        0x18, 0xFE,                    // JR to itself
    };
    std::copy(code.begin(), code.end(), rom.begin() + 0x100);
    return rom;
}

std::unique_ptr<Gameboy> HostCore(std::vector<std::uint8_t> image, const char* name = "Test")
{
    auto gb = Gameboy::Create(std::move(image), name);
    if (gb) gb->SetGameClearCallback([] {});
    return gb;
}

}  // namespace

TEST(HostSurface, HeaderFactsAndViews)
{
    auto rom = CounterImage();
    const char title[] = "COUNTER";
    std::copy(title, title + 7, rom.begin() + 0x134);
    const auto image = rom;
    auto gb = HostCore(std::move(rom));
    ASSERT_NE(gb, nullptr);
    EXPECT_EQ(gb->GetRomTitle(), "COUNTER");
    EXPECT_EQ(gb->GetRomType(), Gameboy::RomType::Mbc5);
    EXPECT_EQ(gb->GetRomBanks(), 8);
    EXPECT_EQ(gb->GetRamBanks(), 4);
    ASSERT_EQ(gb->GetRomData().size(), image.size());
    EXPECT_TRUE(std::equal(image.begin(), image.end(), gb->GetRomData().begin()));

    ASSERT_EQ(gb->GetRam0().size(), 0x1000u);
    ASSERT_EQ(gb->GetSaveRam().size(), 0x8000u);
    EXPECT_EQ(gb->GetRam0()[0], 0x00);
    EXPECT_EQ(gb->GetSaveRam()[0], 0xFF);
    EXPECT_FALSE(gb->IsWriteSaveRam());

    // The views follow the machine as it runs.
    std::vector<GBE::Color> picture(Gameboy::PIXEL_COUNT, gb->GetClrColor());
    const std::span<const std::uint8_t> ram0 = gb->GetRam0();
    gb->run(picture, 1);
    EXPECT_EQ(ram0[0], 0xFF);                // B copied from the fresh RAM
    EXPECT_EQ(gb->GetSaveRam()[0], 0x00);  // FF + 1
    EXPECT_TRUE(gb->IsWriteSaveRam());
    gb->ClearIsWriteSaveRam();
    EXPECT_FALSE(gb->IsWriteSaveRam());
    EXPECT_GT(gb->GetExecutedInstructions(), 0u);
    EXPECT_EQ(gb->GetCpuRegisters().b, 0xFF);
}

TEST(HostSurface, SaveRamReplaceIsSeenByEveryBankAndKeepsTheWrittenFlag)
{
    auto gb = MakeCore(CounterImage());
    std::vector<std::uint8_t> bytes(gb->GetSaveRam().size());
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 13 + (i >> 13));

    ASSERT_TRUE(gb->SetSaveRam(bytes));
    EXPECT_FALSE(gb->IsWriteSaveRam());
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), gb->GetSaveRam().begin()));
    for (int bank = 0; bank < 4; ++bank) {
        gb->Mem_setByte(0x4000, bank);
        for (int o : {0x0000, 0x0001, 0x1234, 0x1FFF}) {
            const std::size_t i = static_cast<std::size_t>(bank) * 0x2000 + o;
            EXPECT_EQ(gb->Mem_getByte(0xA000 + o), bytes[i]) << bank << " " << o;
        }
        EXPECT_EQ(gb->Mem_getUShort(0xA100), bytes[bank * 0x2000 + 0x100] | (bytes[bank * 0x2000 + 0x101] << 8));
    }

    // A wrong length changes nothing; so does the flag already set by a game write.
    gb->Mem_setByte(0x0000, 0x0A);
    gb->Mem_setByte(0xA000, 0x77);
    EXPECT_TRUE(gb->IsWriteSaveRam());
    const std::vector<std::uint8_t> before(gb->GetSaveRam().begin(), gb->GetSaveRam().end());
    for (std::size_t size : {std::size_t{0}, bytes.size() - 1, bytes.size() + 1}) {
        EXPECT_FALSE(gb->SetSaveRam(std::vector<std::uint8_t>(size, 0x11))) << size;
        EXPECT_TRUE(std::equal(before.begin(), before.end(), gb->GetSaveRam().begin())) << size;
    }
    ASSERT_TRUE(gb->SetSaveRam(bytes));
    EXPECT_TRUE(gb->IsWriteSaveRam());

    // A cartridge without RAM takes exactly no bytes.
    auto plain = MakeCore(MakeProgram({}));
    EXPECT_TRUE(plain->SetSaveRam({}));
    EXPECT_FALSE(plain->SetSaveRam(std::vector<std::uint8_t>(1, 0)));
}

TEST(HostSurface, ARebuiltCoreRunsTheMovedImageWithTheOldRam)
{
    auto old = HostCore(CounterImage());
    ASSERT_NE(old, nullptr);
    std::vector<GBE::Color> picture(Gameboy::PIXEL_COUNT);
    old->run(picture, 1);
    ASSERT_EQ(old->GetSaveRam()[0], 0x00);

    const std::uint8_t* imageBytes = old->GetRomData().data();
    std::vector<std::uint8_t> image = old->TakeRomData();
    EXPECT_EQ(image, CounterImage());
    EXPECT_EQ(image.data(), imageBytes);  // moved, not copied
    EXPECT_TRUE(old->GetRomData().empty());

    auto fresh = HostCore(std::move(image));
    ASSERT_NE(fresh, nullptr);
    ASSERT_TRUE(fresh->SetSaveRam(old->GetSaveRam()));
    fresh->run(picture, 1);
    EXPECT_EQ(fresh->GetCpuRegisters().b, 0x00);  // what the old core stored
    EXPECT_EQ(fresh->GetRam0()[0], 0x00);
    EXPECT_EQ(fresh->GetSaveRam()[0], 0x01);
}

TEST(HostSurface, ACoreWhoseImageWasMovedOutReadsFFAndStillRuns)
{
    for (const auto& rom : {CounterImage(), MakeProgram({0x18, 0xFE}), MakeImage(0x6000, 0x01, 0x01)}) {
        auto gb = MakeCore(rom, "Qrn1");
        gb->m_gameClearCallback = [] {};
        const std::vector<std::uint8_t> image = gb->TakeRomData();
        EXPECT_EQ(image, rom);
        for (int a : {0x0000, 0x0100, 0x3FFF, 0x4000, 0x7FFF}) EXPECT_EQ(gb->Mem_getByte(a), 0xFF) << a;
        EXPECT_EQ(gb->Mem_getUShort(0x3FFF), 0xFFFF);
        gb->Mem_setByte(0x2000, 3);
        EXPECT_EQ(gb->Mem_getByte(0x4000), 0xFF);
        std::vector<GBE::Color> picture(Gameboy::PIXEL_COUNT);
        gb->run(picture, 2);  // RST 38 over and over, inside the machine
        EXPECT_TRUE(gb->GetRomData().empty());
    }
}

TEST(HostSurface, RequestCallbacksSetThroughTheSetters)
{
    // LD A,07; LDH (B0),A; LD A,09; LDH (B2),A; LDH A,(B0); LD B,A; JR to itself
    auto gb = HostCore(MakeProgram({0x3E, 0x07, 0xE0, 0xB0, 0x3E, 0x09, 0xE0, 0xB2, 0xF0, 0xB0, 0x47, 0x18, 0xFE}),
                       "Qrn2");
    std::vector<int> music, effects;
    gb->SetBgmPlayCallback([&](int n) {
        music.push_back(n);
        return n + 0x10;
    });
    gb->SetSePlayCallback([&](int n) {
        effects.push_back(n);
        return 0;
    });
    gb->SetBgmLoopOffCallback([] {});
    std::vector<GBE::Color> picture(Gameboy::PIXEL_COUNT);
    gb->run(picture, 1);
    EXPECT_EQ(music, std::vector<int>{0x07});
    EXPECT_EQ(effects, std::vector<int>{0x09});
    EXPECT_EQ(gb->GetCpuRegisters().b, 0x17);  // the byte the host answered
}
