#include "host/BatteryRam.h"

#include <array>

#include "core/CRC32.h"

namespace BatteryRam {

namespace {

using Key = std::array<std::uint8_t, 4>;

// The four bytes of a CRC32::Calc value, least significant first.
Key BytesOf(std::int32_t value)
{
    const auto v = static_cast<std::uint32_t>(value);
    return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v >> 16),
            static_cast<std::uint8_t>(v >> 24)};
}

Key ReKey(const Key& key) { return BytesOf(GBE::CRC32::Calc(key.data(), key.size())); }

// The start key from the four stored check bytes.
Key StartKey(std::span<const std::uint8_t, 4> check) { return ReKey({check[2], check[0], check[3], check[1]}); }

// XORs `in` into `out` with the key stream of the scrambled bytes `stored`
// (which is `out` when scrambling, `in` when unscrambling).
void Xor(std::span<const std::uint8_t> in, std::span<std::uint8_t> out, std::span<const std::uint8_t> stored, Key key)
{
    for (std::size_t i = 0; i < in.size(); ++i) {
        out[i] = static_cast<std::uint8_t>(in[i] ^ key[i % 4]);
        if (i % 4 == 3) key = ReKey({stored[i - 3], stored[i - 2], stored[i - 1], stored[i]});
    }
}

}  // namespace

std::vector<std::uint8_t> MakeImage(std::span<const std::uint8_t> ram, std::uint8_t extByte)
{
    const std::size_t n = ram.size();
    std::vector<std::uint8_t> image(n + ExtraBytes);
    image[n] = extByte;
    image[n + 1] = Marker;
    const Key check = BytesOf(GBE::CRC32::Calc(ram.data(), n));
    for (std::size_t k = 0; k < 4; ++k) image[n + 2 + k] = check[k];
    std::span<std::uint8_t> scrambled(image.data(), n);
    Xor(ram, scrambled, scrambled, StartKey(std::span<const std::uint8_t, 4>(image.data() + n + 2, 4)));
    return image;
}

std::optional<std::vector<std::uint8_t>> ReadImage(std::span<const std::uint8_t> image, std::size_t ramLength)
{
    const std::size_t n = ramLength;
    if (image.size() != n + ExtraBytes || image[n + 1] != Marker) return std::nullopt;
    std::span<const std::uint8_t, 4> check(image.data() + n + 2, 4);
    std::vector<std::uint8_t> plain(n);
    std::span<const std::uint8_t> scrambled = image.first(n);
    Xor(scrambled, plain, scrambled, StartKey(check));
    const Key actual = BytesOf(GBE::CRC32::Calc(plain.data(), n));
    for (std::size_t k = 0; k < 4; ++k)
        if (actual[k] != check[k]) return std::nullopt;
    return plain;
}

}  // namespace BatteryRam
