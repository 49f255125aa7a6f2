/*
 * Checks CRC-32 results along two routes: a hash object that is fed, finished and read, and the
 * static Calc that does it in one call. Calc returns the same four bytes in opposite order and as
 * a signed number, which the stream test then follows into written bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/BinaryStream.h"
#include "core/CRC32.h"

using GBE::CRC32;

TEST(CRC32, CalcReturnsTheStandardCrcWithItsBytesReversed)
{
    struct Case {
        std::string text;
        std::uint32_t standard;
        std::uint32_t calc;
    };
    // CBF43926 read from its last byte to its first is 2639F4CB, or 641332427 in decimal. For
    // "abc" the reversed value C2412435 has its top bit set, so the signed result is negative.
    const Case cases[] = {
        {"123456789", 0xCBF43926u, 0x2639F4CBu},
        {"abc", 0x352441C2u, 0xC2412435u},
        {"", 0u, 0u},
    };
    for (const auto& c : cases) {
        CRC32 h;
        h.HashCore(reinterpret_cast<const std::uint8_t*>(c.text.data()), 0, c.text.size());
        h.HashFinal();
        EXPECT_EQ(h.Value(), c.standard) << c.text;
        EXPECT_EQ(static_cast<std::uint32_t>(CRC32::Calc(c.text)), c.calc) << c.text;
    }
    EXPECT_EQ(CRC32::Calc("123456789"), 641332427);
    EXPECT_LT(CRC32::Calc("abc"), 0);
}

TEST(CRC32, WrittenBigEndianTheDigitsGive2639F4CB)
{
    GBE::BinaryStream s(4);
    s.Add(CRC32::Calc("123456789"));
    EXPECT_EQ(s.pkts(), (std::vector<std::uint8_t>{0x26, 0x39, 0xF4, 0xCB}));
}

TEST(CRC32, IncrementalFeedingMatchesOneShotAndObjectsAreReusable)
{
    const std::string text = "123456789";
    const auto* p = reinterpret_cast<const std::uint8_t*>(text.data());
    CRC32 h;
    h.HashCore(p, 0, 4);
    // The arguments are start and count: bytes 0 to 3 went in first, now the five from index 4.
    h.HashCore(p, 4, 5);
    auto d = h.HashFinal();
    EXPECT_EQ(d, (std::array<std::uint8_t, 4>{0xCB, 0xF4, 0x39, 0x26}));
    h.Initialize();
    // A whole-array hash ends with Initialize, so the object can go again.
    EXPECT_EQ(h.ComputeHash(p, text.size()), d);
    EXPECT_EQ(h.ComputeHash(p, text.size()), d);
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    EXPECT_EQ(CRC32::Calc(bytes), CRC32::Calc(text));
}
