#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "core/Color.h"

namespace GBE {

// A 16-byte identifier, stored in the stream as its bytes in order.
struct Guid {
    std::array<std::uint8_t, 16> bytes{};
    friend bool operator==(const Guid&, const Guid&) = default;
};

// Writes and reads typed values at a moving offset in a fixed-size byte buffer,
// always most significant byte first. Running out of buffer is reported by a
// false result; nothing throws and the stream stays usable.
class BinaryStream {
public:
    union Byte64 {
        std::uint64_t u64;
        std::int64_t s64;
        double f64;
        struct { std::uint8_t byte0, byte1, byte2, byte3, byte4, byte5, byte6, byte7; };
    };
    union Byte32 {
        std::uint32_t u32;
        std::int32_t s32;
        float f32;
        struct { std::uint8_t byte0, byte1, byte2, byte3; };
    };
    union Byte16 {
        std::uint16_t u16;
        std::int16_t s16;
        struct { std::uint8_t byte0, byte1; };
    };
    union Byte8 {
        std::int8_t _sbyte;
        char _char;
        std::uint8_t _byte;
    };

    BinaryStream();                                   // own 512-byte buffer
    explicit BinaryStream(std::size_t size);          // own buffer of `size` bytes
    BinaryStream(std::vector<std::uint8_t>& pkts, int ofs);  // caller's buffer, no copy
    BinaryStream(const BinaryStream&) = delete;
    BinaryStream& operator=(const BinaryStream&) = delete;

    void Initialize(std::vector<std::uint8_t>& pkts, int ofs);

    std::vector<std::uint8_t>& pkts() { return *m_pkts; }
    const std::vector<std::uint8_t>& pkts() const { return *m_pkts; }
    int pkts_size() const { return m_pktCnt; }
    int GetPktOfs() const { return m_pktCnt; }
    void SetPktOfs(int ofs) { m_pktCnt = ofs; }

    static bool IsEndianSwap();

    // 8-byte values
    bool Add(std::uint64_t v);
    bool Add(std::int64_t v);
    bool Add(double v);
    bool Get(std::uint64_t& v);
    bool Get(std::int64_t& v);
    bool Get(double& v);
    // 4-byte values
    bool Add(std::uint32_t v);
    bool Add(std::int32_t v);
    bool Add(float v);
    bool Get(std::uint32_t& v);
    bool Get(std::int32_t& v);
    bool Get(float& v);
    // Enumerations travel as their 32-bit value.
    template <class E>
        requires std::is_enum_v<E>
    bool Add(E v) { return Add(static_cast<std::int32_t>(v)); }
    template <class E>
        requires std::is_enum_v<E>
    bool Get(E& v)
    {
        std::int32_t raw = 0;
        if (!Get(raw)) return false;
        v = static_cast<E>(raw);
        return true;
    }
    // 2-byte values
    bool Add(std::uint16_t v);
    bool Add(std::int16_t v);
    bool Get(std::uint16_t& v);
    bool Get(std::int16_t& v);
    // 1-byte values
    bool Add(std::uint8_t v);
    bool Add(std::int8_t v);
    bool Add(bool v);
    bool Get(std::uint8_t& v);
    bool Get(std::int8_t& v);
    bool Get(bool& v);
    // A 16-bit character travels as its low byte only.
    bool Add(char16_t v);
    bool Get(char16_t& v);

    // Arrays: raw elements without a count. Readers fill exactly as many
    // elements as the destination holds.
    bool Add(const std::vector<std::uint8_t>& v);
    bool Get(std::vector<std::uint8_t>& v);
    bool Add(const std::vector<std::uint16_t>& v);
    bool Get(std::vector<std::uint16_t>& v);
    bool Add(const std::vector<Color>& v);
    bool Get(std::vector<Color>& v);
    // The same for fixed-size storage the caller owns.
    bool AddBytes(const std::uint8_t* data, std::size_t count);
    bool GetBytes(std::uint8_t* data, std::size_t count);
    bool AddUShorts(const std::uint16_t* data, std::size_t count);
    bool GetUShorts(std::uint16_t* data, std::size_t count);
    bool AddColors(const Color* data, std::size_t count);
    bool GetColors(Color* data, std::size_t count);

    // Identifier: 16 bytes.
    bool Add(const Guid& v);
    Guid GetGuid();

    // Text: a 4-byte character count, then UTF-16 code units of 2 bytes each.
    // Returns false when the whole text does not fit (nothing is written then).
    bool Add(const std::u16string& v);
    // Returns false, leaves the offset and allocates nothing when the count is
    // negative or asks for more bytes than are left.
    bool GetString(std::u16string& out);

private:
    bool AddPkt(const Byte64& v);
    bool AddPkt(const Byte32& v);
    bool AddPkt(const Byte16& v);
    bool AddPkt(const Byte8& v);
    bool GetPkt(Byte64& v);
    bool GetPkt(Byte32& v);
    bool GetPkt(Byte16& v);
    bool GetPkt(Byte8& v);
    bool Fits(std::size_t size) const;

    std::vector<std::uint8_t> m_own;
    std::vector<std::uint8_t>* m_pkts;
    int m_pktCnt = 0;
    std::vector<std::uint8_t> tempBuffer = std::vector<std::uint8_t>(16);
};

}  // namespace GBE
