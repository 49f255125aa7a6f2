/*
 * Computes a CRC-32 one byte at a time through a table built at compile time. HashCore carries the
 * running value in crcValue, so data may arrive in several pieces; HashFinal then inverts it and
 * emits the digest. Initialize has to come before the next message, which ComputeHash takes care
 * of.
 */
#include "core/CRC32.h"

namespace GBE {

namespace {
constexpr std::array<std::uint32_t, 256> MakeTable()
{
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        // Eight steps, one per bit: entry 128 shifts down to 1 in seven steps, and the eighth
        // gives 0xEDB88320.
        for (int k = 0; k < 8; ++k) c = (c & 1) ? (c >> 1) ^ 0xEDB88320u : (c >> 1);
        t[n] = c;
    }
    return t;
}
constexpr std::array<std::uint32_t, 256> CRC32Table = MakeTable();
}  // namespace

const std::array<std::uint32_t, 256>& CRC32::Table() { return CRC32Table; }

void CRC32::Initialize() { crcValue = CRC32_MASK; }

void CRC32::HashCore(const std::uint8_t* array, std::size_t ibStart, std::size_t cbSize)
{
    std::uint32_t c = crcValue;
    const std::uint8_t* p = array + ibStart;
    for (std::size_t i = 0; i < cbSize; ++i) c = CRC32Table[(c ^ p[i]) & 0xFF] ^ (c >> 8);
    crcValue = c;
}

std::array<std::uint8_t, 4> CRC32::HashFinal()
{
    // The inverted value is stored back, so Value() gives the finished CRC until Initialize.
    crcValue = ~crcValue;
    m_hash = {static_cast<std::uint8_t>(crcValue >> 24), static_cast<std::uint8_t>(crcValue >> 16),
              static_cast<std::uint8_t>(crcValue >> 8), static_cast<std::uint8_t>(crcValue)};
    return m_hash;
}

std::array<std::uint8_t, 4> CRC32::ComputeHash(const std::uint8_t* data, std::size_t size)
{
    HashCore(data, 0, size);
    auto h = HashFinal();
    Initialize();
    return h;
}

std::int32_t CRC32::Calc(const std::uint8_t* src, std::size_t size)
{
    CRC32 crc;
    const auto d = crc.ComputeHash(src, size);
    // The digest (most significant byte first) read back as a little-endian int.
    const std::uint32_t v = std::uint32_t{d[0]} | (std::uint32_t{d[1]} << 8) | (std::uint32_t{d[2]} << 16) |
                            (std::uint32_t{d[3]} << 24);
    // For "123456789" the digest is CB F4 39 26 and the result 0x2639F4CB; empty input gives 0.
    return static_cast<std::int32_t>(v);
}

std::int32_t CRC32::Calc(std::string_view utf8)
{
    return Calc(reinterpret_cast<const std::uint8_t*>(utf8.data()), utf8.size());
}

}  // namespace GBE
