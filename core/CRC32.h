#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace GBE {

// The standard CRC-32 (reflected polynomial 0xEDB88320, initial value and final
// XOR all ones). `Calc` returns it with its four bytes reversed, the form the
// suspend image and the battery RAM file store.
class CRC32 {
public:
    static constexpr std::uint32_t CRC32_MASK = 0xFFFFFFFFu;
    static constexpr int HashSize = 32;

    CRC32() = default;
    virtual ~CRC32() = default;

    virtual void Initialize();
    virtual void HashCore(const std::uint8_t* array, std::size_t ibStart, std::size_t cbSize);
    virtual std::array<std::uint8_t, 4> HashFinal();

    // Whole-array hash: HashCore over everything, HashFinal, then Initialize.
    std::array<std::uint8_t, 4> ComputeHash(const std::uint8_t* data, std::size_t size);
    const std::array<std::uint8_t, 4>& Hash() const { return m_hash; }
    std::uint32_t Value() const { return crcValue; }

    static std::int32_t Calc(const std::uint8_t* src, std::size_t size);
    static std::int32_t Calc(const std::vector<std::uint8_t>& src) { return Calc(src.data(), src.size()); }
    // Text is hashed as its UTF-8 bytes.
    static std::int32_t Calc(std::string_view utf8);

    static const std::array<std::uint32_t, 256>& Table();

private:
    std::uint32_t crcValue = CRC32_MASK;
    std::array<std::uint8_t, 4> m_hash{};
};

}  // namespace GBE
