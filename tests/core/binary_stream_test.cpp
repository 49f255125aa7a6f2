/*
 * Checks the byte layout and the failure behaviour of BinaryStream by writing values, looking at
 * the raw buffer and reading the values back. Writes and reads move one shared offset, so a test
 * that reads its own output first sets the offset back. A single value that does not fit is
 * refused with the offset unchanged, while an array may be handled in part before the call returns
 * false. The tests share no stream, so their order does not matter.
 */
#include <gtest/gtest.h>

#include "core/BinaryStream.h"

using GBE::BinaryStream;

namespace {
// Counts from the start of the buffer, whatever the current offset is. n must not exceed the
// buffer's size, since nothing checks it.
std::vector<std::uint8_t> Bytes(const BinaryStream& s, int n)
{
    return {s.pkts().begin(), s.pkts().begin() + n};
}
}  // namespace

TEST(BinaryStream, WritesBigEndianValuesAndReadsThemBack)
{
    BinaryStream s(64);
    EXPECT_TRUE(s.Add(std::int32_t{0x01000002}));
    EXPECT_EQ(s.GetPktOfs(), 4);
    EXPECT_TRUE(s.Add(1.0f));
    EXPECT_TRUE(s.Add(std::int32_t{-1}));
    EXPECT_TRUE(s.Add(std::uint16_t{0xBEEF}));
    EXPECT_TRUE(s.Add(std::uint64_t{0x0102030405060708ull}));
    EXPECT_TRUE(s.Add(true));
    EXPECT_TRUE(s.Add(std::int8_t{-2}));
    EXPECT_TRUE(s.Add(-2.5));
    // The values up to the int8_t take 4 + 4 + 4 + 2 + 8 + 1 + 1 = 24 bytes. The double behind
    // them is checked only by reading it back, which ends at offset 32.
    EXPECT_EQ(Bytes(s, 24), (std::vector<std::uint8_t>{0x01, 0x00, 0x00, 0x02, 0x3F, 0x80, 0x00, 0x00, 0xFF, 0xFF,
                                                        0xFF, 0xFF, 0xBE, 0xEF, 1, 2, 3, 4, 5, 6, 7, 8, 1, 0xFE}));

    s.SetPktOfs(0);
    std::int32_t i = 0;
    float f = 0;
    std::int32_t m = 0;
    std::uint16_t u16 = 0;
    std::uint64_t u64 = 0;
    bool b = false;
    std::int8_t sb = 0;
    double d = 0;
    // The && chain keeps the reads in the order of the writes and stops at the first failure,
    // leaving the later variables at their initial values.
    EXPECT_TRUE(s.Get(i) && s.Get(f) && s.Get(m) && s.Get(u16) && s.Get(u64) && s.Get(b) && s.Get(sb) && s.Get(d));
    EXPECT_EQ(i, 0x01000002);
    EXPECT_EQ(f, 1.0f);
    EXPECT_EQ(m, -1);
    EXPECT_EQ(u16, 0xBEEF);
    EXPECT_EQ(u64, 0x0102030405060708ull);
    EXPECT_TRUE(b);
    EXPECT_EQ(sb, -2);
    EXPECT_EQ(d, -2.5);
    EXPECT_EQ(s.GetPktOfs(), 32);
}

TEST(BinaryStream, EnumerationsTravelAsFourBytes)
{
    // The underlying type is int, so B goes out as 00 01 02 03, high byte first.
    enum class Kind { A = 0, B = 0x10203 };
    BinaryStream s(8);
    EXPECT_TRUE(s.Add(Kind::B));
    EXPECT_EQ(Bytes(s, 4), (std::vector<std::uint8_t>{0, 1, 2, 3}));
    s.SetPktOfs(0);
    Kind k = Kind::A;
    EXPECT_TRUE(s.Get(k));
    EXPECT_EQ(k, Kind::B);
}

TEST(BinaryStream, BoolReadsAnyNonZeroByteAsTrue)
{
    std::vector<std::uint8_t> buf{0x00, 0x7F};
    BinaryStream s(buf, 0);
    // Both start as the opposite of the expected value, so a Get that stored nothing would show.
    bool a = true, b = false;
    EXPECT_TRUE(s.Get(a));
    EXPECT_TRUE(s.Get(b));
    EXPECT_FALSE(a);
    EXPECT_TRUE(b);
}

TEST(BinaryStream, CharKeepsOnlyItsLowByte)
{
    BinaryStream s(4);
    // A lone char16_t takes one byte, unlike the characters of a text, which take two.
    EXPECT_TRUE(s.Add(char16_t{0x3042}));
    EXPECT_EQ(s.GetPktOfs(), 1);
    EXPECT_EQ(s.pkts()[0], 0x42);
    s.SetPktOfs(0);
    char16_t c = 0;
    EXPECT_TRUE(s.Get(c));
    EXPECT_EQ(c, char16_t{0x0042});
}

TEST(BinaryStream, SingleValuePastTheEndFailsAndKeepsTheOffset)
{
    BinaryStream s(7);
    // Three bytes are left: too few for 4 or 8, but enough for the 1 + 2 written at the end, which
    // bring the offset to exactly 7.
    s.SetPktOfs(4);
    EXPECT_FALSE(s.Add(std::int32_t{5}));
    EXPECT_EQ(s.GetPktOfs(), 4);
    EXPECT_FALSE(s.Add(std::uint64_t{5}));
    EXPECT_EQ(s.GetPktOfs(), 4);
    std::int32_t v = 77;
    EXPECT_FALSE(s.Get(v));
    EXPECT_EQ(v, 77);
    EXPECT_EQ(s.GetPktOfs(), 4);
    // A smaller value still fits.
    EXPECT_TRUE(s.Add(std::uint8_t{9}));
    EXPECT_EQ(s.GetPktOfs(), 5);
    EXPECT_TRUE(s.Add(std::uint16_t{9}));
    EXPECT_FALSE(s.Add(std::uint8_t{1}));
    EXPECT_EQ(s.GetPktOfs(), 7);
}

TEST(BinaryStream, ArrayWritersStopAtTheEndOrRefuseWhatCanNeverFit)
{
    BinaryStream s(8);
    // Nine bytes exceed the whole buffer, so nothing is stored, not even the part that would fit.
    std::vector<std::uint8_t> tooLong(9, 0xAA);
    EXPECT_FALSE(s.Add(tooLong));
    EXPECT_EQ(s.GetPktOfs(), 0);
    EXPECT_EQ(s.pkts()[0], 0);

    // Here only five bytes are left for six: five are stored, the offset stops at 8 and the call
    // still returns false.
    s.SetPktOfs(3);
    std::vector<std::uint8_t> fitsBufferNotRest(6, 0xBB);
    EXPECT_FALSE(s.Add(fitsBufferNotRest));
    EXPECT_EQ(s.GetPktOfs(), 8);
    EXPECT_EQ(Bytes(s, 8), (std::vector<std::uint8_t>{0, 0, 0, 0xBB, 0xBB, 0xBB, 0xBB, 0xBB}));

    BinaryStream w(6);
    std::vector<std::uint16_t> shorts{0x0102, 0x0304, 0x0506, 0x0708};
    EXPECT_FALSE(w.Add(shorts));  // 8 bytes never fit a 6-byte buffer
    EXPECT_EQ(w.GetPktOfs(), 0);
    shorts.resize(3);
    EXPECT_TRUE(w.Add(shorts));
    EXPECT_EQ(Bytes(w, 6), (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6}));
}

TEST(BinaryStream, ArrayReaderFillsWhatIsLeftThenStoresZeroAndFails)
{
    std::vector<std::uint8_t> buf{9, 9, 1, 2, 3, 4, 5, 6};
    BinaryStream s(buf, 2);
    // The 0xEE filling shows how far the reader got: six bytes are left after offset 2, the
    // seventh element becomes 0 and the last three stay untouched.
    std::vector<std::uint8_t> dst(10, 0xEE);
    EXPECT_FALSE(s.Get(dst));
    EXPECT_EQ(dst, (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6, 0, 0xEE, 0xEE, 0xEE}));
    EXPECT_EQ(s.GetPktOfs(), 8);
}

TEST(BinaryStream, ColoursAreFourFloats)
{
    BinaryStream s(40);
    std::vector<GBE::Color> c{{1.0f, 0.0f, 0.5f, 1.0f}, {0.25f, 0.75f, 1.0f, 0.0f}};
    EXPECT_TRUE(s.Add(c));
    EXPECT_EQ(s.GetPktOfs(), 32);
    EXPECT_EQ(Bytes(s, 4), (std::vector<std::uint8_t>{0x3F, 0x80, 0, 0}));
    s.SetPktOfs(0);
    std::vector<GBE::Color> back(2);
    EXPECT_TRUE(s.Get(back));
    EXPECT_EQ(back, c);

    // Only half a colour left: the missing component reads as 0 bits.
    s.SetPktOfs(32);
    // The 8 bytes left supply r and g, which were never written and are zero. The read of b fails
    // and stores 0, and a keeps its 9.
    std::vector<GBE::Color> part(1, GBE::Color{9, 9, 9, 9});
    EXPECT_FALSE(s.Get(part));
    EXPECT_EQ(part[0].r, 0.0f);
    EXPECT_EQ(part[0].g, 0.0f);
    EXPECT_EQ(part[0].b, 0.0f);
    EXPECT_EQ(part[0].a, 9.0f);
}

TEST(BinaryStream, GuidIsSixteenBytesInOrder)
{
    GBE::Guid g;
    // Sixteen different values, 0 to 45, so that swapped bytes would break the comparison.
    for (int i = 0; i < 16; ++i) g.bytes[i] = static_cast<std::uint8_t>(i * 3);
    BinaryStream s(20);
    s.SetPktOfs(5);
    EXPECT_FALSE(s.Add(g));  // 15 left
    EXPECT_EQ(s.GetPktOfs(), 5);
    s.SetPktOfs(4);
    EXPECT_TRUE(s.Add(g));
    s.SetPktOfs(4);
    EXPECT_EQ(s.GetGuid(), g);
}

TEST(BinaryStream, TextRoundTripsAndReadsOnlyTheCurrentText)
{
    BinaryStream s(128);
    EXPECT_TRUE(s.Add(std::u16string(u"longer text \u3042")));
    // Shorter than the text before it, so leftovers of the first would show when this one is read.
    EXPECT_TRUE(s.Add(std::u16string(u"ab")));
    EXPECT_EQ(s.pkts()[3], 13);  // count, then big-endian code units
    EXPECT_EQ(s.pkts()[4 + 2 * 12], 0x30);
    EXPECT_EQ(s.pkts()[4 + 2 * 12 + 1], 0x42);
    s.SetPktOfs(0);
    std::u16string a, b;
    EXPECT_TRUE(s.GetString(a));
    EXPECT_TRUE(s.GetString(b));
    EXPECT_EQ(a, u"longer text \u3042");
    EXPECT_EQ(b, u"ab");
}

TEST(BinaryStream, TextWriterReportsATextThatDoesNotFit)
{
    BinaryStream s(9);
    // A text costs 4 + 2 * length bytes, so two characters take 8 and still fit after this
    // refusal.
    EXPECT_FALSE(s.Add(std::u16string(u"abc")));  // needs 10 bytes
    EXPECT_EQ(s.GetPktOfs(), 0);
    EXPECT_TRUE(s.Add(std::u16string(u"ab")));
    EXPECT_EQ(s.GetPktOfs(), 8);
}

TEST(BinaryStream, TextReaderRefusesBadCounts)
{
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    // The counts are -1; 2, which needs 4 bytes where 3 are left; 0x7FFFFFFF, whose size in bytes
    // overflows a signed 32-bit int; and one cut off after two of its four bytes.
    const Case cases[] = {
        {"negative", {0xFF, 0xFF, 0xFF, 0xFF, 0, 'a'}},
        {"more than left", {0x00, 0x00, 0x00, 0x02, 0, 'a', 0}},
        {"huge", {0x7F, 0xFF, 0xFF, 0xFF}},
        {"no count", {0x00, 0x00}},
    };
    for (const auto& c : cases) {
        std::vector<std::uint8_t> buf = c.bytes;
        BinaryStream s(buf, 0);
        std::u16string out = u"keep";
        EXPECT_FALSE(s.GetString(out)) << c.name;
        EXPECT_EQ(out, u"keep") << c.name;
        // The offset must stand at the count again, even where all four count bytes could be read.
        EXPECT_EQ(s.GetPktOfs(), 0) << c.name;
    }
}

TEST(BinaryStream, UsesTheCallersBufferWithoutCopying)
{
    std::vector<std::uint8_t> buf(4);
    // The stream refers to buf, so buf must outlive it.
    BinaryStream s(buf, 0);
    EXPECT_TRUE(s.Add(std::uint32_t{0xA1B2C3D4}));
    EXPECT_EQ(buf, (std::vector<std::uint8_t>{0xA1, 0xB2, 0xC3, 0xD4}));
    EXPECT_EQ(&s.pkts(), &buf);
}
