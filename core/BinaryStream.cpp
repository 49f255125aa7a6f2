/*
 * Moves typed values in and out of a byte vector at one shared offset, which adds and gets both
 * advance. The public overloads turn a value into an unsigned integer of its width and pass it to
 * AddPkt or GetPkt, which check the room, move the bytes and step the offset. Arrays and text are
 * built from those single-value calls. To read back what was just written, a caller first returns
 * the offset to where the writing began.
 */
#include "core/BinaryStream.h"

#include <bit>
#include <cstring>

namespace GBE {

BinaryStream::BinaryStream() : BinaryStream(512) {}

// The pointer refers to this object's own vector, so a memberwise copy would still point into the
// source object.
BinaryStream::BinaryStream(std::size_t size) : m_own(size), m_pkts(&m_own) {}

// Only the vector's address is kept, so the vector must outlive the stream. Its size is looked up
// at each check, so a resize between calls is noticed.
BinaryStream::BinaryStream(std::vector<std::uint8_t>& pkts, int ofs) : m_pkts(&pkts), m_pktCnt(ofs) {}

void BinaryStream::Initialize(std::vector<std::uint8_t>& pkts, int ofs)
{
    m_pkts = &pkts;
    m_pktCnt = ofs;
}

bool BinaryStream::IsEndianSwap()
{
    return std::endian::native == std::endian::little;
}

// The end is inclusive: with 512 bytes and offset 508, four bytes fit (512 >= 512) and eight do
// not. A size of zero fits even at the very end.
bool BinaryStream::Fits(std::size_t size) const
{
    // A negative offset (set by a caller) never fits.
    if (m_pktCnt < 0) return false;
    return m_pkts->size() >= static_cast<std::size_t>(m_pktCnt) + size;
}

// The packet routines place the most significant byte at the offset. Working on
// the integer value with shifts gives the same stream on either byte order.
bool BinaryStream::AddPkt(const Byte64& v)
{
    if (!Fits(8)) return false;
    std::uint8_t* p = m_pkts->data() + m_pktCnt;
    // The shift runs from 56 down to 0 and the cast keeps the low eight bits, so p[0] gets bits
    // 56-63 and p[7] bits 0-7.
    for (int i = 0; i < 8; ++i) p[i] = static_cast<std::uint8_t>(v.u64 >> (56 - 8 * i));
    m_pktCnt += 8;
    return true;
}

bool BinaryStream::AddPkt(const Byte32& v)
{
    if (!Fits(4)) return false;
    std::uint8_t* p = m_pkts->data() + m_pktCnt;
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v.u32 >> (24 - 8 * i));
    m_pktCnt += 4;
    return true;
}

bool BinaryStream::AddPkt(const Byte16& v)
{
    if (!Fits(2)) return false;
    std::uint8_t* p = m_pkts->data() + m_pktCnt;
    p[0] = static_cast<std::uint8_t>(v.u16 >> 8);
    p[1] = static_cast<std::uint8_t>(v.u16);
    m_pktCnt += 2;
    return true;
}

bool BinaryStream::AddPkt(const Byte8& v)
{
    if (!Fits(1)) return false;
    (*m_pkts)[m_pktCnt++] = v._byte;
    return true;
}

bool BinaryStream::GetPkt(Byte64& v)
{
    // On failure neither the offset nor the output changes; the Get overloads rely on this to
    // leave their destination as it was.
    if (!Fits(8)) return false;
    const std::uint8_t* p = m_pkts->data() + m_pktCnt;
    std::uint64_t x = 0;
    for (int i = 0; i < 8; ++i) x = (x << 8) | p[i];
    v.u64 = x;
    m_pktCnt += 8;
    return true;
}

bool BinaryStream::GetPkt(Byte32& v)
{
    if (!Fits(4)) return false;
    const std::uint8_t* p = m_pkts->data() + m_pktCnt;
    // Each byte is widened to 32 unsigned bits first; as a plain int, a top byte of 0x80 or more
    // would be shifted into the sign bit.
    v.u32 = (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
    m_pktCnt += 4;
    return true;
}

bool BinaryStream::GetPkt(Byte16& v)
{
    if (!Fits(2)) return false;
    const std::uint8_t* p = m_pkts->data() + m_pktCnt;
    v.u16 = static_cast<std::uint16_t>((p[0] << 8) | p[1]);
    m_pktCnt += 2;
    return true;
}

bool BinaryStream::GetPkt(Byte8& v)
{
    if (!Fits(1)) return false;
    v._byte = (*m_pkts)[m_pktCnt++];
    return true;
}

// ---- 8 bytes ----
bool BinaryStream::Add(std::uint64_t v) { Byte64 b; b.u64 = v; return AddPkt(b); }
bool BinaryStream::Add(std::int64_t v) { Byte64 b; b.s64 = v; return AddPkt(b); }
// The bit pattern travels, not a converted number: 1.0 is written as 3F F0 followed by six zero
// bytes.
bool BinaryStream::Add(double v) { Byte64 b; b.u64 = std::bit_cast<std::uint64_t>(v); return AddPkt(b); }
bool BinaryStream::Get(std::uint64_t& v) { Byte64 b; if (!GetPkt(b)) return false; v = b.u64; return true; }
bool BinaryStream::Get(std::int64_t& v) { Byte64 b; if (!GetPkt(b)) return false; v = static_cast<std::int64_t>(b.u64); return true; }
bool BinaryStream::Get(double& v) { Byte64 b; if (!GetPkt(b)) return false; v = std::bit_cast<double>(b.u64); return true; }

// ---- 4 bytes ----
bool BinaryStream::Add(std::uint32_t v) { Byte32 b; b.u32 = v; return AddPkt(b); }
bool BinaryStream::Add(std::int32_t v) { Byte32 b; b.u32 = static_cast<std::uint32_t>(v); return AddPkt(b); }
bool BinaryStream::Add(float v) { Byte32 b; b.u32 = std::bit_cast<std::uint32_t>(v); return AddPkt(b); }
bool BinaryStream::Get(std::uint32_t& v) { Byte32 b; if (!GetPkt(b)) return false; v = b.u32; return true; }
bool BinaryStream::Get(std::int32_t& v) { Byte32 b; if (!GetPkt(b)) return false; v = static_cast<std::int32_t>(b.u32); return true; }
bool BinaryStream::Get(float& v) { Byte32 b; if (!GetPkt(b)) return false; v = std::bit_cast<float>(b.u32); return true; }

// ---- 2 bytes ----
bool BinaryStream::Add(std::uint16_t v) { Byte16 b; b.u16 = v; return AddPkt(b); }
bool BinaryStream::Add(std::int16_t v) { Byte16 b; b.u16 = static_cast<std::uint16_t>(v); return AddPkt(b); }
bool BinaryStream::Get(std::uint16_t& v) { Byte16 b; if (!GetPkt(b)) return false; v = b.u16; return true; }
bool BinaryStream::Get(std::int16_t& v) { Byte16 b; if (!GetPkt(b)) return false; v = static_cast<std::int16_t>(b.u16); return true; }

// ---- 1 byte ----
bool BinaryStream::Add(std::uint8_t v) { Byte8 b; b._byte = v; return AddPkt(b); }
bool BinaryStream::Add(std::int8_t v) { Byte8 b; b._byte = static_cast<std::uint8_t>(v); return AddPkt(b); }
bool BinaryStream::Add(bool v) { Byte8 b; b._byte = v ? 1 : 0; return AddPkt(b); }
// 0x3042 is written as 0x42 and reads back as 0x0042. Text therefore does not go through this
// overload.
bool BinaryStream::Add(char16_t v) { Byte8 b; b._byte = static_cast<std::uint8_t>(v & 0xFF); return AddPkt(b); }
bool BinaryStream::Get(std::uint8_t& v) { Byte8 b; if (!GetPkt(b)) return false; v = b._byte; return true; }
bool BinaryStream::Get(std::int8_t& v) { Byte8 b; if (!GetPkt(b)) return false; v = static_cast<std::int8_t>(b._byte); return true; }
// Any nonzero byte reads as true, although Add writes only 0 or 1.
bool BinaryStream::Get(bool& v) { Byte8 b; if (!GetPkt(b)) return false; v = b._byte != 0; return true; }
bool BinaryStream::Get(char16_t& v) { Byte8 b; if (!GetPkt(b)) return false; v = b._byte; return true; }

// ---- arrays ----
bool BinaryStream::AddBytes(const std::uint8_t* data, std::size_t count)
{
    // Turns away a count larger than the whole buffer before anything is written. A smaller count
    // can still run out partway; the bytes already added then stay and the offset remains behind
    // them.
    if (count > m_pkts->size()) return false;
    for (std::size_t i = 0; i < count; ++i)
        if (!Add(data[i])) return false;
    return true;
}

bool BinaryStream::GetBytes(std::uint8_t* data, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (!Get(data[i])) {
            // The element that could not be read becomes 0; those before it hold stream data and
            // those after it keep their old values.
            data[i] = 0;
            return false;
        }
    }
    return true;
}

bool BinaryStream::AddUShorts(const std::uint16_t* data, std::size_t count)
{
    if (count * 2 > m_pkts->size()) return false;
    for (std::size_t i = 0; i < count; ++i)
        if (!Add(data[i])) return false;
    return true;
}

bool BinaryStream::GetUShorts(std::uint16_t* data, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (!Get(data[i])) {
            data[i] = 0;
            return false;
        }
    }
    return true;
}

bool BinaryStream::AddColors(const Color* data, std::size_t count)
{
    // A colour takes 16 bytes, four floats of 4 bytes each.
    if (count * 16 > m_pkts->size()) return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!Add(data[i].r) || !Add(data[i].g) || !Add(data[i].b) || !Add(data[i].a)) return false;
    }
    return true;
}

bool BinaryStream::GetColors(Color* data, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        // Reads the components in the order AddColors writes them. With 8 bytes left, r and g are
        // read, b becomes 0 and a is not touched.
        float* parts[4] = {&data[i].r, &data[i].g, &data[i].b, &data[i].a};
        for (float* part : parts) {
            if (!Get(*part)) {
                *part = 0.0f;
                return false;
            }
        }
    }
    return true;
}

bool BinaryStream::Add(const std::vector<std::uint8_t>& v) { return AddBytes(v.data(), v.size()); }
// The vector's current size decides how much is read, so the caller sizes it first; an empty one
// reads nothing and succeeds.
bool BinaryStream::Get(std::vector<std::uint8_t>& v) { return GetBytes(v.data(), v.size()); }
bool BinaryStream::Add(const std::vector<std::uint16_t>& v) { return AddUShorts(v.data(), v.size()); }
bool BinaryStream::Get(std::vector<std::uint16_t>& v) { return GetUShorts(v.data(), v.size()); }
bool BinaryStream::Add(const std::vector<Color>& v) { return AddColors(v.data(), v.size()); }
bool BinaryStream::Get(std::vector<Color>& v) { return GetColors(v.data(), v.size()); }

// ---- identifier ----
bool BinaryStream::Add(const Guid& v)
{
    if (!Fits(16)) return false;
    std::memcpy(m_pkts->data() + m_pktCnt, v.bytes.data(), 16);
    m_pktCnt += 16;
    return true;
}

// Has no failure result: b starts at 0 for each byte, so bytes past the end of the buffer come out
// as 0. tempBuffer starts with 16 bytes and only ever grows, so the indexes stay in range.
Guid BinaryStream::GetGuid()
{
    for (std::size_t i = 0; i < 16; ++i) {
        std::uint8_t b = 0;
        Get(b);
        tempBuffer[i] = b;
    }
    Guid g;
    std::memcpy(g.bytes.data(), tempBuffer.data(), 16);
    return g;
}

// ---- text ----
bool BinaryStream::Add(const std::u16string& v)
{
    // Two characters need 4 + 2 * 2 = 8 bytes. Checking the total up front is what lets the
    // results of the adds below be ignored.
    const std::size_t need = 4 + 2 * v.size();
    // The limit keeps the count from turning negative as a 32-bit integer, which GetString would
    // reject.
    if (v.size() > 0x7FFFFFFF || !Fits(need)) return false;
    Add(static_cast<std::int32_t>(v.size()));
    // The cast selects the two-byte overload; a bare char16_t would be written as one byte.
    for (char16_t c : v) Add(static_cast<std::uint16_t>(c));
    return true;
}

bool BinaryStream::GetString(std::u16string& out)
{
    // Remembered before the count is read, so that a rejected count can be read again from the
    // same place.
    const int start = m_pktCnt;
    std::int32_t n = 0;
    if (!Get(n)) return false;
    // The sign is tested first, because a negative count cast to size_t would become a huge
    // number.
    if (n < 0 || !Fits(2 * static_cast<std::size_t>(n))) {
        m_pktCnt = start;
        return false;
    }
    const std::size_t bytes = 2 * static_cast<std::size_t>(n);
    if (tempBuffer.size() < bytes) tempBuffer.resize(bytes);
    std::memcpy(tempBuffer.data(), m_pkts->data() + m_pktCnt, bytes);
    m_pktCnt += static_cast<int>(bytes);
    // The output is resized only once the count has been accepted, so a failed read leaves the old
    // text in place.
    out.resize(static_cast<std::size_t>(n));
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<char16_t>((tempBuffer[2 * i] << 8) | tempBuffer[2 * i + 1]);
    return true;
}

}  // namespace GBE
